/*
 * Takes banks and program files through the window, its file dialogs and the link to a simulated
 * unit. A test opens or starts a window, scripts what happens while a dialog is up, triggers an
 * action, and then compares the files, the unit's programs or the frames sent. Writes() hands over
 * the frames since its last call, so a call whose result is dropped clears the way for the next
 * check. Transfer runs once for each of three models, while the Files tests use the 4x8 over TCP.
 */
#include <QDir>
#include <QTest>

#include "platform/Files.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

using Transfer = OnEachRoad;
using Files = Workbench;
INSTANTIATE_TEST_SUITE_P(, Transfer, testing::Values(kTcp4x8, kSerial3x6, kSerial2x4), RoadName);

TEST_P(Transfer, ABankReadSavedAndSentToAnEmptyUnitReproducesAllPrograms) {
    Start(GetParam());
    const auto tuned = unit.programs;
    // Time goes on while the file dialog is open, and the link has to survive it.
    prompts.whileOpen = [&] { Tick(300); };
    PcAction(kReadBank, folder.filePath("tour"));
    EXPECT_TRUE(view->IsConnected());
    const QString path = folder.filePath(road.model == 1 ? "tour.dat31" : "tour.dat");
    EXPECT_EQ(prompts.patterns.join(' '), (std::array{"*.dat31", "*.dat36", "*.dat24"})[road.model - 1]);
    EXPECT_THAT(Writes(), IsEmpty());

    Click(*view, road.escape);
    // Back to a new unit's programs, so that whatever matches `tuned` later can only have come
    // from the file.
    unit.programs = SimulatedUnit().programs;
    Start(GetParam());
    prompts.files = {path};
    InDialog(road.program, [&](QDialog& dialog) {
        Click(dialog, kSendBank);
        Click(dialog, 1388);
        EXPECT_EQ(Find<ReportList>(dialog, 1097).GetCell(29, 1), "Venue 30");
    });
    // 30 programs of 13 frames each. Slot 0 is not among them, hence the last check below.
    EXPECT_EQ(Writes().size(), 390U);
    for (int number = 1; number <= 30; ++number) EXPECT_TRUE(unit.programs[number] == tuned[number]) << number;
    EXPECT_TRUE(unit.programs[0] == SimulatedUnit().programs[0]);
}

TEST_P(Transfer, AProgramFileGoesLiveBehindMutedInputsAndLeavesNoStaleSweep) {
    Open(GetParam());
    Enter(Editor(road.outCurve, "Out1"), 1100, "1000");
    // Muted before saving, so the file holds one sounding and one muted input. That is why the
    // closing mutes below differ: 01 for the first input, 00 for the second.
    Click(*view, road.inMute + 1);
    PcAction(kSaveProgram, folder.filePath("gig"));
    const std::string digits = std::array{"31", "36", "24"}[road.model - 1];
    EXPECT_EQ(Title(), "DSP" + (road.model == 1 ? "48" : digits) + "_NewProgram");

    Connect();
    QWidget& editor = Editor(road.outCurve, "Out1");
    PcAction(kOpenProgram, folder.filePath(QString::fromStdString("gig.dia" + digits)));
    // Both inputs are muted first, then come the outputs, then the inputs, and last the mute
    // states from the file. All 8 outputs and 4 inputs are sent whatever the model.
    std::vector<std::string> expected{"0 3.0.0: 15 bytes", "0 1.0.8: 00 00 4C 04 00 00 00 00",
                                      "0 1.1.8: 00 00 4C 04 00 00 00 00"};
    for (int i = 0; i < 8; ++i) expected.push_back("0 2." + std::to_string(i) + ".0: 80 bytes");
    for (int i = 0; i < 4; ++i) expected.push_back("0 1." + std::to_string(i) + ".0: 96 bytes");
    expected.insert(expected.end(), {"0 1.0.8: 01 00 4C 04 00 00 00 00", "0 1.1.8: 00 00 4C 04 00 00 00 00"});
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(Title(), road.model == 1 ? "Sonavel 4080 __NewProgram" : "DSP" + digits + "_NewProgram");
    EXPECT_EQ(TextOf(editor, 1100), "1000");

    Enter(editor, 1100, "1100");
    // 1100 is 0x044C, sent low byte first as 4C 04. Both frames carry the final value, so no step
    // of a sweep from before the load is left over.
    EXPECT_THAT(Writes(), ElementsAre("0 2.0.7: 4C 04 02 00 30 75 02 00", "0 2.0.7: 4C 04 02 00 30 75 02 00"));
}

TEST_P(Transfer, AnEditStillWaitingDoesNotFollowARecall) {
    Start(GetParam());
    // The recall follows before the typed gain has gone out. The edit must be dropped, or it would
    // land in the recalled program.
    Enter(*view, road.outGain, "12");
    view->RecallProgram(1);
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_EQ(TextOf(*view, road.outGain), "-1.0");
}

TEST_F(Files, AFileThatFailsToReadChangesAndSendsNothing) {
    Start(kTcp4x8);
    const QString cut = folder.filePath("cut.dia31");
    PcAction(kSaveProgram, cut);
    // A complete program file has 9095 bytes, so this one lacks its end.
    QFile::resize(cut, 9000);
    Enter(*view, 2090, "-7");
    // Takes the frames of the gain edit away, so that the check at the end sees just what the
    // failed files have caused.
    Writes();
    for (const int action : {kOpenProgram, kSendBank}) {
        for (const QString& path : {cut, folder.filePath("missing"), folder.path()}) {
            PcAction(action, path);
            EXPECT_THAT(prompts.TakeMessages(), ElementsAre("File read Error"));
        }
    }
    // -7 dB in steps of 0.1 dB, with 0 dB at 400: 400 - 70 = 330.
    EXPECT_EQ(Program().GetInput(0).GetGain(), 330);
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(Files, SavingAsksBeforeItOverwritesANameThatItCompletedAndReportsFailure) {
    Open(kTcp4x8);
    const QString path = folder.filePath("show.dia31");
    // One byte is enough to tell the outcomes apart: the size stays 1 if the answer is no and
    // becomes 9095 if it is yes.
    ASSERT_TRUE(WriteFileSafely(path, Bytes{1}));
    for (const bool agreed : {false, true}) {
        prompts.overwrite = agreed;
        PcAction(kSaveProgram, folder.filePath("show"));
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Overwrite?"));
        EXPECT_EQ(QFileInfo(path).size(), agreed ? 9095 : 1);
    }
    // This name has an extension already, so none is added to it.
    PcAction(kSaveProgram, folder.filePath("a.dia31.old"));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("a.dia31.old", "show.dia31"));

    PcAction(kSaveProgram, folder.filePath("no/such/folder"));
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("MusicFile Write Error"));
}

TEST_F(Files, ABankIsNotSentOnceTheLinkHasDroppedBehindTheFileDialog) {
    Start(kTcp4x8);
    const QString path = folder.filePath("empty.dat31");
    ASSERT_TRUE(SaveFile(*view->GetDocument(), view->GetTraits().bankFile, path));
    prompts.whileOpen = [&] {
        // The unit falls silent while the dialog is open, long enough for the link to be given up
        // before the file is chosen.
        unit.silent = true;
        Tick(110);
    };
    PcAction(kSendBank, path);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Unable to Open NetWork"));
    EXPECT_EQ(view->GetLink().GetQueueCount(), 0);

    // With the link down, neither action gets as far as a file dialog.
    prompts.patterns.clear();
    for (const int action : {kSendBank, kReadBank}) PcAction(action, path);
    EXPECT_THAT(prompts.patterns, IsEmpty());
}

TEST_F(Files, TheTransferBoxBlinksAndNeitherItNorTheWindowCanBeClosed) {
    Open(kTcp4x8);
    std::vector<QColor> colors;
    duringTransfer = [&](int tick) {
        QWidget& box = *QApplication::activeModalWidget();
        // Sampled at ticks 0, 2 and 4, which fall into alternate phases of the blinking.
        if (tick < 6 && tick % 2 == 0) colors.push_back(Find(box, 1187).palette().color(QPalette::WindowText));
        if (tick != 5) return;
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) QTest::keyClick(&box, key);
        box.close();
        for (const int command : {ID_FILE_CLOSE, ID_APP_EXIT}) Command(command);
        EXPECT_TRUE(box.isVisible() && frame->isVisible() && view);
    };
    Connect();
    EXPECT_THAT(colors, ElementsAre(QColor(0, 0, 128), Qt::red, QColor(0, 0, 128)));
}

}  // namespace
}  // namespace sonavel::test
