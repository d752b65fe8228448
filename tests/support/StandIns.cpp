/*
 * Replaces time and the user's answers for tests, and runs the event loop for them. The clock
 * moves when Advance is called, and prompts answer from what the test filled in beforehand.
 * WaitUntil goes by real time instead.
 */
#include "support/StandIns.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimerEvent>

namespace sonavel::test {

int ManualClock::Start(QObject& target, std::chrono::milliseconds period) {
    m_timers[++m_lastId] = {&target, period, m_now + period};
    return m_lastId;
}

void ManualClock::Advance(std::chrono::milliseconds time) {
    const auto end = m_now + time;
    for (;;) {
        const auto next = std::ranges::min_element(m_timers, {}, [](const auto& timer) { return timer.second.due; });
        if (next == m_timers.end() || next->second.due > end) break;
        auto& [id, entry] = *next;
        // The next due time is set before the event goes out, so a nested Advance does not fire
        // the same one twice. With a period of 100, Advance(250) from 0 fires at 100 and 200 and
        // leaves the next due at 300.
        m_now = std::exchange(entry.due, entry.due + entry.period);
        QTimerEvent event(id);
        QCoreApplication::sendEvent(entry.target, &event);
    }
    // A nested Advance may already have gone past this end, and time must not run backwards.
    m_now = std::max(m_now, end);
}

void ScriptedPrompts::ShowMessage(const QString& text, MessageIcon /*icon*/) {
    m_messages.push_back(text.toStdString());
    StayOpen();
}

bool ScriptedPrompts::ConfirmOverwrite(const QString& /*path*/) {
    m_messages.emplace_back("Overwrite?");
    return overwrite;
}

QString ScriptedPrompts::ChooseFile(FileUse /*use*/, const QString& pattern) {
    patterns.append(pattern);
    StayOpen();
    if (files.empty()) return {};
    QString path = files.front();
    files.pop_front();
    return path;
}

void ScriptedPrompts::StayOpen() {
    // Emptied before it runs, so a script that opens another prompt is not run again there.
    if (const auto script = std::exchange(whileOpen, {})) script();
}

bool WaitUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(std::chrono::seconds(30)); !deadline.hasExpired(); QThread::usleep(50)) {
        QCoreApplication::processEvents();
        if (condition()) return true;
    }
    return false;
}

void Settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        // Calling processEvents alone can leave deferred deletions waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace sonavel::test
