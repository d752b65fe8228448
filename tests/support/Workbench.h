// The whole program on a manual clock, with a simulated unit on a loopback socket and on a pseudo-terminal.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "app/DeviceView.h"
#include "app/Orva48.h"
#include "support/Agreement.h"
#include "support/Hex.h"
#include "support/Operator.h"
#include "support/StandIns.h"
#include "support/unit/UnitLine.h"

namespace sonavel::test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A way to a unit, with the ids of the window's controls. Those of a row are its first channel's.
struct Road {
    const char* name;
    int model, inputs, outputs;
    bool tcp;
    CommandId command;
    int connect, dataView, device, program, copy, interfaceSettings, boxName, escape, graph, led, idDisplay;
    int inEq, inCurve, inGain, inFader, inMute, inName, outShow, outPolarity, outEq, outCurve, outGain, outMeter,
        outName;
};

// clang-format off
inline constexpr Road kTcp4x8{"Tcp4x8", 1, 4, 8, true, ID_MODEL_4080,
    1813, 1807, 1803, 1383, 1088, 1392, 1396, 1086, 1361, 1009, 1585,
    2020, 2030, 2090, 1031, 2110, 2340, 2040, 2050, 2060, 2070, 2080, 1442, 2344};
inline constexpr Road kSerial4x8{"Serial4x8", 1, 4, 8, false, ID_MODEL_4080,
    1087, 1807, 1803, 1383, 1088, 1392, 1396, 1086, 1361, 1009, 1585,
    2020, 2030, 2090, 1031, 2110, 2340, 2040, 2050, 2060, 2070, 2080, 1442, 2344};
inline constexpr Road kSerial3x6{"Serial3x6", 2, 3, 6, false, ID_MODEL_3060,
    1451, 1808, 1805, 1452, 1453, 1454, 1455, 1456, 1462, 1461, 1086,
    2506, 2509, 2520, 2532, 2526, 2529, 2540, 2546, 2552, 2558, 2564, 2570, 2588};
inline constexpr Road kSerial2x4{"Serial2x4", 3, 2, 4, false, ID_MODEL_2040,
    1712, 1809, 1086, 1713, 1714, 1715, 1716, 1717, 1802, 1710, 1707,
    1752, 1758, 1764, 1770, 1788, 1794, 1742, 1748, 1754, 1760, 1766, 1778, 1796};
// clang-format on

enum PcRadio { kSaveProgram = 2408, kOpenProgram, kSendBank, kReadBank };

/// "program group.channel.parameter", then for a write ": payload", or ": N bytes" for a long one.
std::string Describe(const Request& request);

class Workbench : public testing::Test, private QObject {
protected:
    using Script = std::function<void(QDialog&)>;

    Workbench();
    ~Workbench() override;

    void Command(int command);
    /// Opens a device window, which becomes `view`, and makes the unit one of its model.
    void Open(const Road& wanted);
    void Connect(int id = 1);
    /// Opens, connects, and forgets what that sent.
    void Start(const Road& wanted);

    /// Presses a button of the view and runs `script` inside the dialog, which is closed if it is still open then.
    void InDialog(int button, Script script);
    void OnNextDialog(Script script) { m_script = std::move(script); }
    /// Picks a PC action in the program dialog, with `path` as the answer to its file dialog.
    void PcAction(int radio, const QString& path);
    /// Presses a button of the view and returns the editor that then has this caption.
    QWidget& Editor(int button, const QString& caption);
    std::vector<QWidget*> OpenEditors() const;

    /// Runs the pump, waiting each time for the answer if one is due.
    void Tick(int count = 1, std::chrono::milliseconds period = 100ms);
    /// Pumps until the link is idle, and returns what has been written to the unit since the last call.
    std::vector<std::string> Writes();
    /// Pumps until the link is idle, and expects it to be up and the window to show what the unit holds.
    void ExpectAgreement();

    CAudio_Data& Program() const { return view->GetDocument()->GetProgram(); }
    CCFStatic& Graph() const { return Find<CCFStatic>(*view, road.graph); }
    std::string Title() const { return frame->windowTitle().toStdString(); }
    UnitLine& Line() { return road.tcp ? static_cast<UnitLine&>(tcp) : pty; }
    void HangUp();

    ManualClock clock;
    ScriptedPrompts prompts;
    OfferedPorts ports;
    QTemporaryDir folder;
    SimulatedUnit unit;
    TcpLine tcp{unit};
    PtyLine pty{{&unit}};
    COrva48App app;
    CMainFrame* frame = nullptr;
    Road road = kTcp4x8;
    QPointer<CDeviceView> view;
    std::function<void(int tick)> duringTransfer;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Drive(QDialog& dialog);
    void AwaitAnswer(CComData& link, int unansweredBefore);

    Script m_script;
    bool m_hungUp = false;
};

/// Runs a suite's tests once for each of the roads that it is instantiated with.
class OnEachRoad : public Workbench, public testing::WithParamInterface<Road> {};

inline void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

inline std::string RoadName(const testing::TestParamInfo<Road>& info) {
    return info.param.name;
}

}  // namespace sonavel::test
