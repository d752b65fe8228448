// Prints each figure of speed and memory beside its floor and its limit, and fails if one is missed. It needs an X
// display with a window manager to itself, which scripts/bench provides. The simulated unit runs in this process, so
// its share counts against the program.

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "app/DeviceView.h"
#include "app/Orva48.h"
#include "support/Operator.h"
#include "support/StandIns.h"
#include "support/unit/UnitLine.h"

namespace sonavel::test {
namespace {

using namespace std::chrono_literals;

// Report only ever clears this, so a single missed limit is enough to make main return 1.
bool allMet = true;

// The verdict rests on the limit alone, and a value equal to it passes. The floor is printed for
// comparison, or "-" where there is none.
void Report(const char* figure, double value, const char* unit, std::optional<double> floor, double limit) {
    const std::string floorText = floor ? FormatFixed(*floor, 2) : "-";
    std::printf("%-42s %10s %10s %10s %-3s %s\n", figure, FormatFixed(value, 2).c_str(), floorText.c_str(),
                FormatFixed(limit, 2).c_str(), unit, value <= limit ? "ok" : "MISSED");
    // Without the flush, rows waiting in the buffer could be lost when qFatal aborts the run.
    std::fflush(stdout);
    allMet = allMet && value <= limit;
}

// Milliseconds on the steady clock, which a change of the system time does not disturb. Only
// differences between two calls mean anything.
double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy so that it can sort, and needs at least one value. Of 15 values it returns the
// eighth; of 500, index 250, the upper of the two in the middle.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Waits in a nested event loop, so timers, painting and the traffic inside this process go on. A
// plain sleep would halt them.
void Idle(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// qFatal ends the process, so code after an Await can rely on its condition having come true.
void Await(const std::function<bool()>& condition) {
    if (!WaitUntil(condition)) qFatal("The benchmark waited in vain.");
}

// Skips word by word to the label and reads the number after it, which is in kB: 51200 gives 50
// MB. If the process is gone or has no such entry, the result is 0.
double ResidentMb(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string word; status >> word && word != "VmRSS:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Keeps the time of each launch for the median, but the memory of the latest launch only.
struct Launches {
    std::vector<double> milliseconds;
    double megabytes = 0;

    /// Watches the screen itself for the window's background.
    void Add(const QString& name, QColor background) {
        const auto painted = [&] {
            return qApp->primaryScreen()->grabWindow(0, 500, 600, 1, 1).toImage().pixelColor(0, 0) == background;
        };
        // The window of the launch before may still be on the screen. Its pixel would end the
        // timing at once if both share a background.
        Await([&] { return !painted(); });
        QProcess process;
        const double start = Now();
        process.start(QApplication::applicationDirPath() + "/" + name, {});
        Await(painted);
        milliseconds.push_back(Now() - start);
        // The time is already recorded, so this pause only lets the new process settle before its
        // memory is read.
        Idle(200ms);
        megabytes = ResidentMb(process.processId());
        process.kill();
        process.waitForFinished();
    }
};

/// Returns the memory of the empty window that loads what the program loads.
double MeasureStart() {
    const QColor empty = QApplication::palette().color(QPalette::Window);
    Launches bare;
    Launches loaded;
    Launches program;
    // Taking the three programs in turn spreads a slow spell of the machine over all of them, and
    // the median drops single outliers.
    for (int run = 0; run < 15; ++run) {
        bare.Add("sonavel-empty-window", empty);
        loaded.Add("sonavel-empty-window-loaded", empty);
        program.Add("sonavel", kDarkBackground);
    }
    // A window that shows no text never loads a font, so only the loaded one is a fair floor.
    const double floor = Median(loaded.milliseconds);
    // With a floor of 200 ms the limit is 250 ms.
    Report("start to painted start page", Median(program.milliseconds), "ms", floor, 1.25 * floor);
    std::printf("  (an empty window: bare %.1f ms and %.1f MB; with our Qt modules and a font %.1f ms and %.1f MB)\n",
                Median(bare.milliseconds), bare.megabytes, floor, loaded.megabytes);
    return loaded.megabytes;
}

// As an event filter on the application it sees the events of every widget, including ones that do
// not exist yet when the watch begins.
class PaintWatch final : public QObject {
public:
    /// From `action` until a widget of this class has been painted for the first time.
    template <class Widget>
    double Time(const std::function<void()>& action) {
        // Widgets that are already there may repaint during the action. Remembering them keeps
        // such a repaint from ending the measurement.
        const QWidgetList before = QApplication::allWidgets();
        bool painted = false;
        m_onPaint = [&](QWidget* widget) { painted |= dynamic_cast<Widget*>(widget) && !before.contains(widget); };
        qApp->installEventFilter(this);
        const double start = Now();
        action();
        Await([&] { return painted; });
        // The stored callback refers to locals of this call, so the filter has to go before they
        // do.
        qApp->removeEventFilter(this);
        return Now() - start;
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) m_onPaint(static_cast<QWidget*>(watched));
        // Returning false passes the event on; otherwise the widget would never paint.
        return false;
    }

    std::function<void(QWidget*)> m_onPaint;
};

// The click opens a modal dialog and returns only when that is closed. The timer is therefore set
// first: it fires inside the dialog's own event loop, fills in the address and accepts.
void Connect(CDeviceView& view, const TcpLine& line) {
    QTimer::singleShot(0, [&] {
        auto& dialog = *qobject_cast<QDialog*>(QApplication::activeModalWidget());
        Find<QLineEdit>(dialog, 1812).setText(line.GetAddress());
        dialog.accept();
    });
    Find<QAbstractButton>(view, 1813).click();
    if (!view.IsConnected()) qFatal("The benchmark could not connect.");
}

void MeasureIdle(SimulatedUnit& unit) {
    const auto idleSeconds = [&](int seconds) {
        // The wait is cut into seconds so that the unit's record of received blocks can be emptied
        // each time. Left to grow, it would count as memory growth of the program.
        for (int i = 0; i < seconds; ++i) {
            Idle(1s);
            unit.received.clear();
        }
    };
    // Memory settles only once Qt has flushed its caches for the first time, after half a minute.
    idleSeconds(35);
    // Processor time of the whole process, all threads together. 0.6 s of it in 30 s of real time
    // gives 100 * 0.6 * 1000 / 30000 = 2 %, just within the limit.
    const std::clock_t cpu = std::clock();
    const double start = Now();
    const double memory = ResidentMb(QApplication::applicationPid());
    idleSeconds(30);
    const double growth = ResidentMb(QApplication::applicationPid()) - memory;
    Report("linked and idle: one core", 100.0 * (std::clock() - cpu) / CLOCKS_PER_SEC * 1000 / (Now() - start), "%", {},
           2);
    // With a limit of 0 any growth is a miss, while shrinking passes.
    Report("linked and idle: growth in 30 s", growth * 1024, "kB", {}, 0);
}

// The floor is the longest pump tick seen on the wire meanwhile.
void MeasureEditLatency(CDeviceView& view, TcpLine& line, const SimulatedUnit& unit) {
    double lastFrame = 0;
    double longestTick = 0;
    double lastWrite = 0;
    // The hook serves as a tap here: it leaves the reply alone and notes when it passes. The
    // newest block the unit has received tells whether a write was involved.
    line.corrupt = [&](Block& /*reply*/) {
        if (lastFrame > 0) longestTick = std::max(longestTick, Now() - lastFrame);
        lastFrame = Now();
        if (unit.received.back().IsWrite()) lastWrite = lastFrame;
    };
    double worst = 0;
    for (int edit = 0; edit < 20; ++edit) {
        // The pauses run from 101 ms to 196 ms in steps of 5, so the clicks fall at different
        // points of the pump's tick and the worst case has a chance to show.
        Idle(101ms + edit * 5ms);
        const double start = Now();
        Find<QAbstractButton>(view, 2110).click();
        // Comparing with the start keeps the write of an earlier edit from being taken for this
        // one.
        Await([&] { return lastWrite > start; });
        worst = std::max(worst, lastWrite - start);
    }
    // The hook refers to locals of this function, so it must be removed before they go.
    line.corrupt = {};
    Report("an edit until it is on the wire, worst", worst, "ms", longestTick, longestTick);
}

void MeasureBankRead(CDeviceView& view, ScriptedPrompts& prompts) {
    constexpr double kFloor = 360 * 0.1;
    double end = 0;
    // The read counts as finished when the program opens a prompt. ReadBank itself may return
    // earlier, hence the Await below.
    prompts.whileOpen = [&] { end = Now(); };
    const double start = Now();
    view.ReadBank();
    Await([&] { return end > 0; });
    Report("reading all 30 programs", (end - start) / 1000, "s", kFloor, 1.02 * kFloor);
}

void MeasureEditors(CDeviceView& view, double emptyWindowMb) {
    double worst = 0;
    // Pairs of first control id and count: 4 + 4 + 8 + 8 makes 24 editors. Nothing here closes
    // them again before the memory is read.
    for (const auto& [firstId, count] : {std::pair{2020, 4}, {2030, 4}, {2060, 8}, {2070, 8}}) {
        for (int id = firstId; id < firstId + count; ++id) {
            worst = std::max(worst, PaintWatch().Time<ChannelEditor>([&] { Find<QAbstractButton>(view, id).click(); }));
            Idle(50ms);
        }
    }
    Report("opening an editor, worst of 24", worst, "ms", {}, 100);
    Report("resident memory, linked, 24 editors", ResidentMb(QApplication::applicationPid()), "MB", emptyWindowMb,
           2.5 * emptyWindowMb);
}

double MedianTime(const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < 500; ++run) {
        const double start = Now();
        work();
        times.push_back(Now() - start);
    }
    return Median(times);
}

void ActivateEveryFilter(CAudio_Channel& channel) {
    // The counter advances in the gain line, after the frequency has used it. Outputs get 60, 120,
    // 240 and so on. Gains move by +30 and -45 in turn plus the channel's index, so the curves of
    // different channels do not coincide.
    for (int i = 0; CFilter & band : channel.GetEQ().GetBands()) {
        if (channel.GetSide() == Side::Output) band.SetFreq(60 << i);
        band.SetGainIndex(band.GetGainIndex() + (i++ % 2 == 0 ? 30 : -45) + channel.GetChannelIndex());
    }
    channel.GetHPF().SetFreq(40 + 10 * channel.GetChannelIndex());
    channel.GetLPF().SetFreq(12000);
    channel.RecalcCurve();
}

// The floor is the bare cost of drawing the same kind of picture, a grid and all the curves,
// straight into an image. The graph widget is then rendered into that image over the same area.
void MeasureGraph() {
    CAudio_Data program;
    CCFStatic graph(nullptr);
    graph.resize(903, 273);
    graph.SetData(program);
    graph.Layout();
    std::vector<QPolygon> curves;
    for (const Side side : kSides) {
        for (int index = 0; index < ChannelCount(side); ++index) {
            ActivateEveryFilter(program.GetChannel(side, index));
            curves.emplace_back();
            for (const Point point : program.GetChannel(side, index).GetCurve())
                curves.back() << QPoint(point.x, point.y);
        }
    }

    const QRect plot(35, 10, 858, 243);
    QImage image(graph.size(), QImage::Format_RGB32);
    const double floor = MedianTime([&] {
        QPainter painter(&image);
        painter.setClipRect(plot);
        painter.fillRect(plot, Qt::black);
        painter.setPen(Qt::gray);
        for (int i = 1; i <= 28; ++i) painter.drawLine(35 + 30 * i, 10, 35 + 30 * i, 253);
        for (int i = 1; i <= 12; ++i) painter.drawLine(35, 10 + 20 * i, 893, 10 + 20 * i);
        for (const QPolygon& curve : curves) painter.drawPolyline(curve);
    });
    // The offset equals the top left of the source area, so the widget's pixels land where the
    // floor's drawing put them.
    Report("one graph redraw", MedianTime([&] { graph.render(&image, plot.topLeft(), plot); }), "ms", floor, 4 * floor);
}

void MeasureAll() {
    std::printf("%-42s %10s %10s %10s\n", "", "measured", "floor", "limit");
    // This has to come before the program's own window opens in this process, since the launches
    // are timed by a pixel of the screen that such a window could cover.
    const double emptyWindowMb = MeasureStart();

    ScriptedPrompts prompts;
    SimulatedUnit unit;
    unit.LoadExamplePrograms();
    TcpLine line(unit);
    COrva48App app;
    app.InitInstance();
    QSettings().setValue("DefaultDeviceAddress", "127.255.255.1");
    Idle(500ms);
    CMainFrame& frame = app.GetMainFrame();
    Report("opening a 4x8 window", PaintWatch().Time<CCFStatic>([&] {
        frame.Receive({WM_COMMAND, ID_MODEL_4080});
    }),
           "ms", {}, 100);

    // The cast throws if the command did not leave a device view in the active frame. The steps
    // below share this view, and it must be connected before the idle, edit and bank figures are
    // taken.
    auto& view = dynamic_cast<CDeviceView&>(frame.GetActiveFrame()->GetView());
    Connect(view, line);
    MeasureIdle(unit);
    MeasureEditLatency(view, line, unit);
    MeasureBankRead(view, prompts);
    MeasureEditors(view, emptyWindowMb);
    MeasureGraph();
}

}  // namespace
}  // namespace sonavel::test

int main(int argc, char** argv) {
    // Keeps the run away from the user's own settings. The variables are set before Qt starts, the
    // launched programs inherit them, and the directory outlives the application because it is
    // declared first.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    const QApplication application(argc, argv);
    sonavel::test::MeasureAll();
    return sonavel::test::allMet ? 0 : 1;
}
