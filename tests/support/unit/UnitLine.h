// The wire between the program and one or more simulated units, which must outlive it. It runs in the event loop of
// whoever made it, and can be told to misbehave.
#pragma once

#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <functional>
#include <memory>

#include "support/unit/SimulatedUnit.h"

namespace sonavel::test {

class UnitLine : public QObject {
public:
    /// Puts bytes on the wire unasked.
    virtual void Send(const Block& bytes) = 0;
    /// Drops the connection, or pulls the adapter out.
    virtual void HangUp() = 0;

    std::vector<SimulatedUnit*> units;
    std::chrono::milliseconds delay{0};
    std::size_t pieceSize = 0;  ///< If not 0, replies go out in pieces of this size, a millisecond apart.
    std::function<void(Block& reply)> corrupt;

protected:
    void OnBytes(const QByteArray& bytes);

private:
    std::optional<Request> TakeRequest();
    void SendPieces(const Block& reply);

    QByteArray m_pending;
};

/// The port is fixed, so each line listens on a loopback address of its own.
class TcpLine final : public UnitLine {
public:
    /// Takes the first free address from `firstHost` on; by default one that depends on the process.
    explicit TcpLine(SimulatedUnit& unit, quint32 firstHost = 0);

    QString GetAddress() const { return m_server.serverAddress().toString(); }
    bool HasPeer() const { return m_peer && m_peer->state() == QAbstractSocket::ConnectedState; }
    void StopListening() { m_server.close(); }
    void Send(const Block& bytes) override;
    void HangUp() override;

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_peer;
};

class PtyLine final : public UnitLine {
public:
    explicit PtyLine(std::vector<SimulatedUnit*> connected);
    ~PtyLine() override { HangUp(); }

    /// As the connect dialog lists it, for example "pts/3".
    const std::string& GetPortName() const { return m_portName; }
    /// The end that the program opens, for looking at its settings.
    int GetTerminal() const { return m_terminal; }
    void Send(const Block& bytes) override;
    void HangUp() override;

private:
    int m_master = -1;
    int m_terminal = -1;  ///< Held open, or the master would report a hang-up whenever the program lets go.
    std::string m_portName;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace sonavel::test
