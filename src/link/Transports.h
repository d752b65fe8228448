// What the link needs from the machine that it runs on. No read or write waits, and none reports failure: a lost
// frame shows up as a missing reply.
#pragma once

#include <functional>
#include <string>

#include "base/Bytes.h"
#include "base/Messages.h"

namespace sonavel {

/// The event bit of WM_SERIAL_EVENT that says bytes are waiting.
inline constexpr int kSerialBytesReceived = 1;

class Transport {
public:
    virtual ~Transport() = default;

    virtual void Close() = 0;
    /// Returns how many bytes were put into `buffer`. If more are left, the reader is told again.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual void Write(ByteView bytes) = 0;
};

class SerialPort : public Transport {
public:
    /// From now on `destination` is posted WM_SERIAL_EVENT. It must outlive the open port.
    virtual bool Open(const std::string& name, MessageReceiver& destination) = 0;
    /// Eight data bits, no parity, one stop bit and no handshaking.
    virtual bool SetUp(int baudRate) = 0;
    virtual bool IsOpen() const = 0;
    virtual void SetDestination(MessageReceiver& destination) = 0;
};

class StreamSocket : public Transport {
public:
    /// Returns once connected or failed. `onReadable` must read, and may be re-entered from a modal loop.
    virtual bool Connect(const std::string& address, int port, std::function<void()> onReadable) = 0;
};

}  // namespace sonavel
