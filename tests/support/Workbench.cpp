/*
 * Runs the whole application against a simulated unit and plays its operator. A modal dialog
 * blocks the click that opened it, so an event filter notices it appear and has the script in
 * m_script run from within the dialog's own loop. Tick moves the manual clock and then waits in
 * real time for the reply, which keeps the link's timers in step with the line. A test opens a
 * window, connects, acts, and then asks Writes what reached the unit.
 */
#include "support/Workbench.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

namespace sonavel::test {

// Program 0, group 3, channel 2 and parameter 0 read "0 3.2.0"; a write of two bytes adds them as
// in ": 0A FF", one of nine adds ": 9 bytes".
std::string Describe(const Request& request) {
    using std::to_string;
    const std::string address = to_string(request.program) + " " + to_string(request.group) + "." +
                                to_string(request.channel) + "." + to_string(request.parameter);
    if (!request.IsWrite()) return address;
    const std::size_t size = request.payload.size();
    return address + ": " + (size <= 8 ? Hex(request.payload) : to_string(size) + " bytes");
}

Workbench::Workbench() {
    unit.LoadExamplePrograms();
    ports.Offer(pty.GetPortName());
    app.InitInstance();
    frame = &app.GetMainFrame();
    QSettings().clear();
    // Should a test ever confirm the dialog without typing, it still stays on this machine.
    QSettings().setValue("DefaultDeviceAddress", "127.255.255.1");
    qApp->installEventFilter(this);
    Activate(*frame);
}

Workbench::~Workbench() {
    EXPECT_THAT(prompts.TakeMessages(), IsEmpty()) << "nobody expected these message boxes";
}

bool Workbench::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // The show event comes before the dialog's loop takes over, so the work is queued for that
    // loop; with the dialog as context, it is dropped if the dialog is destroyed first.
    if (dialog && dialog->isModal()) QTimer::singleShot(0, dialog, [this, dialog] { Drive(*dialog); });
    return false;
}

void Workbench::Drive(QDialog& dialog) {
    if (dynamic_cast<CDisplayDlg*>(&dialog)) {
        // A unit that stays behind has every frame resent, and a restore has 390.
        for (int tick = 0; dialog.isVisible() && tick < 15000; ++tick) {
            if (duringTransfer) duringTransfer(tick);
            Tick();
        }
        if (!dialog.isVisible()) return;
        ADD_FAILURE() << "the transfer box never closed";
        // Ends the dialog's loop, or the test would hang here after the failure.
        dialog.accept();
        return;
    }
    Activate(dialog);
    if (const Script script = std::exchange(m_script, {})) {
        script(dialog);
    } else {
        ADD_FAILURE() << "nobody expected the dialog " << dialog.windowTitle().toStdString();
    }
    if (dialog.isVisible()) dialog.close();
}

void Workbench::Command(int command) {
    frame->Receive({WM_COMMAND, command});
    Settle();
    const CChildFrame* active = frame->GetActiveFrame();
    // A command can change which window is active, so the view is looked up anew and may be null.
    view = active ? dynamic_cast<CDeviceView*>(&active->GetView()) : nullptr;
}

void Workbench::Open(const Road& wanted) {
    road = wanted;
    unit.model = road.model;
    Command(road.command);
}

void Workbench::Connect(int id) {
    InDialog(road.connect, [&](QDialog& dialog) {
        if (road.tcp) {
            Type(Find(dialog, 1812), tcp.GetAddress());
        } else {
            Choose(dialog, 1382, QString::number(id));
        }
        m_hungUp = false;
        Click(dialog, 1);
    });
}

void Workbench::Start(const Road& wanted) {
    Open(wanted);
    Connect();
    ASSERT_TRUE(view->IsConnected());
    // Drops the requests made while connecting, so that Writes reports what the test itself
    // caused.
    unit.received.clear();
}

void Workbench::InDialog(int button, Script script) {
    // Set before the click, which does not return until a modal dialog has closed. A script still
    // here afterwards was not run, and it is taken out so that no later dialog gets it.
    m_script = std::move(script);
    Click(*view, button);
    EXPECT_FALSE(std::exchange(m_script, {})) << "no dialog opened";
    Settle();
}

void Workbench::PcAction(int radio, const QString& path) {
    prompts.files = {path};
    InDialog(road.program, [&](QDialog& dialog) {
        Click(dialog, radio);
        Click(dialog, 1388);
    });
}

std::vector<QWidget*> Workbench::OpenEditors() const {
    std::vector<QWidget*> editors;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<ChannelEditor*>(window) && window->isVisible()) editors.push_back(window);
    }
    return editors;
}

QWidget& Workbench::Editor(int button, const QString& caption) {
    Click(*view, button);
    Settle();
    for (QWidget* editor : OpenEditors()) {
        if (editor->windowTitle() == caption) return *editor;
    }
    throw std::logic_error("no editor is called " + caption.toStdString());
}

void Workbench::Tick(int count, std::chrono::milliseconds period) {
    for (int i = 0; i < count; ++i) {
        // Read before the clock moves, so that a frame left unanswered from then on shows as a
        // change.
        const int unanswered = Line().unanswered;
        clock.Advance(period);
        if (view) AwaitAnswer(view->GetLink(), unanswered);
        if (Line().IsSending()) WaitUntil([&] { return !Line().IsSending(); });
        Settle();
    }
}

void Workbench::AwaitAnswer(CComData& link, int unansweredBefore) {
    const auto inFlight = [&] { return link.GetQueueCount() > 0 && !link.GetHead().GetUnsent(); };
    if (m_hungUp || !inFlight()) return;
    const int ticks = link.GetHead().GetTicks();
    // At tick 0 or at the resend count the head has just gone out; at other counts there is no new
    // frame to wait for.
    if (ticks != 0 && ticks != view->GetTraits().resendTicks) return;
    const int addressee = link.GetHead().GetBytes()[2];
    const auto answers = [&](const SimulatedUnit* one) { return one->id == addressee && !one->silent; };
    // With no unit of that id willing to answer, the wait would last until WaitUntil gives up.
    if (std::ranges::none_of(Line().units, answers)) return;
    ASSERT_TRUE(
        WaitUntil([&] { return !inFlight() || Line().unanswered != unansweredBefore || Line().StaysBehind(); }));
}

std::vector<std::string> Workbench::Writes() {
    Settle();
    // Only an idle link asks for levels; a second request shows that no edit is waiting behind the first.
    const auto polled = [&] {
        const auto& received = unit.received;
        return !received.empty() && Describe(received.back()) == "0 3.2.0" && view->GetLink().GetQueueCount() == 0;
    };
    for (int ticks = 0, quiet = 0; quiet < 2 && ticks < 200; ++ticks) {
        Tick();
        // A tick that does not end on a level request starts the count again, so two in a row are
        // needed.
        quiet = polled() ? quiet + 1 : 0;
    }
    std::vector<std::string> writes;
    for (const Request& request : std::exchange(unit.received, {})) {
        if (request.IsWrite()) writes.push_back(Describe(request));
    }
    return writes;
}

void Workbench::ExpectAgreement() {
    // Called for its waiting; it also uses up the requests received so far.
    Writes();
    EXPECT_TRUE(view->IsConnected());
    EXPECT_THAT(Differences(*view, unit), IsEmpty());
}

void Workbench::HangUp() {
    // Keeps Tick from waiting for answers until Connect clears it.
    m_hungUp = true;
    Line().HangUp();
}

}  // namespace sonavel::test
