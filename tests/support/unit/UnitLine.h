// The wire between the program and one or more simulated units, which must outlive it. It runs in the event loop of
// whoever made it, and can be told to misbehave. However late they are, replies keep their order.
#pragma once

#include <QDeadlineTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "support/unit/SimulatedUnit.h"

namespace sonavel::test {

/// When the answer to the second copy of a resent request goes out.
enum class Repeat {
    BeforeNextRequest,
    AfterNextRequest,
    WithNextAnswer,     ///< In one piece with it.
    StayingBehind,      ///< After the next request, and from then on every answer waits for the request after its own.
    LosingNextRequest,  ///< When the next request comes, which never reaches the unit, as if a byte had been damaged.
};

class UnitLine : public QObject {
public:
    /// Puts bytes on the wire unasked.
    virtual void Send(const Block& bytes) = 0;
    /// Drops the connection, or pulls the adapter out.
    virtual void HangUp() = 0;

    /// Lets `requests` pass, and holds the answer to the next until that has been resent. Both copies are answered.
    void PauseAfter(int requests, Repeat repeat);
    /// Sends what is being held, in a piece of its own, and is prompt from now on.
    void CatchUp();
    bool IsSending() const { return !m_outgoing.empty(); }
    /// Whatever it is sent now, it answers only when it gets the next request.
    bool StaysBehind() const { return m_stage == Stage::Behind && m_repeat == Repeat::StayingBehind; }

    std::vector<SimulatedUnit*> units;
    std::chrono::milliseconds delay{0};
    std::size_t pieceSize = 0;  ///< If not 0, replies go out in pieces of this size, a millisecond apart.
    std::function<void(Block& reply)> corrupt;  ///< A reply that it empties is lost.
    int unanswered = 0;  ///< Counts the requests that met a pause, or were lost or lost their reply.

protected:
    void OnBytes(const QByteArray& bytes);

private:
    enum class Stage { Prompt, Counting, Paused, Behind };

    struct Outgoing {
        QDeadlineTimer due;
        Block bytes;
    };

    std::optional<Request> TakeRequest();
    void Answer(const Block& reply);
    void AnswerFromBehind(const Block& reply);
    void Transmit(const Block& bytes, std::chrono::milliseconds extraDelay = {});
    void SendDue();

    QByteArray m_pending;
    std::deque<Outgoing> m_outgoing;
    Stage m_stage = Stage::Prompt;
    int m_requestsBeforePause = 0;
    Repeat m_repeat = Repeat::BeforeNextRequest;
    Block m_held;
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
