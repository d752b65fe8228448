/*
 * Exercises the application frame around the device windows: captions, menus, window order, saved
 * and recent files, and the edit commands. Tests act through menu commands, key presses and
 * prepared file names, then read titles, enabled menu items and the program behind the active
 * view. The file tests share a temporary folder and the count of file prompts, which tells a save
 * to a known file from one that has to ask for a name.
 */
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <set>

#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

class Shell : public Workbench {
protected:
    std::string MenuTitles() const {
        QStringList titles;
        for (const QAction* action : frame->menuBar()->actions()) titles.append(action->text());
        return titles.join(' ').toStdString();
    }

    // Returns the enabled entries with their ampersands. The menu is really popped up first, so
    // that entries refreshed on showing are current. Positions refer to the present menu bar,
    // which is shorter when no window is open.
    std::vector<std::string> MenuItems(int position) const {
        QMenu& menu = *frame->menuBar()->actions().at(position)->menu();
        menu.popup({});
        std::vector<std::string> items;
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator() && action->isEnabled()) items.push_back(action->text().toStdString());
        }
        menu.close();
        return items;
    }
};

TEST_F(Shell, EachWindowHasItsCaptionAndItsMenu) {
    const CFormView& page = frame->GetActiveFrame()->GetView();
    // The start page alone has a plain title and an empty menu bar.
    EXPECT_EQ(Title() + "|" + MenuTitles(), "Sonavel|");
    EXPECT_TRUE(Find(page, 1086).isHidden() && Find(page, 1705).isHidden());
    Click(page, 1001);
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Title() + "|" + MenuTitles(), "Sonavel 4080|&File &Edit &Window &Help");
    EXPECT_EQ(TextOf(frame->GetActiveFrame()->GetView(), 1585), "2");

    Open(kSerial2x4);
    EXPECT_EQ(TextOf(*view, 1707), "********");
    EXPECT_THAT(MenuItems(2), ElementsAre("&New Window", "&Cascade", "&Tile", "&Arrange Icons", "&1 Sonavel",
                                          "&2 Sonavel 4080", "&3 Sonavel 2040"));
    Click(*view, 1717);
    EXPECT_EQ(Title() + "|" + MenuTitles(), "Sonavel|&File &Edit &Window &Help");

    // Three closes empty the frame, and without a window only File and Help remain.
    for (int i = 0; i < 3; ++i) Command(ID_FILE_CLOSE);
    EXPECT_EQ(MenuTitles(), "&File &Help");
    EXPECT_THAT(MenuItems(0), ElementsAre("&New", "&Open...", "E&xit"));
}

TEST_F(Shell, EverythingDownToTheNamesIsVisibleAtTheDefaultSize) {
    for (const Road& way : {kTcp4x8, kSerial3x6, kSerial2x4}) {
        Open(way);
        // The last output's name stands for the far edge of the strips: if it fits inside the
        // parent, so should the ones before it.
        for (const int id : {way.idDisplay, way.connect, way.escape, way.inName, way.outName + way.outputs - 1}) {
            EXPECT_TRUE(view->parentWidget()->rect().contains(Find(*view, id).geometry())) << id;
        }
        // Checks the row where the background changes colour, one pixel to each side: 314 and 315
        // on model 1, 319 and 320 on the others.
        EXPECT_EQ(ColorAt(*view, 2, way.model == 1 ? 315 : 320), QColor(48, 54, 68));
        EXPECT_EQ(ColorAt(*view, 2, way.model == 1 ? 314 : 319), QColor(151, 163, 175));
    }
}

TEST_F(Shell, ASavedFileOpensWithItsOwnValuesAndJoinsTheRecentOnes) {
    Open(kTcp4x8);
    Enter(Editor(2020, "GEQ>>CHA"), 3067, "3");
    // The gain is typed but not committed. The save must pick it up anyway, as the reopened file
    // shows -12.0.
    Type(Find(*view, 2090), "-12");
    for (const char* name : {"1", "2", "3", "4", "R&B"}) {
        prompts.files = {folder.filePath(name)};
        Command(ID_FILE_SAVE_AS);
    }
    Click(*view, 2111);
    Command(ID_FILE_SAVE);
    // Five prompts for five Save As commands. The plain Save reuses the last name and asks for
    // nothing.
    EXPECT_EQ(prompts.patterns.size(), 5);
    // The list holds four names, so the first file has fallen off and R&B, 4, 3 and 2 remain.
    EXPECT_EQ(GetRecentFiles().size(), 4);
    // The ampersand is doubled so that the menu shows it instead of taking it as a shortcut mark.
    EXPECT_EQ(MenuItems(0).at(5), "&1 " + folder.filePath("R&&B.dia31").toStdString());

    Command(ID_FILE_CLOSE);
    // Choosing the same file twice must not open it twice: the start page and one document make
    // two frames.
    for (int twice = 0; twice < 2; ++twice) Command(ID_FILE_MRU_FIRST);
    EXPECT_EQ(frame->GetFrames().size(), 2U);
    EXPECT_EQ(TextOf(*view, 2090), "-12.0");
    EXPECT_TRUE(Find<CXPButton>(*view, 2111).GetState());
    EXPECT_EQ(Program().GetInput(0).GetFilter(17).GetGainText(), "3.0");

    QFile::remove(folder.filePath("4.dia31"));
    // 4.dia31 is second in the list, after R&B. As it can no longer be read, it is reported and
    // dropped, leaving three names.
    Command(ID_FILE_MRU_FIRST + 1);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("File read Error"));
    EXPECT_EQ(GetRecentFiles().size(), 3);
}

// The second window must show the values already loaded from the unit, not reset them, and an edit
// made in it must appear in the first.
TEST_F(Shell, ANewWindowSharesTheProgramAndChangesNothingInIt) {
    for (const Road& way : {kTcp4x8, kSerial3x6}) {
        Start(way);
        CDeviceView& first = *view;
        Command(ID_WINDOW_NEW);
        EXPECT_NE(view, &first);
        EXPECT_EQ(TextOf(*view, way.inGain + 1), "-2.0");
        EXPECT_EQ(Program().GetDeviceId(), 1);
        EXPECT_EQ(Program().GetInput(0).GetFilter(8).GetGainText(), "-3.0");

        Enter(*view, way.inGain, "-6");
        frame->Activate(first);
        EXPECT_EQ(TextOf(first, way.inGain), "-6.0");
        Command(ID_FILE_CLOSE);
        // File Close was given with `first` active, yet `view`, last set to the other window, is
        // empty too, so the command reaches beyond the active window.
        EXPECT_FALSE(view);
    }
}

// Once a connect or an opened program replaces the contents, Save must ask for a name instead of
// overwriting the file the document came from.
TEST_F(Shell, AReplacedProgramNoLongerStandsForItsFile) {
    const QString venue = folder.filePath("venue.dia31");
    const QString other = folder.filePath("other.dia31");
    Open(kTcp4x8);
    // Saving through the window's own command does not name the document, so the first File Save
    // still takes its name from the prompt.
    PcAction(kSaveProgram, other);
    Enter(*view, 2090, "-12");
    prompts.files = {venue};
    Command(ID_FILE_SAVE);
    const auto saved = ReadWholeFile(venue);

    for (const bool fromUnit : {true, false}) {
        fromUnit ? Connect() : PcAction(kOpenProgram, other);
        prompts.patterns.clear();
        Command(ID_FILE_SAVE);
        EXPECT_EQ(prompts.patterns.size(), 1) << "no name was asked for";
        EXPECT_TRUE(ReadWholeFile(venue) == saved);
        // Reopens the saved file, which proves its contents are intact and gives the next round a
        // document that stands for it again.
        Command(ID_FILE_MRU_FIRST);
        EXPECT_EQ(TextOf(*view, 2090), "-12.0");
    }
}

TEST_F(Shell, AProgramRecalledFromTheUnitNoLongerStandsForItsFile) {
    Start(kTcp4x8);
    prompts.files = {folder.filePath("venue.dia31")};
    Command(ID_FILE_SAVE);
    // Recalling a program replaces the contents just as connecting does, so the file name must be
    // forgotten here too.
    view->RecallProgram(5);
    Writes();
    prompts.patterns.clear();
    Command(ID_FILE_SAVE);
    EXPECT_EQ(prompts.patterns.size(), 1) << "no name was asked for";
    ExpectAgreement();
}

TEST_F(Shell, TheWindowsOfOneDocumentAreNumberedByAge) {
    const auto titles = [&] {
        std::vector<std::string> shown;
        for (const CChildFrame* window : frame->GetFrames()) shown.push_back(window->windowTitle().toStdString());
        return shown;
    };
    Open(kTcp4x8);
    Open(kTcp4x8);
    // Qt reads [*] in a window title as its modified mark and shows it literally only when
    // doubled, so titles carry it twice while menu entries keep it single.
    frame->SetCaption(*view->GetDocument(), "Sonavel 4080 __My[*]Venue");
    Command(ID_WINDOW_NEW);
    Command(ID_WINDOW_NEW);
    EXPECT_THAT(titles(), ElementsAre("Sonavel", "Sonavel 4080", "Sonavel 4080 __My[*][*]Venue:1",
                                      "Sonavel 4080 __My[*][*]Venue:2", "Sonavel 4080 __My[*][*]Venue:3"));
    EXPECT_THAT(MenuItems(2), testing::IsSupersetOf({"&4 Sonavel 4080 __My[*]Venue:2"}));
    EXPECT_EQ(Title(), "Sonavel 4080 __My[*][*]Venue");

    // Closes the window numbered 1. The two left move up to 1 and 2, and a window left alone loses
    // its number.
    frame->GetFrames()[2]->close();
    Settle();
    EXPECT_THAT(titles(), ElementsAre("Sonavel", "Sonavel 4080", "Sonavel 4080 __My[*][*]Venue:1",
                                      "Sonavel 4080 __My[*][*]Venue:2"));
    frame->GetActiveFrame()->close();
    Settle();
    EXPECT_THAT(titles(), ElementsAre("Sonavel", "Sonavel 4080", "Sonavel 4080 __My[*][*]Venue"));
    EXPECT_THAT(MenuItems(2), testing::IsSupersetOf({"&3 Sonavel 4080 __My[*]Venue"}));
}

TEST_F(Shell, ClosingAWindowRaisesTheOneBeneathAndF6ReachesThemAll) {
    for (int i = 0; i < 3; ++i) Open(kTcp4x8);
    const std::vector<CChildFrame*> windows = frame->GetFrames();
    for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        std::set<const CChildFrame*> reached;
        // Four windows are open, the start page included, so four presses in one direction must
        // visit each of them once.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(frame, Qt::Key_F6, modifier);
            reached.insert(frame->GetActiveFrame());
        }
        EXPECT_EQ(reached.size(), 4U);
    }

    // Leaves the stacking order, from the top, as 3, 1, 2, so the closes below must uncover 1 and
    // then 2.
    for (const int number : {2, 1, 3}) frame->Activate(windows[number]->GetView());
    QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
    // Ctrl+W must close nothing, so all four windows are still there. Ctrl+F4 is the key that
    // closes window 3.
    ASSERT_EQ(frame->GetFrames().size(), 4U);
    QTest::keyClick(frame, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(frame->GetActiveFrame(), windows[1]);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(frame->GetActiveFrame(), windows[2]);
    EXPECT_TRUE(windows[2]->isMaximized());
}

TEST_F(Shell, TheEditCommandsWorkInFieldsAndEscOnlyCommits) {
    Open(kTcp4x8);
    Type(Find(*view, 2090), "-4");
    Find<QLineEdit>(*view, 2090).selectAll();
    EXPECT_THAT(MenuItems(1), ElementsAre("&Undo", "Cu&t", "&Copy", "&Paste"));
    Command(ID_EDIT_COPY);
    Type(Find(*view, 2080), "");
    Command(ID_EDIT_PASTE);
    QTest::keyClick(&Find(*view, 2080), Qt::Key_Tab);
    // Tab does not commit the pasted -4, so the gain stays at 400. Escape does, giving 360, which
    // is forty tenths of a decibel lower.
    EXPECT_EQ(Program().GetOutput(0).GetGain(), 400);
    QTest::keyClick(&Find(*view, 2080), Qt::Key_Escape);
    EXPECT_EQ(Program().GetOutput(0).GetGain(), 360);
    // After Escape no field is being edited, so the Edit menu has nothing enabled.
    EXPECT_THAT(MenuItems(1), IsEmpty());
}

TEST_F(Shell, AboutAndTheDefaultAddress) {
    // The handler is set before the command, since it has to act on the dialog while that is open.
    OnNextDialog([](QDialog& about) {
        EXPECT_EQ(about.findChildren<QLabel*>().at(1)->text(), "Sonavel Version 1.0");
        Click(about, 1);
        EXPECT_FALSE(about.isVisible());
    });
    Command(ID_APP_ABOUT);
    // With the stored settings wiped, the address must fall back to the built-in default.
    QSettings().clear();
    EXPECT_EQ(GetDefaultDeviceAddress(), "192.168.1.100");
}

}  // namespace
}  // namespace sonavel::test
