/*
 * Adapts Qt's serial port and TCP socket to the link's transport interfaces. Arriving serial bytes
 * are announced by a message posted to the destination, socket bytes by calling the onReadable
 * callback, and both are then fetched through Read. Bytes written while there is no open port or
 * connection are dropped without a report.
 */
#include "platform/QtTransports.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QSerialPort>
#include <QTcpSocket>
#include <optional>

#include "platform/InputBlocker.h"
#include "platform/Timer.h"

namespace sonavel {
namespace {

constexpr std::chrono::seconds kConnectTimeout{10};

std::size_t ReadFrom(QIODevice& device, std::span<std::uint8_t> buffer) {
    if (!device.isOpen()) return 0;
    // Qt returns -1 for a failed read, which would become a huge unsigned count.
    return std::max<qint64>(device.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer)), 0);
}

void WriteTo(QIODevice& device, ByteView bytes) {
    if (device.isOpen()) device.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

// QHostAddress would complete "192.168.1" to some other unit's address, and read "010" as 8.
std::optional<QHostAddress> ParseAddress(const std::string& text) {
    const QStringList fields = QString::fromStdString(text).split('.');
    if (fields.size() != 4) return {};
    quint32 address = 0;
    for (const QString& field : fields) {
        bool isNumber = false;
        // The default base is 10, so "010" gives 10. An empty field, as in "1..2.3", fails.
        const uint value = field.toUInt(&isNumber);
        if (!isNumber || value > 0xFF) return {};
        address = address << 8 | value;
    }
    return QHostAddress(address);
}

class QtSerialPort final : public SerialPort {
public:
    QtSerialPort() {
        QObject::connect(&m_port, &QSerialPort::readyRead, [this] { AnnounceBytes(); });
        // An unplugged adapter reports its error in a busy loop for as long as the port stays open.
        QObject::connect(&m_port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
            if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) Close();
        });
    }

    bool Open(const std::string& name, MessageReceiver& destination) override {
        // Set before the port opens, because AnnounceBytes uses it without a check.
        m_destination = &destination;
        m_port.setPortName(QString::fromStdString(name));
        if (!m_port.open(QIODevice::ReadWrite)) return false;
        // Bytes that were already waiting are discarded, so that reading starts with fresh input.
        m_port.clear(QSerialPort::Input);
        return true;
    }

    bool SetUp(int baudRate) override {
        return m_port.setBaudRate(baudRate) && m_port.setDataBits(QSerialPort::Data8) &&
               m_port.setParity(QSerialPort::NoParity) && m_port.setStopBits(QSerialPort::OneStop) &&
               m_port.setFlowControl(QSerialPort::NoFlowControl);
    }

    bool IsOpen() const override { return m_port.isOpen(); }
    void SetDestination(MessageReceiver& destination) override { m_destination = &destination; }
    void Write(ByteView bytes) override { WriteTo(m_port, bytes); }

    void Close() override {
        // Closing a port that is not open would make QSerialPort report another error.
        if (m_port.isOpen()) m_port.close();
    }

    std::size_t Read(std::span<std::uint8_t> buffer) override {
        // With 100 bytes waiting and room for 64, this returns 64 and posts another event for the
        // remaining 36.
        const std::size_t count = ReadFrom(m_port, buffer);
        // Bytes left unread raise no new signal.
        if (m_port.bytesAvailable() > 0) AnnounceBytes();
        return count;
    }

private:
    void AnnounceBytes() { m_destination->Post({WM_SERIAL_EVENT, kSerialBytesReceived}); }

    // Not owned. It must outlive the open port or be replaced through SetDestination.
    MessageReceiver* m_destination = nullptr;
    QSerialPort m_port;
};

class QtTcpSocket final : public StreamSocket {
public:
    QtTcpSocket() {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        // Queued, because readyRead is not emitted again while its slot runs, and a reply may open a modal dialog.
        const auto drain = [this] {
            while (m_socket.bytesAvailable() > 0) m_onReadable();
        };
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, drain, Qt::QueuedConnection);
    }

    bool Connect(const std::string& address, int port, std::function<void()> onReadable) override {
        // An earlier connection ends even if the new address turns out to be unusable.
        Close();
        const auto host = ParseAddress(address);
        if (!host) return false;

        // The callback must read something or close the socket each time, because drain repeats it
        // while bytes remain.
        m_onReadable = std::move(onReadable);
        m_socket.connectToHost(*host, port);
        // An attempt that has already ended has emitted its signals, and waiting for them would
        // last until the timeout.
        if (m_socket.state() == QAbstractSocket::ConnectingState) AwaitOutcome();
        // The wait ends alike on success, error and timeout, so only the state tells them apart.
        // Close also abandons an attempt that is still pending.
        if (m_socket.state() != QAbstractSocket::ConnectedState) {
            Close();
            return false;
        }
        // Small frames go out at once instead of being gathered into larger packets.
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }

    void Close() override { m_socket.abort(); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return ReadFrom(m_socket, buffer); }

    void Write(ByteView bytes) override {
        if (m_socket.state() == QAbstractSocket::ConnectedState) WriteTo(m_socket, bytes);
    }

private:
    void AwaitOutcome() {
        const InputBlocker blocker;
        QEventLoop loop;
        Timer timeout([&loop] { loop.quit(); });
        timeout.Start(kConnectTimeout);
        // With the loop as context, both connections end when it is destroyed on return.
        QObject::connect(&m_socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        loop.exec();
    }

    std::function<void()> m_onReadable;
    // Declared after the callback and therefore destroyed before it.
    QTcpSocket m_socket;
};

}  // namespace

std::unique_ptr<SerialPort> MakeSerialPort() {
    return std::make_unique<QtSerialPort>();
}

std::unique_ptr<StreamSocket> MakeTcpSocket() {
    return std::make_unique<QtTcpSocket>();
}

}  // namespace sonavel
