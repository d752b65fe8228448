/*
 * Exchanges frames with a simulated unit over local TCP and over a pseudo-terminal, and checks how
 * opening, losing and refusing a connection turns out. One CComData queues the requests and takes
 * in the replies whichever way they travel, and a request counts as answered once that queue is
 * empty. Replies need a running event loop and real time, while the connect limit follows the
 * manual clock.
 */
#include <gmock/gmock.h>
#include <termios.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "link/ClientSocket.h"
#include "link/EnumComPorts.h"
#include "platform/QtTransports.h"
#include "support/Mailbox.h"
#include "support/StandIns.h"
#include "support/unit/UnitLine.h"

namespace sonavel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Transports : public testing::Test {
protected:
    Transports() {
        unit.LoadExamplePrograms();
        program.SetDeviceId(1);
        // Bytes from the serial port reach the link through this window: WM_SERIAL_EVENT is what
        // makes it read them.
        window.onMessage = [this](const Message& message) {
            if (message.id == WM_SERIAL_EVENT) link.ReadSerial();
            if (message.id == WM_LINK_LIVE_DONE && onLiveDone) onLiveDone();
        };
    }

    // Remembers the choice, because RequestOutput sends by it, and returns the line in use so that
    // a test can cut up or corrupt the replies.
    UnitLine& Open(bool overTcp) {
        m_overTcp = overTcp;
        link.SetNotifyWindow(&window);
        if (overTcp) {
            EXPECT_TRUE(socket.Connect(tcp.GetAddress().toStdString(), link));
            return tcp;
        }
        EXPECT_TRUE(link.OpenPort(pty.GetPortName(), window));
        return pty;
    }

    void RequestOutput(int index) {
        link.Enqueue(program.BuildChannelReadFrame(0, FrameGroup::Output, index, 0));
        // What goes out is the head of the queue, so an older frame still waiting there would be
        // sent in place of the new one.
        m_overTcp ? socket.Send(link.GetHead()) : link.SendHead();
        link.MarkHeadSent();
    }

    bool Answered() {
        return WaitUntil([this] { return link.GetQueueCount() == 0; });
    }

    ManualClock clock;
    // Declared before the two lines that refer to it, as the alerts are before the link that adds
    // to them; destruction runs the other way round.
    SimulatedUnit unit;
    TcpLine tcp{unit};
    PtyLine pty{{&unit}};
    Mailbox window;
    std::function<void()> onLiveDone;
    std::vector<std::string> alerts;
    CAudio_Data program;
    CComData link{MakeSerialPort(), [this](std::string_view text, CComData::Alert) { alerts.emplace_back(text); }};
    CClientSocket socket{MakeTcpSocket()};

private:
    bool m_overTcp = false;
};

class EitherTransport : public Transports, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, EitherTransport, testing::Bool(),
                         [](const auto& on) { return on.param ? "Tcp" : "Serial"; });

TEST_P(EitherTransport, CarriesARequestAndItsReplyWholeOrByteByByte) {
    UnitLine& line = Open(GetParam());
    RequestOutput(0);
    ASSERT_TRUE(Answered());
    line.pieceSize = 1;
    RequestOutput(5);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(link.GetReceiveProgram().GetOutput(0).GetName(), "Sub L");
    EXPECT_EQ(link.GetReceiveProgram().GetOutput(5).GetHPF().GetFreq(), 500);
}

TEST_P(EitherTransport, FindsAReplyBehindSeveralBuffersOfNoise) {
    Open(GetParam()).corrupt = [](Block& reply) { reply.insert(reply.begin(), 400, 0x55); };
    RequestOutput(0);
    EXPECT_TRUE(Answered());
}

TEST_P(EitherTransport, RepliesKeepArrivingInsideAReplyHandler) {
    Open(GetParam());
    int answeredInside = 0;
    // Runs while the reply to output 7 is being handled and waits in a nested event loop, so
    // reading has to work again before the outer handler returns.
    onLiveDone = [&] {
        for (int i = 0; i < 3; ++i) {
            RequestOutput(i);
            answeredInside += Answered();
        }
    };
    RequestOutput(7);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(answeredInside, 3);
}

TEST_F(Transports, ThePortRunsAt9600Baud8N1) {
    Open(false);
    termios settings{};
    ASSERT_EQ(tcgetattr(pty.GetTerminal(), &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), speed_t{B9600});
    // Equality with CS8 alone means that the other bits in the mask are off: no parity, one stop
    // bit, no hardware flow control.
    EXPECT_EQ(settings.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t{CS8});
    EXPECT_TRUE(link.OpenPort(pty.GetPortName(), window));
    EXPECT_TRUE(link.ClosePort());
    EXPECT_FALSE(link.ClosePort());
}

TEST_F(Transports, APortThatDisappearsClosesInsteadOfSpinning) {
    const auto port = MakeSerialPort();
    ASSERT_TRUE(port->Open(pty.GetPortName(), window));
    pty.HangUp();
    EXPECT_TRUE(WaitUntil([&] { return !port->IsOpen(); }));
    port->Write(FramePreamble);

    EXPECT_FALSE(link.OpenPort("pts/none", window));
    EXPECT_THAT(alerts, ElementsAre("Unable to open COM-port"));
}

TEST_F(Transports, AnAdapterIsListedUnderANameThatOpensIt) {
    OfferedPorts system;
    system.Offer(pty.GetPortName(), true);
    system.Offer("pts/none");
    std::vector<ComPortInfo> ports;
    EnumComPorts(system, ports, true);
    ASSERT_EQ(ports.size(), 1U);
    EXPECT_TRUE(ports[0].usb);
    EXPECT_TRUE(link.OpenPort(ports[0].friendlyName, window));
}

TEST_F(Transports, ARefusedOrIncompleteAddressFails) {
    SimulatedUnit other;
    const TcpLine nearby(other, 0x0101);
    QString shortened = nearby.GetAddress();
    EXPECT_FALSE(socket.Connect(shortened.replace("127.0.", "127.").toStdString(), link));
    const std::string address = tcp.GetAddress().toStdString();
    tcp.StopListening();
    EXPECT_FALSE(socket.Connect(address, link));
}

TEST_F(Transports, AConnectTakesNoInputAndGivesUpAfterTenSeconds) {
    // A listener whose backlog is full lets further connects hang.
    const QString address = tcp.GetAddress();
    tcp.StopListening();
    QTcpServer deaf;
    deaf.setListenBacklogSize(0);
    ASSERT_TRUE(deaf.listen(QHostAddress(address), 1200));
    deaf.pauseAccepting();
    QTcpSocket filler;
    // With accepting paused, this connection stays in the backlog and fills it.
    filler.connectToHost(address, 1200);
    ASSERT_TRUE(filler.waitForConnected());

    QPushButton button;
    button.setCheckable(true);
    bool waited = false;
    // Connect blocks, so the steps meant to happen during it are queued first. At 9999 ms the wait
    // cursor must still be up, the click falls into the wait, and the last millisecond completes
    // the ten seconds.
    QTimer::singleShot(0, [&] {
        clock.Advance(9999ms);
        Settle();
        waited = QApplication::overrideCursor() != nullptr;
        QTest::mouseClick(&button, Qt::LeftButton);
        clock.Advance(1ms);
    });
    EXPECT_FALSE(socket.Connect(address.toStdString(), link));
    // Gives a click that was merely put off the chance to arrive, since it has to be lost
    // altogether.
    Settle();
    EXPECT_TRUE(waited);
    EXPECT_FALSE(button.isChecked());
}

}  // namespace
}  // namespace sonavel::test
