/*
 * Carries bytes between the program and the units, and bends the timing of the replies on request.
 * Incoming bytes gather until TakeRequest finds a whole frame, the units handle it, and Answer
 * sends the reply on or holds it, depending on the stage of a pause. Whatever goes out passes
 * through one queue, which SendDue empties from the front. The TCP and pseudo-terminal lines only
 * supply the bytes and the final Send.
 */
#include "support/unit/UnitLine.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <QTimer>
#include <stdexcept>

namespace sonavel::test {

using namespace std::chrono_literals;

void UnitLine::OnBytes(const QByteArray& bytes) {
    m_pending += bytes;
    while (const auto request = TakeRequest()) {
        // The lost request is dropped before any unit sees it, and its arrival releases the held
        // answer.
        if (m_stage == Stage::Behind && m_repeat == Repeat::LosingNextRequest) {
            ++unanswered;
            CatchUp();
            continue;
        }
        for (SimulatedUnit* unit : units) {
            // The unit acts on the request here, so a write has taken effect even if its answer is
            // then held or lost.
            auto reply = unit->Handle(*request);
            if (!reply) continue;
            if (corrupt) corrupt(*reply);
            unanswered += reply->empty();
            Answer(*reply);
        }
    }
}

// Stricter than the program's receiver: a request counts only with its whole preamble.
std::optional<Request> UnitLine::TakeRequest() {
    for (qsizetype start = 0; (start = m_pending.indexOf("\xFF\xFF\xFF\xB1")) >= 0; m_pending.remove(0, 1)) {
        m_pending.remove(0, start);
        const Block bytes(m_pending.begin(), m_pending.end());
        // The length is in byte 11, so 12 bytes are needed before it can be read. An incomplete
        // frame stays pending until more arrives.
        if (bytes.size() < 12 || bytes.size() < 14U + bytes[11]) break;

        const auto payload = bytes.begin() + 12;
        Request request{bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], {payload, payload + bytes[11]}};
        // Building the frame again checks the checksum, the end byte and the zero in byte 10 at
        // once. On a mismatch the loop drops one byte and looks for the next preamble.
        const Block sound = Wrap(request);
        if (std::equal(sound.begin(), sound.end(), bytes.begin())) {
            m_pending.remove(0, std::ssize(sound));
            return request;
        }
    }
    return {};
}

void UnitLine::PauseAfter(int requests, Repeat repeat) {
    // An answer still held from an earlier pause must go out first, or the new pause would
    // overwrite it.
    CatchUp();
    m_stage = Stage::Counting;
    m_requestsBeforePause = requests;
    m_repeat = repeat;
}

void UnitLine::CatchUp() {
    m_stage = Stage::Prompt;
    Transmit(std::exchange(m_held, {}), 1ms);
}

void UnitLine::Answer(const Block& reply) {
    // After PauseAfter(2, ...) two answers pass while the count falls from 2 to 0, and the third
    // is held.
    if (m_stage == Stage::Counting && m_requestsBeforePause-- == 0) {
        m_stage = Stage::Paused;
        m_held = reply;
        ++unanswered;
    } else if (m_stage == Stage::Paused) {
        m_stage = Stage::Behind;
        // The next answer is taken for that of the resent request, without a check. The first
        // copy's answer leaves and the second's takes its place.
        Transmit(std::exchange(m_held, reply));
        if (m_repeat == Repeat::BeforeNextRequest) CatchUp();
    } else if (m_stage == Stage::Behind) {
        AnswerFromBehind(reply);
    } else {
        Transmit(reply);
    }
}

void UnitLine::AnswerFromBehind(const Block& reply) {
    if (m_repeat == Repeat::StayingBehind) {
        Transmit(std::exchange(m_held, reply));
    } else if (m_repeat == Repeat::WithNextAnswer) {
        std::ranges::copy(reply, std::back_inserter(m_held));
        CatchUp();
    } else {
        CatchUp();
        // The longer delay keeps this reply in a piece apart from the held one, which goes 1 ms
        // after the delay.
        Transmit(reply, 3ms);
    }
}

void UnitLine::Transmit(const Block& bytes, std::chrono::milliseconds extraDelay) {
    if (bytes.empty()) return;
    m_outgoing.push_back({QDeadlineTimer(delay + extraDelay, Qt::PreciseTimer), bytes});
    // If others are already queued, a timer is running for them, and a second one would send
    // pieces too fast.
    if (m_outgoing.size() == 1) SendDue();
}

void UnitLine::SendDue() {
    while (!m_outgoing.empty() && m_outgoing.front().due.hasExpired()) {
        Block& bytes = m_outgoing.front().bytes;
        const auto cut = pieceSize == 0 ? bytes.end() : bytes.begin() + std::min(pieceSize, bytes.size());
        Send({bytes.begin(), cut});
        bytes.erase(bytes.begin(), cut);
        // The rest stays at the front, so no later reply can cut in. With a pieceSize of 3, 8
        // bytes go as 3, 3 and 2.
        if (!bytes.empty()) break;
        m_outgoing.pop_front();
    }
    if (!m_outgoing.empty()) QTimer::singleShot(1ms, this, [this] { SendDue(); });
}

TcpLine::TcpLine(SimulatedUnit& unit, quint32 firstHost) {
    units = {&unit};
    constexpr quint32 kLoopbackNet = 127U << 24;
    // Process 1234 gets host 1235 << 8 | 1. Neighbouring processes are 256 apart, so the 101
    // addresses tried do not overlap.
    quint32 host = firstHost != 0 ? firstHost : (1 + getpid() % 60000) << 8 | 1;
    for (const quint32 last = host + 100; !m_server.listen(QHostAddress(kLoopbackNet | host), 1200); ++host) {
        if (host == last) throw std::runtime_error("no loopback address has port 1200 free");
    }
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        delete m_peer;
        m_peer = m_server.nextPendingConnection();
        // Otherwise the system could join small pieces that are meant to arrive separately.
        m_peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(m_peer, &QTcpSocket::readyRead, this, [this] { OnBytes(m_peer->readAll()); });
    });
}

void TcpLine::Send(const Block& bytes) {
    if (!HasPeer()) return;
    m_peer->write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    m_peer->flush();
}

void TcpLine::HangUp() {
    if (m_peer) m_peer->disconnectFromHost();
}

PtyLine::PtyLine(std::vector<SimulatedUnit*> connected) {
    units = std::move(connected);
    termios raw{};
    cfmakeraw(&raw);
    // Raw mode passes every byte unchanged, with no echo or newline translation.
    cfsetspeed(&raw, B38400);
    if (openpty(&m_master, &m_terminal, nullptr, &raw, nullptr) != 0) throw std::runtime_error("no pseudo-terminal");
    // A full buffer makes a write fail instead of blocking the event loop.
    fcntl(m_master, F_SETFL, O_NONBLOCK);
    // The size of "/dev" counts its terminating zero, 5 in all, so the slash goes too and
    // "/dev/pts/3" becomes "pts/3".
    m_portName = std::string(ptsname(m_master)).substr(std::size("/dev"));

    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        std::array<char, 512> buffer{};
        const ssize_t count = read(m_master, buffer.data(), buffer.size());
        if (count > 0) OnBytes(QByteArray(buffer.data(), count));
    });
}

void PtyLine::Send(const Block& bytes) {
    // Like a real line, this one loses what nobody reads.
    if (m_master >= 0) std::ignore = write(m_master, bytes.data(), bytes.size());
}

void PtyLine::HangUp() {
    if (m_master < 0) return;
    // The notifier must stop before its descriptor is closed. The -1 left behind makes a second
    // call, such as the destructor's, do nothing.
    m_notifier->setEnabled(false);
    close(std::exchange(m_terminal, -1));
    close(std::exchange(m_master, -1));
}

}  // namespace sonavel::test
