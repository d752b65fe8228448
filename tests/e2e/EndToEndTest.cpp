// The shipped program as a process of its own, on a private X display, worked with real clicks and keys.

#include <gmock/gmock.h>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "support/Hex.h"
#include "support/StandIns.h"
#include "support/unit/UnitLine.h"

namespace sonavel::test {
namespace {

// Ends the child before the object goes. A test that stops at a failed assertion therefore leaves
// no display, window manager or program running.
class Process : public QProcess {
public:
    ~Process() override {
        terminate();
        waitForFinished();
    }
};

class EndToEnd : public testing::Test {
protected:
    // The order matters: the display has to exist before its number can be put into the
    // environment, and the children started after that inherit it. The program comes last, when
    // the window manager runs and the unit has its programs.
    void SetUp() override {
        // With -displayfd 1 the server picks a free display and writes its number to standard
        // output. A line saying 99 becomes DISPLAY=:99, so runs side by side do not collide.
        m_display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1440x900x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(WaitUntil([&] { return m_display.canReadLine(); })) << "Xvfb did not start";
        qputenv("DISPLAY", ":" + m_display.readLine().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        for (const char* desktop :
             {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"}) {
            qunsetenv(desktop);
        }
        // The desktop's bus library leaks a buffer when there is no bus. The program never calls it.
        const QString knownLeaks = folder.filePath("leaks");
        ASSERT_TRUE(WriteFileSafely(knownLeaks, FromText("leak:libdbus-1.so\n")));
        qputenv("LSAN_OPTIONS", "suppressions=" + knownLeaks.toLocal8Bit());

        const QString ready = folder.filePath("ready");
        // openbox runs the startup command once it is up, so the file that touch creates is the
        // sign that windows will be managed.
        m_windowManager.start("openbox", {"--startup", "touch " + ready});
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(ready); })) << "openbox did not start";

        // Should the typing ever miss, the dialog still stays on this machine.
        QSettings("Local AppWizard-Generated Applications", "Sonavel")
            .setValue("DefaultDeviceAddress", "127.255.255.1");
        unit.LoadExamplePrograms();
        // The test later types a file name without a path and looks for the result in this folder.
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(SONAVEL_PROGRAM, {"ignored.dia31"});
    }

    /// Keeps the unit answering while xdotool runs.
    static QString Xdotool(const QString& command) {
        Process xdotool;
        xdotool.startCommand("xdotool " + command);
        EXPECT_TRUE(WaitUntil([&] { return xdotool.state() == QProcess::NotRunning; })) << command.toStdString();
        return xdotool.readAllStandardOutput().trimmed();
    }

    // Typed keys go to whichever window has the focus, so each step waits for its window here
    // before it types. Each round of the wait runs xdotool anew.
    static bool BecomesActive(const QString& title) {
        return WaitUntil([&] { return Xdotool("getactivewindow getwindowname") == title; });
    }

    // The anchors keep a longer title from matching. xdotool prints one id per line and the first
    // is taken. The title is used as a regular expression, so special characters in it would need
    // escaping.
    static QString WindowNamed(const QString& title) {
        QString id;
        EXPECT_TRUE(WaitUntil([&] {
            id = Xdotool("search --onlyvisible --name \"^" + title + "$\"").section('\n', 0, 0);
            return !id.isEmpty();
        })) << "no window is called "
            << title.toStdString();
        return id;
    }

    // The coordinates are relative to the window, so they hold wherever it is placed but depend on
    // the layout inside it.
    static void Click(const QString& window, int x, int y) {
        Xdotool(QString("mousemove --window %1 %2 %3 click 1").arg(window).arg(x).arg(y));
    }

    // The double dash ends the options, without which a text such as -3 would be taken for one.
    static void Replace(const QString& text) {
        Xdotool("key ctrl+a");
        Xdotool("type -- " + text);
    }

    // The length to compare comes from the expected text: "2E 04" means two bytes. It polls
    // because a frame arrives some time after the key that caused it.
    bool UnitHolds(const Block& block, std::size_t offset, const std::string& hex) const {
        return WaitUntil([&] { return HexAt(block, offset, FromHex(hex).size()) == hex; });
    }

    const QTemporaryDir folder;
    SimulatedUnit unit;
    // Refers to the unit, which must therefore be declared before it.
    TcpLine line{unit};

private:
    Process m_display;
    Process m_windowManager;

protected:
    // Declared last and so destroyed first: the program ends while its window manager, its display
    // and the unit still exist.
    Process program;
};

// Each step relies on the state the one before it left, hence ASSERT for whatever the next click
// or key needs.
TEST_F(EndToEnd, FromTheStartPageToAStoredProgramAndASavedFile) {
    ASSERT_TRUE(BecomesActive("Sonavel"));
    const QString main = Xdotool("getactivewindow");
    Click(main, 330, 295);
    ASSERT_TRUE(BecomesActive("Sonavel 4080"));

    Click(main, 965, 90);  // NetWork
    ASSERT_TRUE(BecomesActive("Net Connect"));
    Replace(line.GetAddress());
    Xdotool("key Return");
    ASSERT_TRUE(BecomesActive("Sonavel 4080 __MainHall"));
    // Connecting may only read: no write is allowed before the first edit.
    EXPECT_EQ(std::ranges::count_if(unit.received, &Request::IsWrite), 0);

    Click(main, 88, 476);  // The gain of input A.
    Replace("-3");
    Xdotool("key Return");
    ASSERT_TRUE(UnitHolds(unit.programs[0].inputs[0], 66, "2E 04"));

    // Only a real display has a selection, which a middle click would paste into the gain of input B.
    Click(main, 88, 476);
    Xdotool("key ctrl+a");
    Xdotool("mousemove --window " + main + " 185 476 click 2 key Return");
    Click(main, 70, 652);  // The mute of input A, whose frame would be followed by that of input B.
    ASSERT_TRUE(UnitHolds(unit.programs[0].inputs[0], 64, "00"));
    Click(main, 70, 652);
    ASSERT_TRUE(UnitHolds(unit.programs[0].inputs[0], 64, "01"));
    // When something other than a write has followed, the writes caused by the clicks have gone
    // out, and the search for one to channel 1 can be trusted to be complete.
    ASSERT_TRUE(WaitUntil([&] { return !unit.received.back().IsWrite(); }));
    EXPECT_TRUE(
        std::ranges::none_of(unit.received, [](const Request& sent) { return sent.IsWrite() && sent.channel == 1; }));

    Click(main, 595, 449);  // The Curve button of output 3.
    Click(WindowNamed("Out3"), 322, 42);
    ASSERT_TRUE(BecomesActive("Out3"));
    // 450 is 0x01C2 and goes out low byte first, as C2 01.
    Replace("450");
    Xdotool("key Return");
    ASSERT_TRUE(UnitHolds(unit.programs[0].outputs[2], 56, "C2 01"));
    std::vector<std::string> sweep;
    for (const Request& request : unit.received) {
        if (request.IsWrite() && request.group == 2) sweep.push_back(HexAt(request.payload, 0, 2));
    }
    // Keeps the first three values, or fills up with empty texts if there are fewer, so that a
    // mismatch is reported in full. Read low byte first they are 200, 400 and 450: the frequency
    // approaches its target in steps.
    sweep.resize(3);
    EXPECT_THAT(sweep, testing::ElementsAre("C8 00", "90 01", "C2 01"));

    Click(main, 965, 184);  // Program
    ASSERT_TRUE(BecomesActive("Program"));
    const QString dialog = Xdotool("getactivewindow");
    Click(dialog, 30, 64);    // Store program to Device
    Click(dialog, 150, 146);  // Slot 3
    Replace("Encore");
    Click(dialog, 160, 306);
    ASSERT_TRUE(WaitUntil([&] { return unit.programs[3].inputs == unit.programs[0].inputs; }));
    EXPECT_EQ(unit.programs[3].name, "Encore");
    EXPECT_EQ(unit.programs[3].outputs, unit.programs[0].outputs);

    // The next click must not fall into the time in which this window is still up.
    ASSERT_TRUE(WaitUntil([] { return Xdotool("search --onlyvisible --name ^Connecting$").isEmpty(); }));
    Click(dialog, 166, 474);  // Store Program to PC
    ASSERT_TRUE(BecomesActive("Save As"));
    // Typed without an extension, yet read back as encore.dia31, so the dialog has to add it.
    Xdotool("type encore");
    Xdotool("key Return");
    // The new title is awaited before the file is read, since saving happens in the other process.
    WindowNamed("DSP48_Encore");
    const Bytes file = ReadWholeFile(folder.filePath("encore.dia31")).value_or(Bytes());
    // Texts are stored behind a length byte: 06 and the six letters of Encore, then 04 and Left.
    EXPECT_EQ(HexAt(file, 0, 22), "06 45 6E 63 6F 72 65 04 4C 65 66 74 01 00 00 00 00 00 72 01 00 00");
    EXPECT_NE(Hex(file).find("03 00 00 00 C2 01 00 00 C2 01 00 00"), std::string::npos) << "a high-pass at 450 Hz";

    ASSERT_TRUE(BecomesActive("Program"));
    Xdotool("key Escape");
    ASSERT_TRUE(WaitUntil([] { return Xdotool("search --onlyvisible --name ^Program$").isEmpty(); }));
    ASSERT_TRUE(line.HasPeer());
    // The same button now ends the connection, which the line notices by losing its peer.
    Click(main, 965, 90);  // UnNetWork
    ASSERT_TRUE(WaitUntil([&] { return !line.HasPeer(); }));

    ASSERT_TRUE(BecomesActive("DSP48_Encore"));
    Xdotool("key alt+f x");
    ASSERT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }));
    // A crash would fail the first check. In a build with the leak checker, a leak fails the
    // second, as it ends the program with a code other than 0.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace sonavel::test
