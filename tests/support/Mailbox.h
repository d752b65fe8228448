// A window that does nothing but keep the messages it gets.
#pragma once

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/Messaging.h"

namespace sonavel {

inline void PrintTo(const Message& message, std::ostream* out) {
    *out << "{0x" << std::hex << message.id << std::dec << ", " << message.wParam << ", " << message.lParam << "}";
}

namespace test {

class Mailbox : public Receiving<QWidget> {
public:
    void Receive(const Message& message) override {
        if (message.id != WM_SERIAL_EVENT) messages.push_back(message);
        if (onMessage) onMessage(message);
    }

    std::vector<Message> Take() { return std::exchange(messages, {}); }

    std::vector<Message> messages;
    std::function<void(const Message&)> onMessage;
};

}  // namespace test
}  // namespace sonavel
