/*
 * Runs a device window against a simulated unit over TCP and serial roads, and compares the frames
 * the unit hears with what the window shows and which messages it raises. Open gives an unlinked
 * window, Connect links it, and Start does both, so a test picks its starting point by which one
 * it calls. Ticks drive the link, but the bytes travel outside the test clock, so some tests wait
 * on the unit's inbox or on the terminal before they read results.
 */
#include <poll.h>

#include <QTest>

#include "link/ManyMacCom.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

using Link = OnEachRoad;
using Connection = Workbench;
// Model 1 runs over both TCP and serial, models 2 and 3 over serial alone, so expectations branch
// on road.model and road.tcp separately.
INSTANTIATE_TEST_SUITE_P(, Link, testing::Values(kTcp4x8, kSerial4x8, kSerial3x6, kSerial2x4), RoadName);

// A connect sends 50 requests in a fixed order: one 3.21, then 3.0 for each program from 0 to 30,
// then the 18 listed below, which end with 3.2 twice.
TEST_P(Link, ConnectingAsksForEverythingInOrderAndShowsTheUnitsProgram) {
    unit.levels = {0, 0, 0, 0, 1, 0, 0, 4, 0, 0, 0, 0};
    Open(GetParam());
    Connect();

    std::vector<std::string> expected{"0 3.21.0"};
    for (int program = 0; program <= 30; ++program) expected.push_back(std::to_string(program) + " 3.0.0");
    for (const char* request : {"3.16.0", "3.20.0", "3.1.0", "3.22.0", "1.0.0", "1.1.0", "1.2.0", "1.3.0", "2.0.0",
                                "2.1.0", "2.2.0", "2.3.0", "2.4.0", "2.5.0", "2.6.0", "2.7.0", "3.2.0", "3.2.0"}) {
        expected.push_back(std::string("0 ") + request);
    }
    Tick(2);
    // Cuts off whatever the link sent after the 50 expected requests. Had fewer arrived, resize
    // would pad with blank frames and the comparison would still fail.
    unit.received.resize(expected.size());
    std::vector<std::string> sent;
    std::ranges::transform(unit.received, std::back_inserter(sent), Describe);
    EXPECT_EQ(sent, expected);

    const std::array titles{"Sonavel 4080 __MainHall", "Sonavel 3060MainHall", "Sonavel 2040MainHall"};
    EXPECT_EQ(Title(), titles[road.model - 1]);
    EXPECT_EQ(TextOf(*view, road.connect), road.tcp ? "UnNetWork" : "UnConnect");
    EXPECT_EQ(TextOf(*view, road.idDisplay), "1");
    EXPECT_EQ(TextOf(*view, road.inName + 1) + TextOf(*view, road.inGain + 1), "Right-2.0");
    EXPECT_EQ(TextOf(*view, road.outName + 3) + TextOf(*view, road.outGain + 3), "Low R-5.5");
    // Output levels start at index 4 of unit.levels, and each step lights two lamps: level 1 gives
    // 2 lamps, and level 4 at index 7 gives 8.
    EXPECT_EQ(Find<CSLamp>(*view, road.outMeter).GetLit().count(), 2U);
    EXPECT_EQ(Find<CSLamp>(*view, road.outMeter + 3).GetLit().count(), 8U);
    EXPECT_EQ(ColorAt(Graph(), 50, 99), Qt::yellow) << "input B at -2 dB";
    EXPECT_EQ(ColorAt(Find(*view, road.led), 9, 9).green() > 0, !road.tcp);
}

TEST_P(Link, StripEditsArriveAsExactFrames) {
    Start(GetParam());
    Enter(*view, road.inGain, "-3");
    EXPECT_EQ(Find<CBitmapSlider>(*view, road.inFader).GetPos(), road.model == 1 ? 90 : 230);
    Click(*view, road.inMute + 1);
    Click(*view, road.outPolarity + 3);
    Click(*view, road.outShow);
    // The first byte is 01 while a channel sounds and 00 when muted, the second is 01 when
    // inverted. The gain follows low byte first as 1100 plus ten times the decibels: -3.0 gives
    // 1070, or 2E 04. The click on outShow adds no frame.
    EXPECT_THAT(Writes(), ElementsAre("0 1.0.8: 01 00 2E 04 00 00 00 00", "0 1.1.8: 00 00 38 04 00 00 00 00",
                                      "0 2.3.6: 01 01 15 04 30 00 02 00"));
    EXPECT_TRUE(Find<CXPButton>(*view, road.inMute + 1).GetState());
    EXPECT_EQ(TextOf(*view, road.outPolarity + 3) + TextOf(*view, road.outShow), "-InvertHide");

    // Pulling the fader far past its end stops at the model's lowest gain, and the whole drag
    // yields one frame: -40.0 becomes 700, or BC 02, and -36.0 becomes 740, or E4 02.
    Drag(Find(*view, road.inFader), {12, 100}, {12, 500});
    EXPECT_EQ(TextOf(*view, road.inGain), road.model == 1 ? "-40.0" : "-36.0");
    EXPECT_THAT(Writes(),
                ElementsAre(road.model == 1 ? "0 1.0.8: 01 00 BC 02 00 00 00 00" : "0 1.0.8: 01 00 E4 02 00 00 00 00"));
}

// Connecting replaces the local program with the unit's, so earlier edits must neither be sent nor
// survive, and the editor opened on the old program must close.
TEST_P(Link, WhatWasEditedWhileUnlinkedNeverReachesTheUnit) {
    Open(GetParam());
    Enter(Editor(road.outCurve, "Out1"), 1100, "5000");
    Click(*view, road.inMute);
    Connect();
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_THAT(OpenEditors(), IsEmpty());
    EXPECT_EQ(Program().GetOutput(0).GetHPF().GetFreq(), 32);
}

// Counts ticks exactly. On model 1 one request is out after tick 30, the resend comes with tick
// 31, the link still holds at tick 101 and drops at tick 102. The other models use 20, 21, 41 and
// 42.
TEST_P(Link, ASilentUnitGetsOneResendAndThenOneMessage) {
    Start(GetParam());
    const int resend = road.model == 1 ? 30 : 20;
    const int giveUp = road.model == 1 ? 100 : 40;
    unit.silent = true;
    Tick(resend);
    ASSERT_TRUE(WaitUntil([&] { return !unit.received.empty(); }));
    EXPECT_EQ(unit.received.size(), 1U);
    Tick();
    ASSERT_TRUE(WaitUntil([&] { return unit.received.size() == 2; }));
    Tick(giveUp - resend);
    EXPECT_TRUE(view->IsConnected());
    Tick();
    EXPECT_FALSE(view->IsConnected());

    // A link that was given up must stay quiet: 200 further ticks bring neither a third request
    // nor a second message.
    Tick(200);
    EXPECT_EQ(unit.received.size(), 2U);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre(road.tcp ? "Unable to Open NetWork" : "Unable to Open COM-Port"));
    EXPECT_EQ(TextOf(*view, road.connect), road.tcp ? "NetWork" : "Connection");
    EXPECT_EQ(ColorAt(Find(*view, road.led), 9, 9).green(), 0);
    // Model 1 clears its meters when the link drops, while the other models keep the last reading
    // lit.
    EXPECT_EQ(Find<CSLamp>(*view, road.outMeter).GetLit().none(), road.model == 1);
}

TEST_P(Link, AWrongModelEndsInAnUnlinkedWindowThatCanConnectAgain) {
    Open(GetParam());
    // Picks a neighbouring model that is never the right one: 1 becomes 2, 2 becomes 3 and 3
    // becomes 1.
    unit.model = road.model % 3 + 1;
    Connect();
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Device Type Error!"));
    EXPECT_EQ(TextOf(*view, road.connect), road.tcp ? "NetWork" : "Connection");
    EXPECT_TRUE(Find<CStateButton>(*view, road.connect).GetState());

    unit.model = road.model;
    Connect();
    EXPECT_EQ(TextOf(*view, road.inName), "Left");
    Click(*view, road.connect);
    EXPECT_FALSE(view->IsConnected());
}

TEST_P(Link, APeerOrPortThatVanishesInMidTransferIsGivenUp) {
    Open(GetParam());
    duringTransfer = [&](int tick) {
        if (tick == 40) HangUp();
    };
    Connect();
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre(road.tcp ? "Unable to Open NetWork" : "Unable to Open COM-Port"));
    EXPECT_EQ(TextOf(*view, road.connect), road.tcp ? "NetWork" : "Connection");

    // The hook has to go before the second Connect, or it would hang up again at tick 40.
    duringTransfer = {};
    const PtyLine pluggedInAgain({&unit});
    // The serial port comes back under a new name, so the old entry is dropped and the new one
    // offered in its place.
    ports.ports.clear();
    ports.Offer(pluggedInAgain.GetPortName());
    Connect();
    EXPECT_EQ(TextOf(*view, road.inName), "Left");
}

// Tries the window's own button, File Close and Exit in turn. Exit has to come last because it
// also takes down the main frame that the other rounds need.
TEST_P(Link, LeavingIsCleanWithEditorsOpenAndTextHalfTyped) {
    const Road& way = GetParam();
    for (const int exit : {0, int{ID_FILE_CLOSE}, int{ID_APP_EXIT}}) {
        Start(way);
        for (int i = 0; i < way.inputs; ++i)
            for (const int row : {way.inEq, way.inCurve}) Click(*view, row + i);
        for (int i = 0; i < way.outputs; ++i)
            for (const int row : {way.outEq, way.outCurve}) Click(*view, row + i);
        EXPECT_EQ(std::ssize(OpenEditors()), 2 * (way.inputs + way.outputs));
        QWidget& editor = Editor(way.outCurve, "Out1");
        Type(Find(editor, 1126), "7");
        // The mouse button stays down while the clock advances, so the window is left in the
        // middle of a press as well as with uncommitted text.
        QTest::mousePress(&Find(editor, 1121), Qt::LeftButton);
        clock.Advance(100ms);

        const QPointer<CDeviceView> leaving = view;
        exit == 0 ? Click(*view, way.escape) : Command(exit);
        Tick(3);
        EXPECT_FALSE(leaving);
        EXPECT_THAT(OpenEditors(), IsEmpty());
        EXPECT_EQ(CManyMacCom::Instance().GetCount(), 0);
        // Ends the press on the main frame, since the editor that received it is gone by now.
        QTest::mouseRelease(frame, Qt::LeftButton);
    }
    EXPECT_FALSE(frame->isVisible());
}

// After five idle ticks, the edit must be the latest frame one tick later, not queued behind
// routine requests.
TEST_F(Connection, OnAnIdleLinkAnEditIsTheVeryNextFrame) {
    Start(kTcp4x8);
    Tick(5);
    Click(*view, 2110);
    Tick();
    EXPECT_EQ(Describe(unit.received.back()), "0 1.0.8: 00 00 4C 04 00 00 00 00");
}

TEST_F(Connection, ARefusedOrIncompleteAddressIsReportedAndRemembered) {
    Open(kTcp4x8);
    // The address is read while the server still listens, so that the dialog can later be given
    // one that refuses the connection.
    const QString refusing = tcp.GetAddress();
    tcp.StopListening();
    std::string offered = "127.255.255.1";
    for (const QString& address : {refusing, QString("127.0.1")}) {
        InDialog(1813, [&](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, 1812), offered);
            // The field filters as it is typed: the letter is dropped and so is the third 9,
            // leaving 99.
            Type(Find(dialog, 1812), "x999");
            EXPECT_EQ(TextOf(dialog, 1812), "99");
            Enter(dialog, 1812, address);
        });
        // A failed address is still offered the next time the dialog opens.
        offered = address.toStdString();
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Unable to Open NetWork!"));
        EXPECT_EQ(TextOf(*view, 1813) + TextOf(*view, 1582), "NetWorkUnlink");
    }
}

TEST_F(Connection, AnIdentificationIsCheckedCharacterByCharacter) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"SONA4800VEL-9", {}},
        {"SONA4800VE", {"Device is error!", "Device is error!"}},
        {"XONA3600VEL-1", {"Device is error!", "DeviceType is error!"}}};
    Start(kTcp4x8);
    for (const auto& [identity, messages] : cases) {
        // The faulty identifications end the link, so the round after one has to connect again
        // first.
        if (!view->IsConnected()) Connect();
        view->GetLink().ReceiveBytes(Wrap({0x53, 1, 0, 3, 25, 0, FromText(identity)}));
        EXPECT_EQ(prompts.TakeMessages(), messages);
        EXPECT_EQ(view->IsConnected(), messages.empty());
    }
    view->Receive({WM_SERIAL_EVENT, 1460 << 16});
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("111"));
}

// Both windows use one serial line with two units on it, ids 1 and 2. Edits left pending in the
// first window must wait while the second has the port, and must go out once the first is active
// again.
TEST_F(Connection, TwoWindowsHandAPortBackAndForthWithoutLosingEdits) {
    SimulatedUnit other(1, 2);
    pty.units.push_back(&other);
    Start(kSerial4x8);
    CDeviceView& first = *view;

    // One edit is on the wire and the other waits, and the unit has heard neither.
    unit.silent = true;
    Click(first, 2110);
    Click(first, 2111);
    Tick(2);
    ASSERT_TRUE(WaitUntil([&] { return !unit.received.empty(); }));
    unit.silent = false;
    unit.received.clear();

    Open(kSerial4x8);
    Connect(2);
    CDeviceView& second = *view;
    Tick(150);
    EXPECT_THAT(unit.received, IsEmpty());
    EXPECT_EQ(TextOf(first, 1087), "UnConnect");

    frame->Activate(first);
    view = &first;
    // The answer to the other window's last request arrives only now.
    pty.Send(Wrap({0x53, 2, 0, 3, 2, 0, Block(12)}));
    // Blocks until the late answer has reached the terminal, so that Settle really has it to deal
    // with.
    pollfd arrival{pty.GetTerminal(), POLLIN, 0};
    ASSERT_EQ(poll(&arrival, 1, 30000), 1);
    Settle();
    // The unanswered edit is sent again and the waiting one follows. The stray answer from unit 2
    // must not count as a reply to either.
    EXPECT_THAT(Writes(), ElementsAre("0 1.0.8: 00 00 4C 04 00 00 00 00", "0 1.1.8: 00 00 38 04 00 00 00 00"));

    frame->Activate(second);
    view = &second;
    other.received.clear();
    Tick(3);
    EXPECT_EQ(other.received.size(), 3U);
    EXPECT_THAT(unit.received, IsEmpty());
}

}  // namespace
}  // namespace sonavel::test
