// Stand-ins for the clock, the prompts and the list of ports. Each takes over for as long as it exists.
#pragma once

#include <QStringList>
#include <deque>
#include <map>

#include "platform/MachinePorts.h"
#include "platform/Prompts.h"
#include "platform/Service.h"
#include "platform/Timer.h"

namespace sonavel::test {

class ManualClock final : public Clock {
public:
    /// Fires every timer that falls due, in order. May be called again from inside a handler.
    void Advance(std::chrono::milliseconds time);

private:
    struct Entry {
        QObject* target;
        std::chrono::milliseconds period;
        std::chrono::milliseconds due;
    };

    int Start(QObject& target, std::chrono::milliseconds period) override;
    void Stop(QObject& /*target*/, int id) override { m_timers.erase(id); }

    std::map<int, Entry> m_timers;
    std::chrono::milliseconds m_now{0};
    int m_lastId = 0;
    Service<Clock>::Override m_override{*this};
};

class ScriptedPrompts final : public Prompts {
public:
    /// The messages shown since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(m_messages, {}); }

    std::deque<QString> files;  ///< The answers to the coming file dialogs; without one, the dialog is cancelled.
    QStringList patterns;
    bool overwrite = false;
    std::function<bool(QPrinter&)> setUpPrinter;
    std::function<void()> whileOpen;  ///< Runs once, inside the next prompt.

private:
    void ShowMessage(const QString& text, MessageIcon icon) override;
    bool ConfirmOverwrite(const QString& path) override;
    QString ChooseFile(FileUse use, const QString& pattern) override;
    bool SetUpPrinter(QPrinter& printer) override { return setUpPrinter && setUpPrinter(printer); }
    void StayOpen();

    std::vector<std::string> m_messages;
    Service<Prompts>::Override m_override{*this};
};

/// Keeps the machine's own ports out of every list.
class OfferedPorts final : public MachinePorts {
public:
    void Offer(const std::string& name, bool usb = false) {
        ports.push_back({name, "/dev/" + name, "Port (test)", usb});
    }

    std::vector<Port> ports;
    bool failing = false;

private:
    std::unique_ptr<DeviceList> OpenDeviceList() override { return failing ? nullptr : MachinePorts::OpenDeviceList(); }
    std::vector<Port> ListPorts() override { return ports; }

    Service<MachinePorts>::Override m_override{*this};
};

/// Runs the event loop until the condition holds. Returns false after a time that only a fault can take.
bool WaitUntil(const std::function<bool()>& condition);

/// Handles what is pending, deferred deletions included.
void Settle();

}  // namespace sonavel::test
