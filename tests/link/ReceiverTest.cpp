/*
 * Feeds bytes to CComData as a port would and checks what becomes of them: which frames are
 * accepted, what they change in the program or the stored records, which messages the window gets
 * and how the send queue shrinks. A sound reply drops the head of the queue, provided that the
 * head has been sent, so most tests fill the queue first and count what is left. Several handlers
 * call back into the link while a frame is being processed, since alerts and messages can do the
 * same. The last test covers the list of views that share a port.
 */
#include <gmock/gmock.h>

#include <random>

#include "link/ComData.h"
#include "link/DeviceIdTable.h"
#include "link/ManyMacCom.h"
#include "platform/QtTransports.h"
#include "support/Hex.h"
#include "support/Mailbox.h"
#include "support/StandIns.h"
#include "support/unit/SimulatedUnit.h"

namespace sonavel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands without the sync bytes, which the cases add. The last byte but one is the XOR of the
// eight after B1: 51 ^ 01 = 50.
const std::string kAck = "B1 51 01 00 00 00 00 00 00 50 AA";

class Receiver : public testing::Test {
protected:
    Receiver() { link.SetNotifyWindow(&window); }

    /// As if each had been sent already, so that one reply after the other finds a head to answer.
    void Queue(int count) {
        CSendData sent;
        sent.SetUnsent(false);
        for (int i = 0; i < count; ++i) link.Enqueue(sent);
    }
    void Reply(int group, int channel, const Bytes& payload, int program = 0, int parameter = 0) {
        link.ReceiveBytes(Wrap({0x53, 99, program, group, channel, parameter, payload}));
    }
    // For group 3 the code of the setting travels in the channel field.
    void SystemReply(int code, const Bytes& payload, int program = 0) { Reply(3, code, payload, program); }

    // The link's callback uses the three members before it, so they are declared first and outlive
    // the link.
    Mailbox window;
    std::vector<std::string> alerts;
    std::function<void()> whileAlerting;
    CComData link{MakeSerialPort(), [this](std::string_view text, CComData::Alert) {
                      alerts.emplace_back(text);
                      if (whileAlerting) whileAlerting();
                  }};
    // Refers into the link and shows the decoded state directly after a reply.
    const CAudio_Data& program = link.GetReceiveProgram();
};

TEST_F(Receiver, OnlyASoundReplyAnswersTheHead) {
    const struct {
        const char* what;
        std::vector<std::string> chunks;
        // How many of the two waiting items must be gone afterwards.
        int answered;
    } cases[] = {
        {"one sync byte", {"FF " + kAck}, 1},
        {"split after the sync", {"12 FF FF", kAck}, 1},
        {"no sync", {"FF 00 " + kAck}, 0},
        {"the other acknowledge", {"FF B1 52 01 00 00 00 00 00 00 53 AA"}, 1},
        {"wrong checksum", {"FF B1 51 01 00 00 00 00 00 00 51 AA"}, 0},
        {"wrong end", {"FF B1 51 01 00 00 00 00 00 00 50 AB"}, 0},
        {"unknown kind", {"FF B1 40 01 00 00 00 00 00 00 41 AA"}, 0},
        {"unknown group", {"FF B1 53 01 00 04 00 00 00 00 56 AA"}, 0},
        {"two in a chunk", {"FF " + kAck + " FF " + kAck}, 2},
        {"a bad one and a good one in a chunk", {"FF B1 51 01 00 00 00 00 00 00 51 AA FF " + kAck}, 1},
        {"too long, then a good one", {"FF B1 53 01 00 01 00 00 00 8C FF " + kAck}, 1},
        {"much noise behind", {"FF B1 51 01 00 00 00", "00 00 00 50 AA " + Hex(Bytes(145, 7))}, 1},
    };
    for (const auto& c : cases) {
        // Only the queue starts afresh for each case. The parser is not reset, so every case must
        // also leave it able to read the next.
        link.ClearQueue();
        Queue(2);
        for (const std::string& chunk : c.chunks) link.ReceiveBytes(FromHex(chunk));
        EXPECT_EQ(2 - link.GetQueueCount(), c.answered) << c.what;
    }
    link.ClearQueue();
    // An answer to an empty queue must not upset the count: the next item still gets 0.
    link.ReceiveBytes(FromHex("FF " + kAck));
    EXPECT_EQ(link.Enqueue({}), 0);
}

// The queued item is new and unsent, so none of these replies can belong to it. Their content is
// used all the same: blocks of zeros switch off two channels that are on by default.
TEST_F(Receiver, AReplyIsDecodedButAnswersNoHeadThatIsStillToBeSent) {
    link.Enqueue({});
    link.ReceiveBytes(FromHex("FF " + kAck));
    Reply(1, 0, Bytes(96));
    Reply(2, 0, Bytes(80));
    SystemReply(20, {1});
    EXPECT_EQ(link.GetQueueCount(), 1);
    EXPECT_FALSE(program.GetInput(0).GetOn() || program.GetOutput(0).GetOn());
    EXPECT_EQ(program.GetBacklight(), 1);
}

TEST_F(Receiver, EveryFrameOfAChunkIsHandledOnceAndInOrderWhateverItsHandlersDo) {
    Bytes chunk;
    // The first reply has no payload and raises an alert for its length, the others post messages.
    for (const Request& reply :
         {Request{0x53, 1, 0, 1, 0, 0, {}}, {0x53, 1, 0, 3, 22, 0, {20}}, {0x53, 1, 0, 3, 89, 0, {}}}) {
        std::ranges::copy(Wrap(reply), std::back_inserter(chunk));
    }
    // Delivers another reply from inside the alert. It must wait until the rest of the chunk is
    // done, which is why its message comes last although it arrived during the first frame.
    whileAlerting = [&] { SystemReply(25, {}); };
    window.onMessage = [&](const Message&) {
        // Clearing the queue and resetting the parser from a handler must not lose the frames of
        // the chunk still to come.
        link.ClearQueue();
        link.ResetParser();
    };
    link.ReceiveBytes(chunk);
    EXPECT_EQ(alerts.size(), 1U);
    EXPECT_THAT(window.messages, ElementsAre(Message{WM_LINK_SETTINGS_DONE, 22}, Message{WM_LINK_SUB89},
                                             Message{WM_LINK_DEVICE_INFO, 25}));
}

TEST_F(Receiver, InputBlocksAreClampedToTheModel) {
    Bytes block(96);
    Put(block, 0, "FF FF 00 00 62 02");
    Put(block, 64, "07 00 14 05 FF FF 09 C8 50 00 09 09 FF FF 01 02 FF 02");
    Put(block, 88, "41 09 42 C8 20 00 00 00");
    Reply(1, 2, block);
    const CAudio_InData& input = program.GetInput(2);
    EXPECT_EQ(input.GetName(), "A B");
    EXPECT_EQ(input.GetGateThreshold(), 255);
    EXPECT_EQ(input.GetFilter(8).GetFreq(), 125);
    const Bytes again = program.BuildInputBlockFrame(0, 2).GetBytes();
    // The payload begins at byte 9 of a frame, with values low byte first. FF FF returns as EE 02
    // (750) and 00 00 as C2 01 (450), the two limits, while 62 02 (610) lies between them and is
    // kept.
    EXPECT_EQ(HexAt(again, 9, 6), "EE 02 C2 01 62 02");
    EXPECT_EQ(HexAt(again, 9 + 64, 18), "01 00 88 04 F9 CC 00 00 50 00 02 03 30 75 01 02 00 02");

    link.SetModel(ModelKind::Model2x4);
    // With 0x77 as parameter the block goes to the record of stored program 7. The live input is
    // untouched, so it still has the name D. Stored values have limits of their own, as the gain
    // of 560 shows.
    Reply(1, 3, block, 7, 0x77);
    const BankInputRecord& stored = link.GetBankRecord(7).inputs[3];
    EXPECT_EQ(std::tuple(stored.gain, stored.delay, stored.auxFlag, stored.auxByte), std::tuple(560, 1465, 1, 200));
    EXPECT_EQ(program.GetInput(3).GetName(), "D");
}

TEST_F(Receiver, TheLastOutputEndsAProgramAndAStoredThresholdKeepsItsFullRange) {
    Bytes block(80);
    Put(block, 0, "00 00 FF FF 64 00 05 05");
    Put(block, 48, "01 01 FF FF 10 00 F5 33 50 00 01 02 00 80 00 00 C2 01 FF FF FF C8 02 03 48 69");
    // The head must already be gone when the window is told, because the window may queue new
    // requests at that moment.
    window.onMessage = [&](const Message&) { EXPECT_EQ(link.GetQueueCount(), 0); };
    // Output index 6 brings no message. Index 7 is what ends a program, even for the 3x6 model
    // below.
    Reply(2, 6, block);
    Queue(1);
    Reply(2, 7, block);
    const Bytes again = program.BuildOutputBlockFrame(0, 7).GetBytes();
    EXPECT_EQ(HexAt(again, 9, 8), "0A 00 EE 02 64 00 01 02");
    EXPECT_EQ(HexAt(again, 9 + 48, 26),
              "01 01 E2 04 10 00 F5 00 50 00 01 02 30 75 00 00 C2 01 0E 04 FF C8 02 03 48 69");

    link.SetModel(ModelKind::Model3x6);
    Reply(2, 7, block, 12, 0x77);
    const BankOutputRecord& stored = link.GetBankRecord(12).outputs[7];
    EXPECT_EQ(std::tuple(stored.threshold, stored.attack, stored.release), std::tuple(450, 106, 5));
    EXPECT_EQ(stored.bands[0].bandwidthIndex, 20);
    EXPECT_THAT(window.messages, ElementsAre(Message{WM_LINK_LIVE_DONE}, Message{WM_LINK_BANK_DONE, 12}));
}

// Three blocks of the wrong length raise an alert, while the channels 4 and 8, which do not exist,
// are passed over silently. All five replies drop an item, or the queue would stall. The short
// block must not be applied in part, so input 0 stays on.
TEST_F(Receiver, AnUnusableChannelReplyStillAnswersTheHead) {
    Queue(5);
    Reply(1, 0, Bytes(95));
    Reply(2, 7, Bytes(79));
    Reply(2, 7, Bytes(81), 1, 0x77);
    Reply(1, 4, Bytes(96));
    Reply(2, 8, Bytes(80));
    EXPECT_THAT(alerts, ElementsAre("输入数据长度错误", "接收输出数据长度错误", "接收输出数据长度错误"));
    EXPECT_EQ(link.GetQueueCount(), 0);
    EXPECT_TRUE(program.GetInput(0).GetOn());
    EXPECT_THAT(window.messages, IsEmpty());
}

TEST_F(Receiver, EachReplyDropsOneItemWhateverHappensInsideItsHandler) {
    Queue(3);
    // A second bad reply arrives while the alert is up. It answers its own item, leaving one of
    // three, but opens no second alert.
    whileAlerting = [&] { Reply(1, 1, Bytes(95)); };
    Reply(1, 0, Bytes(95));
    EXPECT_EQ(link.GetQueueCount(), 1);
    EXPECT_EQ(alerts.size(), 1U);

    // Replaces the queue from inside the handler. The reply has already dropped its item, so
    // neither of the two new ones may go.
    window.onMessage = [&](const Message&) {
        link.ClearQueue();
        Queue(2);
    };
    SystemReply(22, {30});
    EXPECT_EQ(link.GetQueueCount(), 2);
}

TEST_F(Receiver, SystemRepliesFillTheSettings) {
    // Four lines of 20 characters, the third blank. Code 16 fills the B texts and code 17 the A
    // texts, where the second line ends after 19 characters.
    const Bytes lines = FromText("  one\ttwo           0123456789abcdefghij                    four");
    SystemReply(0, FromText("Live  12345"));
    // The program field selects the name: 0 is the live program, 30 the last stored one, and 31 is
    // out of range and ignored.
    SystemReply(0, FromText("Last"), 30);
    SystemReply(0, FromText("Nowhere"), 31);
    SystemReply(16, lines);
    SystemReply(17, lines);
    SystemReply(18, FromText("1234567"));
    // Characters 5 to 8 are the model code and are cut out of the id text: SONA, 4800 and VEL-1
    // become SONAVEL-1 and 4800.
    SystemReply(25, FromText("SONA4800VEL-1"));
    for (const int code : {1, 4, 20, 22}) SystemReply(code, {static_cast<std::uint8_t>(code + 100)});
    SystemReply(89, {});

    EXPECT_EQ(program.GetName() + "|" + link.GetProgramNames()[30], "Live  12|Last");
    EXPECT_EQ(program.GetTextB1() + "|" + program.GetTextB2() + "|" + program.GetTextB3() + "|" + program.GetTextB4(),
              "one two|0123456789abcdefghij||four");
    EXPECT_EQ(program.GetTextA2() + "|" + program.GetTextA4(), "0123456789abcdefghi|four");
    EXPECT_EQ(program.GetShortText(), "123456");
    EXPECT_EQ(link.GetDeviceIdText() + "|" + link.GetModelCode(), "SONAVEL-1|4800");
    EXPECT_THAT(window.Take(), ElementsAre(Message{WM_LINK_DEVICE_INFO, 25}, Message{WM_LINK_SETTINGS_DONE, 22},
                                           Message{WM_LINK_SUB89}));

    // Empty payloads must keep the former values, 101 to 122, and still answer five items. A text
    // that ends within the model code yields the part that is there.
    Queue(5);
    for (const int code : {1, 4, 20, 22}) SystemReply(code, {});
    SystemReply(25, FromText("SONA48"));
    EXPECT_THAT(
        (std::array{link.GetInputSource(), program.GetSub4Value(), program.GetBacklight(), program.GetTemperature()}),
        ElementsAre(101, 104, 120, 122));
    EXPECT_EQ(link.GetDeviceIdText() + "|" + link.GetModelCode(), "SONA|48");
    EXPECT_EQ(link.GetQueueCount(), 0);
}

// A resent frame may be acknowledged once per copy. The link lets as many repeats pass as there
// were resends, and only while they name the old frame and not the one now waiting.
TEST_F(Receiver, AFurtherAnswerToAResentFrameAnswersNothingElse) {
    constexpr FrameHeader out3{FrameKind::Write, 1, 1, FrameGroup::Output, 2, kStoredChannel};
    constexpr FrameHeader out4{FrameKind::Write, 1, 1, FrameGroup::Output, 3, kStoredChannel};
    constexpr FrameHeader neither{FrameKind::Write, 1, 0, FrameGroup::System, 0, 0};
    const struct {
        const char* what;
        int resends;
        FrameHeader next;
        std::vector<FrameHeader> replies;
        int answered;  ///< Of the two frames behind the resent one.
    } cases[] = {
        {"a repeat", 1, out4, {out3}, 0},
        {"a repeat, then the answer", 1, out4, {out3, out4}, 1},
        {"a repeat for each resend", 2, out4, {out3, out3}, 0},
        {"no more repeats than resends", 1, out4, {out3, out3}, 1},
        {"a frame sent once", 0, out4, {out3}, 1},
        {"the same header", 1, out3, {out3}, 1},
        {"a reply that names neither", 1, out4, {neither}, 1},
    };
    const auto acknowledge = [&](const FrameHeader& header) {
        link.ReceiveBytes(Wrap({0x51,
                                header.deviceId,
                                header.program,
                                static_cast<int>(header.group),
                                header.channel,
                                header.parameter,
                                {}}));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        link.ClearQueue();
        for (const FrameHeader& header : {out3, c.next, c.next}) link.Enqueue(CSendData(EncodeFrame(header, {})));
        link.MarkHeadSent();
        for (int copy = 0; copy < c.resends; ++copy) link.MarkHeadResent();
        // Answers the resent frame itself. The replies after it meet the next frame as head,
        // already marked as sent.
        acknowledge(out3);
        link.MarkHeadSent();
        for (const FrameHeader& reply : c.replies) acknowledge(reply);
        EXPECT_EQ(link.GetQueueCount(), 2 - c.answered);
    }
}

TEST_F(Receiver, LevelsAreLimitedAndPosted) {
    // 12 and 16 in slots 1 and 2 come back as 9, 17 in slot 3 stays, and 200 in slot 4 is cut to
    // 25.
    SystemReply(2, {3, 12, 16, 17, 200, 0, 0, 0, 0, 0, 0, 8, 5, 5});
    EXPECT_THAT(window.messages, IsEmpty());
    // The message is posted and not sent, so it arrives only when the event loop has run.
    Settle();
    EXPECT_THAT(window.messages, ElementsAre(Message{WM_LINK_LEVELS}));
    for (const auto& [slot, level] : {std::pair{0, 3}, {1, 9}, {2, 9}, {3, 17}, {4, 25}, {11, 8}}) {
        EXPECT_EQ(link.GetLevel(slot), level);
    }
}

TEST_F(Receiver, AnIdReplyServesTheCheckThatWasSentOrElseTheSearch) {
    DeviceIdTable& table = DeviceIdTable::Instance();
    EXPECT_EQ(table.GetListed().size(), 250U);
    // The table starts with all 250 ids listed. They are cleared so that the search can be seen to
    // add one.
    for (int id = 1; id <= 250; ++id) table.SetListed(id, false);
    Mailbox search;

    // No check is under way and no search window is set, so this reply changes nothing: 9 is not
    // listed at the end.
    SystemReply(21, {9, 1});
    // The payload is id and model. Only the right model confirms the check with 1. Another model
    // or a missing byte gives 0.
    for (const Bytes& reply : {Bytes{4, 1}, Bytes{4, 2}, Bytes{4}}) {
        Queue(1);
        link.GetHead().SetIdCheck(true);
        link.MarkHeadSent();
        // A late answer to something else does not cost the check.
        SystemReply(20, {});
        SystemReply(21, reply);
    }
    EXPECT_THAT(window.messages,
                ElementsAre(Message{WM_LINK_ID_CHECK, 1}, Message{WM_LINK_ID_CHECK, 0}, Message{WM_LINK_ID_CHECK, 0}));
    link.SetSearchWindow(&search);
    // Only id 3 is of the right model and within 1 to 250. Id 250 is of another model and not
    // listed, but as the last one asked it ends the search.
    for (const Bytes& reply : {Bytes{3, 1}, Bytes{12, 2}, Bytes{0, 1}, Bytes{251, 1}, Bytes{250, 3}}) {
        SystemReply(21, reply);
    }
    EXPECT_THAT(table.GetListed(), ElementsAre(3));
    EXPECT_THAT(search.messages, ElementsAre(Message{WM_LINK_SEARCH_DONE}));
}

TEST_F(Receiver, SurvivesNoiseAndNonsense) {
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    std::mt19937 random(1200);
    // Three times in four a likely value, otherwise any byte, so that many inputs get past the
    // first checks and still go wrong later.
    const auto pick = [&](std::initializer_list<int> likely) {
        return random() % 4 == 0 ? static_cast<int>(random() % 256) : likely.begin()[random() % likely.size()];
    };
    for (int round = 0; round < 3000; ++round) {
        if (round % 100 == 0) link.SetModel(ModelKind{round / 100 % 3 + 1});
        Queue(1);
        Bytes bytes(pick({0, 2, 12, 80, 96}));
        for (auto& byte : bytes) byte = pick({0, 0xFF, 0xB1, 0xAA});
        // Two rounds in three send a well-formed frame with odd content, the third sends raw
        // bytes.
        if (round % 3 != 0) {
            bytes = Wrap({pick({0x53}), 1, pick({0, 30, 31}), pick({1, 2, 3}), pick({0, 2, 3, 7, 16, 17, 21, 25}),
                          pick({0, 0x77}), bytes});
        }
        link.ReceiveBytes(bytes);

        // An unfinished frame may claim up to a buffer's worth of what follows.
        link.ReceiveBytes(Bytes(150));
        Queue(1);
        // Earlier rounds may have left items behind, so the count is taken anew. One sound reply
        // must then drop exactly one, which shows that the parser has found its way back.
        const int waiting = link.GetQueueCount();
        link.ReceiveBytes(FromHex("FF " + kAck));
        ASSERT_EQ(link.GetQueueCount(), waiting - 1) << round;
    }
}

TEST(SharedPort, OnlyOtherHoldersAreAskedToLetGo) {
    CManyMacCom list;
    std::array<Mailbox, 3> views;
    std::array<CMacComItem, 3> items;
    for (int i = 0; i < 3; ++i) {
        items[i].SetView(&views[i]);
        list.Add(items[i]);
    }
    EXPECT_FALSE(list.HoldsPort());
    items[0].SetHoldsPort(true);
    items[1].SetHoldsPort(true);
    // With a view as argument the question is about that view alone, without one it is about any.
    EXPECT_FALSE(list.HoldsPort(&views[2]));

    // View 0 is the one asking and view 2 holds nothing, which leaves only view 1 to be told.
    list.ReleaseOthers(views[0]);
    EXPECT_THAT(views[0].messages, IsEmpty());
    EXPECT_THAT(views[1].messages, ElementsAre(Message{WM_RELEASE_PORT}));
    EXPECT_THAT(views[2].messages, IsEmpty());
    list.Remove(items[0]);
    EXPECT_FALSE(list.HoldsPort(&views[0]));
    // Being asked does not clear the mark: item 1 counts as a holder until it says otherwise.
    EXPECT_TRUE(list.HoldsPort());
}

}  // namespace
}  // namespace sonavel::test
