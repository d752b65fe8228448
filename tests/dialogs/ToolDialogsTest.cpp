/*
 * Works the dialogs for programs, copying, names, interface settings, device ids and connecting
 * against simulated units. A test first prepares the units, then starts the bench, and handles
 * controls by their id inside the function given to InDialog. Afterwards it compares the texts on
 * the view with the frames that reached the unit. Writes() also takes the frames away, so each
 * call reports what has come since the last one. Time passes through Tick, which is how silence
 * from a unit turns into a lost link.
 */
#include <QTest>

#include "link/DeviceIdTable.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

using Tools = OnEachRoad;
using ToolDialogs = Workbench;
INSTANTIATE_TEST_SUITE_P(, Tools, testing::Values(kTcp4x8, kSerial3x6, kSerial2x4), RoadName);

// Slots count from 1 and rows from 0, so slot 5 is row 4. The click goes to the viewport, where an
// item view takes its mouse events.
void PickSlot(QDialog& dialog, int slot) {
    auto& list = Find<ReportList>(dialog, 1097);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(slot - 1, 1)).center());
}

// Joins the items with blanks, so one string shows both their number and their order. An item with
// a blank inside could not be told from two.
std::string Items(const QDialog& dialog, int id) {
    const auto& list = Find<QComboBox>(dialog, id);
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items.append(list.itemText(i));
    return items.join(' ').toStdString();
}

TEST_P(Tools, AProgramIsStoredUnderItsNameAndRecalledUnderTheListedOne) {
    Start(GetParam());
    Enter(*view, road.outGain, "-9");
    // Drops the frames of the gain change, so that the count further down covers the storing
    // alone.
    Writes();
    InDialog(road.program, [&](QDialog& dialog) {
        PickSlot(dialog, 5);
        EXPECT_EQ(TextOf(dialog, 1391) + TextOf(dialog, 1390), "5Venue 5");
        Click(dialog, 1385);
        Type(Find(dialog, 1390), "   ");
        Click(dialog, 1389);
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Program Name is not empty"));
        // The field takes eight characters, which cuts off the 99, and the two leading blanks are
        // trimmed on storing. Ten typed characters thus leave the six of L&R[*].
        Type(Find(dialog, 1390), "  L&R[*]99");
        Click(dialog, 1389);
        EXPECT_EQ(Writes().size(), 13U);
        EXPECT_EQ(unit.programs[5].name, "L&R[*]");
        // Qt treats [*] in a window title as its marker for unsaved changes and removes it. Asking
        // the native window shows that the name got through whole.
        EXPECT_THAT(frame->windowHandle()->title().toStdString(), testing::EndsWith("_L&R[*]"));

        PickSlot(dialog, 7);
        // The typed name must have no effect on a recall: both the list and the program keep the
        // name that slot 7 had.
        Type(Find(dialog, 1390), "Typo");
        Click(dialog, 1384);
        Click(dialog, 1389);
        EXPECT_EQ(view->GetProgramNames()[7] + Program().GetName(), "Venue 7Venue 7");
        EXPECT_EQ(TextOf(*view, road.outGain), "-1.0");

        // Two steps up lead from slot 7 back to slot 5, whose gain is the -9 stored at the start.
        for (int i = 0; i < 2; ++i) QTest::keyClick(&Find(dialog, 1097), Qt::Key_Up);
        Click(dialog, 1389);
        EXPECT_EQ(TextOf(*view, road.outGain), "-9.0");

        // 110 ticks without an answer are enough for the link to be given up. Pressing the button
        // after that brings a message instead of a recall.
        unit.silent = true;
        Tick(110);
        Click(dialog, 1389);
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre(testing::StartsWith("Unable"), "Please to Open COM-Port"));
    });
}

TEST_P(Tools, ACopyGoesOutAsOneBlockAndShowsOnStripAndEditor) {
    Start(GetParam());
    QWidget& editor = Editor(road.outCurve + 3, "Out4");
    // Confirming the dialog just as it opens must send nothing: the writes below are those of the
    // two later copies alone.
    InDialog(road.copy, [](QDialog& dialog) { Click(dialog, 1); });
    for (const char* target : {"CH1", "CH4"}) {
        InDialog(road.copy, [&](QDialog& dialog) {
            EXPECT_EQ(Find<QComboBox>(dialog, 1134).count(), road.outputs);
            Click(dialog, 1142);
            Choose(dialog, 1134, target);
            Click(dialog, 1);
        });
    }
    EXPECT_THAT(Writes(), ElementsAre("0 1.1.0: 96 bytes", "0 2.3.0: 80 bytes"));
    EXPECT_EQ(unit.programs[0].inputs[1], unit.programs[0].inputs[0]);
    EXPECT_EQ(unit.programs[0].outputs[3], unit.programs[0].outputs[0]);
    // Reads as "Sub L", "-1.0" and "32": the name and gain on the strip, and a field of the editor
    // that was open all the time. All three must follow the copy without being read back by hand.
    EXPECT_EQ(TextOf(*view, road.outName + 3) + TextOf(*view, road.outGain + 3) + TextOf(editor, 1100), "Sub L-1.032");
}

TEST_P(Tools, OnlyChangedNamesAreStoredTheLastOneOnClosing) {
    Start(GetParam());
    InDialog(road.boxName, [&](QDialog& dialog) {
        // The ids run on from 1151 for the inputs and from 1155 for the outputs, so 1153 is the
        // third input and 1162 the eighth output. Fields beyond the unit's channels are hidden.
        EXPECT_EQ(Find(dialog, 1153).isVisible(), road.inputs > 2);
        EXPECT_EQ(Find(dialog, 1162).isVisible(), road.outputs == 8);
        Click(dialog, 1151);
        // Nine characters are cut to eight. The %s and the tag below would show if a name were
        // ever used as a format or as rich text.
        Enter(dialog, 1157, "100%s6789");
        EXPECT_EQ(TextOf(*view, road.outName + 2), "100%s678");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        Type(Find(dialog, 1152), "<b>x");
        // A character outside ASCII is not taken, so the name stays <b>x. It is typed but never
        // confirmed, which leaves its storing to the closing of the dialog.
        QTest::sendKeyEvent(QTest::Click, &Find(dialog, 1152), Qt::Key_unknown, QString("é"), {});
    });
    EXPECT_EQ(TextOf(*view, road.inName + 1), "<b>x");
    // A name always fills eight bytes, padded with zeros: four characters are followed by four
    // times 00. The first input was only clicked and does not appear.
    EXPECT_THAT(Writes(), ElementsAre("0 1.1.11: 3C 62 3E 78 00 00 00 00", "0 2.2.9: 31 30 30 25 73 36 37 38"));
}

TEST_P(Tools, InterfaceSettingsAreSentAsTheyArePicked) {
    // No item of the list stands for 99. The list therefore shows nothing, and sending the texts
    // must not replace the value.
    unit.settings[22] = {99};
    Start(GetParam());
    InDialog(road.interfaceSettings, [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, 1437), "");
        Type(Find(dialog, 1095), "0123456789abcdefghijk");
        Type(Find(dialog, 1098), "Hall");
        Click(dialog, 1392);
        EXPECT_EQ(Program().GetTemperature(), 99);
        Choose(dialog, 1435, road.model == 1 ? "25s" : "10s");
        Choose(dialog, 1437, "31C");
        Type(Find(dialog, 1098), "Unsent");
    });
    // "25s" and "10s" both go out as 01, since the texts differ by model and the code does not. 1F
    // is 31. The last text was typed without the button and is missing.
    EXPECT_THAT(Writes(), ElementsAre("0 3.16.0: 80 bytes", "0 3.20.0: 01", "0 3.22.0: 1F"));
    // Each line takes 20 bytes of the block, so this range holds the second and third. Model 1
    // centres Hall over 20 characters, with 8 blanks on each side. The others use 16, giving 6 on
    // each side and 4 more to fill the line, and cut the long text at 16.
    EXPECT_EQ(
        std::string(unit.settings[16].begin() + 20, unit.settings[16].begin() + 60),
        road.model == 1 ? "0123456789abcdefghij        Hall        " : "0123456789abcdef          Hall          ");
    EXPECT_EQ(Program().GetTextB3(), "Hall");
}

TEST_P(Tools, AnIdChangeIsAddressedToTheOldIdAndASwitchWritesNothing) {
    SimulatedUnit other(GetParam().model, 9);
    Start(GetParam());
    Line().units.push_back(&other);
    InDialog(road.device, [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, 1804) + TextOf(dialog, 1084), "Current device ID 1 To:2");
        Choose(dialog, 1084, "7");
        Click(dialog, 1);
    });
    // The payload is the new id and the model. That the unit takes it on shows the frame still
    // carried id 1, and id 1 then leaves the table, so the list begins with 2.
    EXPECT_THAT(Writes(), ElementsAre("0 3.21.0: 07 0" + std::to_string(road.model)));
    EXPECT_EQ(unit.id, 7);
    EXPECT_EQ(DeviceIdTable::Instance().GetListed().front(), 2);

    // The edit and the request are still waiting when the switch is made. Neither may reach the
    // unit that is left, and the one at id 9 must receive no write meant for the other.
    Enter(Editor(road.outCurve, "Out1"), 1115, "20000");
    view->SendRequest(SubCode::Backlight);
    InDialog(road.device, [&](QDialog& dialog) {
        Click(dialog, 2413);
        Choose(dialog, 1085, "9");
        Click(dialog, 1);
    });
    Tick(5);
    // The name must be empty here: only the id shows until the new unit has been read.
    EXPECT_EQ(TextOf(*view, road.idDisplay) + TextOf(*view, road.inName), "9");
    EXPECT_THAT(OpenEditors(), IsEmpty());
    EXPECT_THAT(unit.received, IsEmpty());
    EXPECT_EQ(std::ranges::count_if(other.received, &Request::IsWrite), 0);
}

TEST_P(Tools, NothingIsQueuedWithoutALink) {
    Start(GetParam());
    InDialog(road.device, [&](QDialog& dialog) {
        // The link dies while the dialog is open, so the choice of id 9 comes too late and must
        // change neither the display nor the queue.
        unit.silent = true;
        Tick(110);
        Click(dialog, 2413);
        Choose(dialog, 1085, "9");
        Click(dialog, 1);
    });
    EXPECT_EQ(prompts.TakeMessages().size(), 1U);
    Click(*view, road.device);
    EXPECT_TRUE(Find<CStateButton>(*view, road.device).GetState());
    InDialog(road.copy, [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    InDialog(road.interfaceSettings, [](QDialog& dialog) { Choose(dialog, 1437, "0C"); });
    EXPECT_EQ(TextOf(*view, road.idDisplay) + TextOf(*view, road.inName + 1), "1Left");
    EXPECT_EQ(view->GetLink().GetQueueCount(), 0);
}

TEST_F(ToolDialogs, TheSettingsThatNoDialogAsksForCanBeSentToo) {
    Start(kTcp4x8);
    // Six codes are asked for and four writes are expected: 2 and 21 bring none.
    for (const int code : {0, 1, 2, 17, 18, 21}) view->SendRequest(static_cast<SubCode>(code));
    EXPECT_THAT(Writes(), ElementsAre("0 3.0.0: 15 bytes", "0 3.1.0: 00 E8 03 00 00 00 00 00", "0 3.17.0: 80 bytes",
                                      "0 3.18.0: 20 20 20 20 20 20 20"));
}

TEST_F(ToolDialogs, TheSearchListsTheUnitsOfItsModelAndIgnoresASecondPress) {
    SimulatedUnit foreign(3, 5);
    SimulatedUnit second(2, 17);
    SimulatedUnit last(2, 250);
    unit.id = 3;
    pty.units = {&unit, &foreign, &second, &last};
    Open(kSerial3x6);
    for (const char* found : {"3 17 250", "3 17"}) {
        InDialog(road.connect, [&](QDialog& dialog) {
            Click(dialog, 1086);
            Tick(50, 30ms);
            Click(dialog, 1086);
            int ticks = 50;
            for (; Find(dialog, 1450).isVisible() && ticks < 2000; ++ticks) Tick(1, 30ms);
            // A silent id costs five ticks and an answering one costs one. Of the 250 ids, four
            // answer at first, including the foreign model: 246 * 5 + 4 = 1234. With the last unit
            // silent it is 247 * 5 + 3 = 1238. A second press that restarted or stopped the search
            // would change the sum.
            EXPECT_EQ(ticks, last.silent ? 247 * 5 + 3 : 246 * 5 + 4);
            EXPECT_EQ(Items(dialog, 1382), found);
            EXPECT_EQ(TextOf(dialog, 1382), "3");
        });
        last.silent = true;
    }

    // Confirming one tick into a search must still connect to the id that is shown.
    InDialog(road.connect, [&](QDialog& dialog) {
        Click(dialog, 1086);
        Tick(1, 30ms);
        Click(dialog, 1);
    });
    EXPECT_EQ(TextOf(*view, road.idDisplay) + TextOf(*view, road.inName), "3Left");
}

TEST_F(ToolDialogs, ThePortShownIsThePortOpened) {
    Open(kSerial2x4);
    ports.ports.clear();
    InDialog(road.connect, [](QDialog& dialog) { EXPECT_EQ(Items(dialog, 1381), "NULL"); });

    // The ports are offered out of order and must be listed in order, with the one offered as true
    // selected.
    for (const char* name : {"pts/x11", "pts/x1", "pts/x10"}) ports.Offer(name, name == std::string("pts/x10"));
    InDialog(road.connect, [&](QDialog& dialog) {
        EXPECT_EQ(Items(dialog, 1381) + ">" + TextOf(dialog, 1381), "pts/x1 pts/x10 pts/x11>pts/x10");
        Choose(dialog, 1381, "pts/x1");
        Click(dialog, 1086);
        Tick(10);
        // A search whose port cannot be opened leaves the full choice of 250 ids.
        EXPECT_EQ(Find<QComboBox>(dialog, 1382).count(), 250);
        Click(dialog, 1);
    });
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Unable to open COM-port", "Unable to open COM-port"));
    // Index 1 is the port chosen before, now spelled with a capital. It must still be found as the
    // last choice, so the comparison ignores case.
    ports.ports[1].name = "pts/X1";
    InDialog(road.connect, [](QDialog& dialog) { EXPECT_EQ(TextOf(dialog, 1381), "pts/X1"); });

    ports.failing = true;
    InDialog(road.connect, [](QDialog& dialog) { EXPECT_EQ(Items(dialog, 1381), "NULL"); });
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("SetupDiGetClassDevs failed. (err=0)"));
}

}  // namespace
}  // namespace sonavel::test
