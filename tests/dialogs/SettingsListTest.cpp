/*
 * Checks the table of program settings in its dialog and on paper. The fixture opens the dialog
 * and compares chosen rows, or prints to a PDF in the temporary folder and turns it back into text
 * with pdftotext, which must be installed. The tests cover the row layout per model, page headers
 * and ranges, names with special characters, and print jobs that cannot be written.
 */
#include <QPrinter>
#include <QProcess>
#include <QScreen>

#include "platform/Files.h"
#include "support/FullDisk.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

using testing::HasSubstr;

class SettingsList : public Workbench {
protected:
    // Gives output 1 a low shelf in its sixth band before the dialog opens, so that the rows
    // differ from those of an ordinary band. Column 0 holds the labels, followed by the inputs and
    // then the outputs, which puts output 1 at inputs + 1.
    void ExpectRows(int rowCount, const std::map<int, std::string>& expected) {
        Program().GetOutput(0).GetFilter(5).SetBandType(BandType::LowShelf);
        InDialog(road.dataView, [&](QDialog& dialog) {
            const auto& list = Find<ReportList>(dialog, 1097);
            EXPECT_EQ(list.rowCount(), rowCount);
            EXPECT_EQ(list.columnCount(), 1 + road.inputs + road.outputs);
            EXPECT_EQ(list.horizontalHeaderItem(road.inputs + 1)->text(), "Out1");
            EXPECT_LE(dialog.width(), dialog.screen()->size().width());
            EXPECT_TRUE(dialog.rect().contains(list.geometry()));
            // The label, input A and output 1.
            for (const auto& [row, text] : expected) {
                const QStringList cells{list.GetCell(row, 0), list.GetCell(row, 1), list.GetCell(row, road.inputs + 1)};
                EXPECT_EQ(cells.join('|').toStdString(), text) << row;
            }
        });
    }

    /// The text of each page.
    QStringList Print(const std::function<void(QPrinter&)>& setUp) {
        const QString path = folder.filePath("list.pdf");
        // Stands in for the printer dialog: it sets the file and page size first, so that setUp
        // can override either, and returns true to go ahead with printing.
        prompts.setUpPrinter = [&](QPrinter& printer) {
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize::A4);
            setUp(printer);
            return true;
        };
        InDialog(road.dataView, [](QDialog& dialog) { Click(dialog, 1086); });
        QProcess reader;
        reader.start("pdftotext", {"-layout", path, "-"});
        reader.waitForFinished();
        // pdftotext ends each page with a form feed, so splitting there gives one entry per page,
        // and the empty part after the last one is dropped.
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }
};

// Each band takes six rows, Type, Gain, Freq, BW, Q and a blank, so the Type of band n is in row
// 6n + 1: 13 for EQ2 and 37 for EQ6. A shelf leaves its BW cell empty, and an output has empty
// cells for bands that just the inputs have, such as EQ9.
TEST_F(SettingsList, The4x8TableHasEveryValueInTheRowOfItsLabel) {
    Start(kTcp4x8);
    Program().GetOutput(0).SetMode(1);
    ExpectRows(211, {{0, "Name|Left|Sub L"},
                     {1, "InPut Source|Analog|"},
                     {2, "NoiseGate|-80.0|"},
                     {3, "Gain|0.0|-1.0"},
                     {4, "Polarity|+Normal|+Normal"},
                     {5, "Delay|0.0000ms|0.0000ms"},
                     {6, "Mute|On|On"},
                     {14, "EQ2 Gain|0.0|4.0"},
                     {15, "EQ2 Freq|25|200"},
                     {16, "EQ2 BW|0.33|0.50"},
                     {17, "EQ2 Q|4.362|2.871"},
                     {18, "||"},
                     {37, "EQ6 Type|PEQ|Lo_Shf 6dB"},
                     {40, "EQ6 BW|0.33|"},
                     {56, "EQ9 Gain|-3.0|"},
                     {189, "EQ31 Freq|20000|"},
                     {193, "Src CHA||On"},
                     {196, "Src CHD||Off"},
                     {197, "XType_LPF||L_R"},
                     {198, "XFreq_LPF||100"},
                     {201, "XFreq_HPF||32"},
                     {202, "XSLope_HPF||24dB"},
                     {203, "||"},
                     {204, "Threshold||15.0"},
                     {207, "Clip Limit||4.0"},
                     {208, "Ratio||1:1"},
                     {209, "Compression Type||Manual"},
                     {210, "Compression Mode||Compressor"}});
}

// The input source and noise gate rows are absent, so EQ6 Type moves up by two to row 35. A model
// without a third input keeps row 43 as a blank, which leaves the rows below it at the same
// numbers for both.
TEST_F(SettingsList, TheSmallTablesDifferInOneRow) {
    for (const Road& way : {kSerial3x6, kSerial2x4}) {
        Start(way);
        ExpectRows(54, {{1, "Gain|0.0|-1.0"},
                        {3, "Delay|0.000ms|0.000ms"},
                        {35, "EQ6 Type|PEQ|Lo_Shf 6dB"},
                        {42, "Src CHB||Off"},
                        {43, way.model == 2 ? "Src CHC||Off" : "||"},
                        {45, "XFreq_LPF||100"},
                        {52, "Attack||0.3"},
                        {53, "Release||2X"}});
    }
}

TEST_F(SettingsList, EveryRowIsPrintedOnceUnderAHeaderWithNamesAsTyped) {
    Open(kTcp4x8);
    // A percent sign would be damaged if the name were used as a format string, and the ampersand
    // and tag below if names were printed as rich text.
    Program().SetName("100%d");
    Program().GetInput(0).SetName("L&R");
    Program().GetInput(1).SetName("<b>x");
    const QStringList pages = Print([](QPrinter&) {});
    ASSERT_EQ(pages.size(), 3);
    for (int page = 0; page < 3; ++page) {
        const std::string text = pages[page].simplified().toStdString();
        EXPECT_THAT(text, HasSubstr("Page " + std::to_string(page + 1) + " of 3"));
        // The colon is a full-width character, and the extraction may or may not put spaces around
        // it.
        EXPECT_THAT(text, testing::ContainsRegex("Driver Type ?： ?4080"));
        EXPECT_THAT(text, HasSubstr("Program Name:100%d"));
    }
    const QString all = pages.join(' ').simplified();
    for (int band = 1; band <= 31; ++band) {
        // The space after the number keeps EQ1 from also matching EQ11, so a count of one proves
        // that the row is neither lost nor repeated at a page break.
        for (const char* row : {"Type", "Gain", "Freq", "BW", "Q"})
            EXPECT_EQ(all.count(QString("EQ%1 %2").arg(band).arg(row)), 1);
    }
    // The channel names are found once in the three pages together, so that heading is not
    // repeated like the page number and program name.
    for (const char* text : {"L&R <b>x", "Src CHA", "Compression Mode"}) EXPECT_EQ(all.count(text), 1) << text;
}

TEST_F(SettingsList, PrintingHonoursARangeSurvivesATinyPageAndReportsFailure) {
    Open(kTcp4x8);
    // The range runs past the end, so just pages 2 and 3 come out, still numbered against the full
    // count of 3.
    const QStringList range = Print([](QPrinter& printer) { printer.setFromTo(2, 9); });
    ASSERT_EQ(range.size(), 2);
    EXPECT_THAT(range[0].toStdString(), HasSubstr("Page 2 of 3"));

    Open(kSerial2x4);
    const QPageSize strip({210, 30}, QPageSize::Millimeter);
    // On a strip 30 mm high each page still takes one row, so the 54 rows of this table give 54
    // pages and the loop comes to an end.
    EXPECT_EQ(Print([&](QPrinter& printer) { printer.setPageSize(strip); }).size(), 54);

    // The folder in this path does not exist, so the job fails at the start and the operator has
    // to be told.
    Print([&](QPrinter& printer) { printer.setOutputFileName(folder.filePath("no/such/list.pdf")); });
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Could not start print job."));
}

TEST_F(SettingsList, AFullDiskIsReportedAndCostsNoEarlierPrint) {
    Open(kSerial2x4);
    ASSERT_EQ(Print([](QPrinter&) {}).size(), 1);
    const QString path = folder.filePath("list.pdf");
    const auto earlier = ReadWholeFile(path);

    prompts.setUpPrinter = [&](QPrinter& printer) {
        printer.setOutputFileName(path);
        return true;
    };
    InDialog(road.dataView, [](QDialog& dialog) {
        // The disk is full just for the length of this block; the earlier file is read back for
        // comparison after it has ended.
        const FullDisk full;
        Click(dialog, 1086);
    });
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Could not start print job."));
    // The new job aims at the same path, so equal bytes show that a failed print leaves the file
    // already there untouched.
    EXPECT_TRUE(ReadWholeFile(path) == earlier);
}

}  // namespace
}  // namespace sonavel::test
