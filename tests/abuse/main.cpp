// Works all three models at random, against units that drop, delay and corrupt their replies. After each round the
// units turn prompt, and every window that is still linked must show what its unit holds. The rest is for the
// sanitizers to judge, so build it with them: see scripts/abuse. Arguments: seconds, seed.

#include <QAbstractButton>
#include <QApplication>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <random>
#include <set>

#include "app/DeviceView.h"
#include "app/Orva48.h"
#include "controls/NumSpin.h"
#include "dialogs/ConnectDlg.h"
#include "dialogs/NetWorDlg.h"
#include "support/Agreement.h"
#include "support/Operator.h"
#include "support/StandIns.h"
#include "support/unit/UnitLine.h"

namespace sonavel::test {
namespace {

using namespace std::chrono_literals;

// Each time the count of actions reaches a multiple of this, Act calls Calm instead of acting.
constexpr int kActionsPerRound = 300;

// The random choices below all draw from this generator, which main seeds first.
std::mt19937 dice;

// A number from 0 to limit - 1. The limit must be above 0, as it is a divisor.
int Below(qsizetype limit) {
    return static_cast<int>(dice() % limit);
}

template <class Items>
auto AnyOf(const Items& items) {
    // Returns a copy of one item, so the collection must not be empty.
    return *(std::begin(items) + Below(std::ssize(items)));
}

/// Fits many transfers and time-outs into a minute.
class FastClock final : public Clock {
    // The ten seconds that a socket waits for its connection become 400 ms. Periods below 25 ms
    // become 0, and Qt then fires the timer on every pass of the event loop.
    int Start(QObject& target, std::chrono::milliseconds period) override { return Clock::Start(target, period / 25); }
    // Makes this object the program's clock for as long as it lives.
    Service<Clock>::Override m_override{*this};
};

/// Real message boxes, but files stay in a folder of their own and nothing reaches a printer.
class ConfinedPrompts final : public Prompts {
    QString ChooseFile(FileUse /*use*/, const QString& pattern) override {
        // The box provides the modal loop that a real dialog would run, so other actions can
        // happen before the path is returned.
        ShowMessage("A file dialog", MessageIcon::Warning);
        // With just two base names, saving often meets an existing file. mid(1) turns a pattern
        // like "*.x" into ".x", and one time in five the extension is .dia31 whatever was asked
        // for.
        return m_folder.filePath(AnyOf(std::array{"a", "b"}) + (Below(5) == 0 ? ".dia31" : pattern.mid(1)));
    }
    bool SetUpPrinter(QPrinter& /*printer*/) override { return false; }

    QTemporaryDir m_folder;
    Service<Prompts>::Override m_override{*this};
};

// Leaves 246 of 250 replies alone and otherwise empties, shortens, alters or replaces one. The
// reply must not be empty, because two of the cases draw a position in it.
void Spoil(Block& reply, bool mayLie) {
    switch (Below(250)) {
        case 0: reply.clear(); break;
        case 1: reply.resize(Below(std::ssize(reply))); break;
        case 2: reply[Below(std::ssize(reply))] = Below(256); break;
        case 3: {
            // A window may believe an invented reply, so these are kept to rounds in which
            // NoteExcuses excuses the linked documents.
            if (!mayLie) break;
            Block nonsense(AnyOf(std::array{0, 1, 12, 80, 96}));
            for (auto& byte : nonsense) byte = Below(256);
            // Programs run up to 32, past the 30 stored ones, and the parameter is one of the two
            // that address a whole channel.
            reply = Wrap({0x53, 1, Below(33), 1 + Below(3), Below(Below(2) ? 8 : 26), Below(2) * 0x77, nonsense});
        }
    }
}

// Works the program from timer ticks in two alternating phases. First Act does one random thing
// per tick. Then Calm makes the units reliable, and CompareWhenIdle checks the linked windows one
// by one before the next round begins. The caller must set frame before the event loop runs,
// because the ticks use it without a check.
class Monkey final : public QObject {
public:
    explicit Monkey(std::chrono::seconds duration) : m_deadline(duration) {
        QSettings().setValue("DefaultDeviceAddress", m_tcp.GetAddress());
        for (int model = 1; model <= 3; ++model) {
            // A deque leaves its elements in place as it grows, so the pointers that the lines are
            // given stay valid.
            SimulatedUnit& unit = m_units.emplace_back(model);
            unit.LoadExamplePrograms();
            m_ports.Offer(m_ptys.emplace_back(std::vector{&unit}).GetPortName());
        }
        for (UnitLine* line : Lines()) {
            // Both flags are read at each reply, so a change of phase takes effect at once.
            line->corrupt = [this](Block& reply) {
                if (!m_calming) Spoil(reply, m_lying);
            };
        }
        // On the application object, the filter also sees the events of dialogs that are created
        // later.
        qApp->installEventFilter(this);
        ActSoon();
    }

    CMainFrame* frame = nullptr;
    long actions = 0;
    long linkedActions = 0;
    long comparisons = 0;
    long disagreements = 0;

private:
    // Usable only once the constructor has made all three serial lines.
    std::array<UnitLine*, 4> Lines() { return {&m_tcp, &m_ptys[0], &m_ptys[1], &m_ptys[2]}; }

    // Models count from 1 and m_units from 0, so model 3 is m_units[2]. Network documents talk to
    // a separate unit.
    SimulatedUnit& UnitOf(const CDeviceView& view) {
        return DocumentOf(view).m_bNetwork ? m_networkUnit : m_units[static_cast<int>(view.GetTraits().kind) - 1];
    }

    static CDeviceDoc& DocumentOf(const CDeviceView& view) { return static_cast<CDeviceDoc&>(*view.GetDocument()); }

    std::vector<CDeviceView*> LinkedViews() const {
        std::vector<CDeviceView*> views;
        for (const CChildFrame* child : frame->GetFrames()) {
            auto* view = dynamic_cast<CDeviceView*>(&child->GetView());
            if (view && view->IsConnected()) views.push_back(view);
        }
        return views;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        // No random key may turn this into an address outside the machine.
        if (auto* dialog = dynamic_cast<CNetWorDlg*>(watched)) {
            Find<QLineEdit>(*dialog, 1812).setText(m_tcp.GetAddress());

            // A disabled field takes no keys from the actions that follow.
            Find<QLineEdit>(*dialog, 1812).setDisabled(true);
        }
        // Preselects the port of the unit whose model matches the active window. Later actions may
        // still pick another.
        if (auto* dialog = dynamic_cast<CConnectDlg*>(watched); dialog && View()) {
            const auto& line = m_ptys[static_cast<int>(View()->GetTraits().kind) - 1];
            Find<QComboBox>(*dialog, 1381).setCurrentText(QString::fromStdString(line.GetPortName()));
        }
        return false;
    }

    CDeviceView* View() const {
        return frame->GetActiveFrame() ? dynamic_cast<CDeviceView*>(&frame->GetActiveFrame()->GetView()) : nullptr;
    }

    // A new timer each time, because an action may not return until a later one has closed its dialog.
    void ActSoon() {
        QTimer::singleShot(2ms, this, [this] {
            // The next tick is ordered first, so that ticks go on while the action below is held
            // up in a modal loop.
            ActSoon();
            // QTest runs the event loop inside each action, but only a modal loop is a reason to start another.
            const int level = QThread::currentThread()->loopLevel();
            // For an action begun at level 1, QTest's own event processing stays at level 1 and
            // the tick is dropped. A dialog's exec raises the level to 2, and the tick acts.
            if (level == m_busyLevel) return;
            const QScopedValueRollback busy(m_busyLevel, level);
            // Noted on every such tick, because two documents may share a unit for only part of a
            // round.
            NoteExcuses();
            if (m_deadline.hasExpired()) {
                if (CloseDialogs()) frame->close();
            } else if (m_calming) {
                // At level 1 the action that opened the last dialog has returned too, so nothing
                // is left half done beneath the comparison.
                if (CloseDialogs() && level == 1) CompareWhenIdle();
            } else {
                Act();
            }
        });
    }

    /// Closes the topmost, and returns whether there was none.
    static bool CloseDialogs() {
        // A popup lies above any modal dialog and has to go first.
        QWidget* top = QApplication::activePopupWidget();
        if (!top) top = QApplication::activeModalWidget();
        if (top) top->close();
        // An override cursor counts as work under way: there is nothing to close, but it is too
        // early to go on.
        return !top && !QApplication::overrideCursor();
    }

    // No window can know of a unit that lies or ignores what it is sent, nor of another document that edits the same.
    void NoteExcuses() {
        // Rebuilt from the linked views alone, so a document loses its excuse once no linked view
        // shows it.
        std::set<const CDeviceDoc*> excused;
        for (const CDeviceView* view : LinkedViews()) {
            const CDeviceDoc* document = &DocumentOf(*view);
            // Two views of one document share its data and are no rivals. Two documents on one
            // unit are, because neither learns of the other's edits.
            const bool rivalled = std::ranges::any_of(LinkedViews(), [&](const CDeviceView* other) {
                return &DocumentOf(*other) != document && &UnitOf(*other) == &UnitOf(*view);
            });
            // An excuse outlasts its cause, since what a window missed in a lying round stays
            // wrong in the next honest one.
            if (m_lying || rivalled || m_excused.contains(document)) excused.insert(document);
        }
        m_excused = excused;
    }

    // Ends delays, piecewise delivery and silence, while m_calming keeps Spoil away from the
    // replies. Windows can then catch up with their units.
    void Calm() {
        m_calming = true;
        for (UnitLine* line : Lines()) {
            line->delay = {};
            line->pieceSize = 0;
            line->CatchUp();
            line->units.front()->silent = false;
            line->units.front()->received.clear();
        }
    }

    // One window after the other, since it may have to take its port back first.
    void CompareWhenIdle() {
        // Each call takes one step for the first view not yet compared and returns, so that the
        // event loop runs in between. A view needs at least two calls, one to take hands off and
        // one to find it idle.
        for (CDeviceView* view : LinkedViews()) {
            if (m_compared.contains(view)) continue;
            if (m_excused.contains(&DocumentOf(*view))) {
                const bool network = DocumentOf(*view).m_bNetwork;
                // Clicking the connection button of a linked window unlinks it, which removes it
                // from LinkedViews and ends its excuse.
                Find<QAbstractButton>(*view, network ? 1813 : view->GetTraits().connection.id).click();
            } else if (std::exchange(m_comparing, view) != view) {
                // The exchange above makes this view the current one, so this branch runs just
                // once when its turn comes.
                TakeHandsOff(*view);
            } else if (IsIdle(*view)) {
                Compare(*view);
            }
            return;
        }
        // Reached when no linked view is left to compare. The next round starts here, and in one
        // of five the units may lie.
        m_compared.clear();
        m_comparing = nullptr;
        m_calming = false;
        m_lying = Below(5) == 0;
    }

    void TakeHandsOff(CDeviceView& view) {
        frame->Activate(view);
        // IsIdle then counts only requests that arrive from now on.
        UnitOf(view).received.clear();
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!dynamic_cast<CNumSpin*>(widget)) continue;
            // Stroke sometimes leaves the button down, so every spin control gets a release in
            // case it is still held.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, {}, {});
            QApplication::sendEvent(widget, &release);
        }
        // Losing the focus ends any typing under way.
        if (QWidget* field = QApplication::focusWidget()) field->clearFocus();
    }

    // Long enough for a drag in the graph to have been reported, and for a read to have been given up.
    bool IsIdle(CDeviceView& view) {
        constexpr int kPolls = 10;
        const auto& received = UnitOf(view).received;
        // Group 3 is FrameGroup::System, in which channel 2 stands for SubCode::Levels.
        const auto isPoll = [](const Request& sent) { return sent.group == 3 && sent.channel == 2; };
        // The size test has to come first: with fewer than ten requests, the range would begin
        // before the container does.
        return received.size() >= kPolls && std::all_of(received.end() - kPolls, received.end(), isPoll) &&
               view.GetLink().GetQueueCount() == 0;
    }

    void Compare(const CDeviceView& view) {
        // Marked whatever the outcome, so that a view with differences is not compared again in
        // this round.
        m_compared.insert(&view);
        ++comparisons;
        for (const std::string& difference : Differences(view, UnitOf(view))) {
            std::cout << "after " << actions << " actions, " << ModelCaption(view.GetTraits().kind) << ": "
                      << difference << '\n';
            ++disagreements;
        }
    }

    void Act() {
        if (++actions % kActionsPerRound == 0) return Calm();
        linkedActions += View() && View()->IsConnected();
        if (Below(100) == 0) UpsetUnits();
        // The order follows who gets the input: a popup before a modal dialog, and that before the
        // ordinary windows.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // Of a menu's items, one is Exit.
            const bool menu = qobject_cast<QMenu*>(popup) != nullptr;
            QTest::keyClick(popup->windowHandle(),
                            menu ? Qt::Key_Escape : AnyOf(std::array{Qt::Key_Down, Qt::Key_Return}));
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            Work(*modal);
        } else if (QApplication::overrideCursor()) {
            return;
        } else if (!View() || Below(150) == 0) {
            UseMenu();
        } else if (!View()->IsConnected() && Below(10) == 0) {
            // Only this model is also tried over the network, in about half of its attempts.
            const bool network = View()->GetTraits().kind == ModelKind::Model4x8 && Below(2) == 0;
            Find<QAbstractButton>(*View(), network ? 1813 : View()->GetTraits().connection.id).click();
        } else {
            QWidgetList targets{View()};
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (dynamic_cast<ChannelEditor*>(window) && window->isVisible()) targets.append(window);
            }
            // The view is also among the targets. With one editor open, it gets about three
            // quarters of the work and the editor one quarter.
            Work(*(Below(2) == 0 ? View() : AnyOf(targets)));
        }
    }

    void UpsetUnits() {
        for (SimulatedUnit* unit : {&m_networkUnit, &m_units[0], &m_units[1], &m_units[2]}) {
            // Only a lying round silences units, about one in four, because an ignored request
            // would leave its window wrong through no fault of its own.
            unit->silent = m_lying && Below(4) == 0;
            unit->id = 1;
            unit->received.clear();
        }
        for (UnitLine* line : Lines()) {
            // About one line in eight gets a delay of 0 to 11 ms, and as many a piece size of 20.
            // Both last until the next call or until Calm.
            line->delay = std::chrono::milliseconds(Below(8) == 0 ? Below(12) : 0);
            line->pieceSize = Below(8) == 0 ? 20 : 0;
            if (Below(2) == 0) line->PauseAfter(Below(30), Repeat{Below(4)});
        }
        if (Below(20) == 0) m_tcp.HangUp();
    }

    void UseMenu() {
        constexpr std::array kCommands{ID_MODEL_4080,     ID_MODEL_3060,     ID_MODEL_2040,     ID_FILE_OPEN,
                                       ID_FILE_CLOSE,     ID_FILE_SAVE,      ID_FILE_MRU_FIRST, ID_WINDOW_NEW,
                                       ID_WINDOW_TILE,    ID_WINDOW_CASCADE, ID_NEXT_PANE,      ID_EDIT_PASTE,
                                       ID_WINDOW_ARRANGE, ID_APP_ABOUT};
        // From four windows on, closing is the only command, which keeps their number small.
        frame->Receive({WM_COMMAND, frame->GetFrames().size() > 3 ? ID_FILE_CLOSE : AnyOf(kCommands)});
    }

    void Work(QWidget& form) {
        // Direct children are enough: Stroke aims at a point in the window, and Qt passes the
        // event to whichever inner widget lies there.
        QWidgetList controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        controls.removeIf(
            [](QWidget* w) { return w->isWindow() || w->visibleRegion().isEmpty() || qobject_cast<QLabel*>(w); });
        QWindow* window = form.window()->windowHandle();
        if (!form.isActiveWindow()) form.activateWindow();
        // Of 100 draws, 3 close the form, 22 type and 15 drag in the graph. The rest, and those 15
        // where the form is not the active view, go to a random control.
        const int choice = Below(100);
        if (controls.empty() || choice < 3) {
            if (form.isWindow()) form.close();
        } else if (choice < 25) {
            TypeInto(*window);
        } else if (choice < 40 && &form == View()) {
            DragInGraph(*window);
        } else {
            const QWidget& control = *AnyOf(controls);
            const QPoint inside(Below(control.width()), Below(control.height()));
            // A reach of 1 moves the mouse by at most a pixel on each axis, which makes a click. A
            // reach of 150 makes a drag.
            Stroke(*window, control.mapTo(form.window(), inside), choice < 60 ? 150 : 1);
        }
    }

    static void TypeInto(QWindow& target) {
        constexpr std::array kTexts{"0", "-3", "12.5", "1000", "99999", "1e99", "nan", "OFF", "", "-", "0.95", "L&R"};
        constexpr std::array kKeys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Home};
        // Any key may close and delete the window, so the pointer has to notice that, and
        // listening is asked again before each further key.
        const QPointer<QWindow> window = &target;
        // A keyboard cannot type into a window that is not active, and no loss of the focus would end such typing.
        const auto listening = [&] { return window && window == QGuiApplication::focusWindow(); };
        // Selects the old text, so that the first character typed replaces it.
        QTest::keyClick(window.data(), Qt::Key_A, Qt::ControlModifier);
        for (const char character : std::string(AnyOf(kTexts))) {
            if (listening()) QTest::keyClick(window.data(), character);
        }
        if (listening() && Below(2) == 0) QTest::keyClick(window.data(), AnyOf(kKeys));
    }

    void DragInGraph(QWindow& window) const {
        const auto& graph = Find<CCFStatic>(*View(), View()->GetTraits().graphId);
        CAudio_Data& program = View()->GetDocument()->GetProgram();
        // The graph's mode decides which channel it shows, and the handles must come from that
        // one.
        CAudio_Channel& channel = graph.GetMode() == GraphMode::InputEq
                                      ? program.GetChannel(Side::Input, graph.GetInputIndex())
                                      : program.GetOutput(graph.GetOutputIndex());
        const Handles& handles = channel.GetFilter(Below(channel.GetFilterCount())).GetHandles();
        // The main handle is listed twice and is therefore picked two times out of three.
        const Point centre = AnyOf(std::array{handles.main, handles.main, handles.left}).rect.Centre();
        const QPoint from(centre.x, centre.y);
        // A handle outside the visible part is skipped, as the press would land on something else.
        // One drag in four may go up to 20000 pixels away, far beyond the graph.
        if (graph.visibleRegion().contains(from)) Stroke(window, graph.mapTo(frame, from), Below(4) == 0 ? 20000 : 100);
    }

    /// Now and then the button stays down, so that whatever comes next finds a drag under way.
    static void Stroke(QWindow& target, QPoint from, int reach) {
        // Each event can close the window, hence the test before every step that follows.
        const QPointer<QWindow> window = &target;
        // On each axis the offset runs from -reach to reach - 1, so from -150 to 149 for a reach
        // of 150.
        const QPoint to = from + QPoint(Below(2 * reach) - reach, Below(2 * reach) - reach);
        // Ends a drag that an earlier stroke left open, before a new press begins.
        if (QApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(window.data(), Qt::LeftButton, {}, {1, 1});
        if (window) QTest::mouseMove(window.data(), from);
        if (window) QTest::mousePress(window.data(), Qt::LeftButton, {}, from);
        if (window) QTest::mouseMove(window.data(), to);
        if (window && Below(10) != 0) QTest::mouseRelease(window.data(), Qt::LeftButton, {}, to);
    }

    QDeadlineTimer m_deadline;
    // The event loop level of the action that is running, or 0 if there is none.
    int m_busyLevel = 0;
    bool m_lying = false;  ///< In this round the units may also ignore requests and make replies up.
    bool m_calming = false;
    std::set<const CDeviceDoc*> m_excused;  ///< Until they are unlinked.
    std::set<const CDeviceView*> m_compared;
    // The view that CompareWhenIdle is waiting for. It serves only to recognize a change of turn.
    const CDeviceView* m_comparing = nullptr;
    OfferedPorts m_ports;
    SimulatedUnit m_networkUnit;
    TcpLine m_tcp{m_networkUnit};
    // Declared before m_ptys, whose lines point to these units, so that the lines are destroyed
    // first.
    std::deque<SimulatedUnit> m_units;
    std::deque<PtyLine> m_ptys;
};

}  // namespace
}  // namespace sonavel::test

int main(int argc, char** argv) {
    using namespace sonavel::test;
    // Qt chooses its platform from the environment when the application object is made, so the
    // variables come first. On Linux, QSettings keeps its files under XDG_CONFIG_HOME, and this
    // folder leaves the user's own settings untouched.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The seed is 1 if no second argument is given.
    dice.seed(arguments.value(2, "1").toUInt());

    const FastClock clock;
    const ConfinedPrompts prompts;
    sonavel::COrva48App app;
    app.InitInstance();
    Monkey monkey(std::chrono::seconds(arguments.value(1, "60").toInt()));
    monkey.frame = &app.GetMainFrame();
    const int status = QApplication::exec();
    std::cout << monkey.actions << " actions, " << monkey.linkedActions << " of them while linked; "
              << monkey.comparisons << " windows compared with their units, " << monkey.disagreements
              << " differences\n";
    // A run that compared no window has shown nothing and fails as well.
    return monkey.comparisons > 0 && monkey.disagreements == 0 ? status : 1;
}
