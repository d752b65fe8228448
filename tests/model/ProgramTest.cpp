/*
 * Checks what a CAudio_Data sends, down to the byte, and the texts it shows. Setters raise flags,
 * and GetNextChangeFrame turns them one call at a time into A1 frames; with nothing left to send
 * it gives an A2 request. The Changes helper drains that scan, so a test sets values and compares
 * the list of frames. Other tests read the whole-channel blocks, which are built on demand without
 * flags.
 */
#include <gmock/gmock.h>

#include "model/Audio_Data.h"
#include "support/Hex.h"

namespace sonavel::test {
namespace {

using testing::ElementsAre;

class Program : public testing::Test {
protected:
    // Clearing the flags leaves only a test's own settings for the scan to send.
    Program() {
        program.SetDeviceId(5);
        program.ClearChangeFlags();
    }

    /// Group, channel, parameter and payload of each frame that the scan has before it turns to levels.
    std::vector<std::string> Changes() {
        // Byte 8 holds the payload length, and the payload starts at byte 9. Each call moves the
        // scan on, so the frames listed here are used up and a second call starts from what
        // changed since.
        std::vector<std::string> frames;
        for (Bytes frame; (frame = program.GetNextChangeFrame().GetBytes())[1] == 0xA1;) {
            frames.push_back(HexAt(frame, 4, 3) + ": " + HexAt(frame, 9, frame[8]));
        }
        return frames;
    }

    // Drops the header, whose channel byte differs between channels, and the two closing bytes,
    // checksum and AA.
    static std::string PayloadText(const CSendData& item) {
        return {item.GetBytes().begin() + 9, item.GetBytes().end() - 2};
    }

    CAudio_Data program;
    CAudio_InData& input = program.GetInput(2);
    CAudio_OutData& output = program.GetOutput(3);
};

TEST_F(Program, RequestsAndSettingsAreTheseExactFrames) {
    // The byte before AA is the XOR of those after B1: in the first frame A2 ^ 05 ^ 03 ^ 02 ^ 08 =
    // AE. The device id frame goes to the new id, 7, when its flag is true and to the current one,
    // 5, when it is false.
    const std::pair<CSendData, std::string> cases[] = {
        {program.GetNextChangeFrame(), "B1 A2 05 00 03 02 00 00 08 00 00 00 00 00 00 00 00 AE AA"},
        {program.BuildDeviceIdFrame(7, true), "B1 A2 07 00 03 15 00 00 02 07 01 B7 AA"},
        {program.BuildDeviceIdFrame(7, false), "B1 A1 05 00 03 15 00 00 02 07 01 B6 AA"},
        {program.BuildChannelReadFrame(30, FrameGroup::Output, 7, 0x77),
         "B1 A2 05 1E 02 07 77 00 08 00 00 00 00 00 00 00 00 C3 AA"},
        {program.BuildSourceFrame(), "B1 A1 05 00 03 01 00 00 08 00 E8 03 00 00 00 00 00 45 AA"},
        {program.BuildSystemFillFrame(SubCode::InputSource, 1, 0),
         "B1 A1 05 00 03 01 00 00 08 01 01 01 01 01 01 01 01 AE AA"},
        {program.BuildTemperatureFrame(), "B1 A1 05 00 03 16 00 00 01 19 A9 AA"},
        {program.BuildBacklightFrame(), "B1 A1 05 00 03 14 00 00 01 00 B2 AA"},
    };
    for (const auto& [item, bytes] : cases) EXPECT_EQ(Hex(item.GetBytes()), bytes);
}

TEST_F(Program, TheScanSendsEachChangedBlockOnceAndInOrder) {
    output.SetThreshold(450);
    output.GetLPF().SetSlope(3);
    output.GetFilter(5).SetGainIndex(360);
    output.SetSourceMask(0b1010);
    output.SetName("SUBWOOFER");
    input.GetFilter(30).SetGainIndex(0);
    input.SetGateDisabled(1);
    input.SetDelay(40000);
    input.SetPolarity(true);
    input.SetName("L");
    // Inputs precede outputs, whatever order the setters ran in. Graphic bands travel in fours, so
    // band 30 is the third word of block 07, which holds 28 to 31. A gain word is 600 plus tenths
    // of a dB: index 0 lies 150 below flat and gives C2 01, or 450.
    EXPECT_THAT(Changes(), ElementsAre("01 02 0B: 4C 00 00 00 00 00 00 00", "01 02 08: 01 01 4C 04 40 9C 00 00",
                                       "01 02 0A: 78 01 00 00 00 00 00 00", "01 02 07: 58 02 58 02 C2 01 58 02",
                                       "02 03 09: 53 55 42 57 4F 4F 46 45", "02 03 06: 01 00 4C 04 00 00 0A 00",
                                       "02 03 05: 0A 00 94 02 00 00 00 00", "02 03 07: 0A 00 02 00 30 75 02 03",
                                       "02 03 08: C2 01 00 00 14 00 00 00"));
}

TEST_F(Program, TheHighPassSweepEndsBeforeTheLowPassSweepStarts) {
    output.GetLPF().SetFreq(10000);
    output.GetHPF().SetFreq(50);
    // Both frequencies share one block, so the low-pass stays at 30 75, or 30000, while the
    // high-pass goes 20, 40, 50, 50. Only then does the low-pass go 15000, 10000, 10000.
    EXPECT_THAT(Changes(), ElementsAre("02 03 07: 14 00 02 00 30 75 02 00", "02 03 07: 28 00 02 00 30 75 02 00",
                                       "02 03 07: 32 00 02 00 30 75 02 00", "02 03 07: 32 00 02 00 30 75 02 00",
                                       "02 03 07: 32 00 02 00 98 3A 02 00", "02 03 07: 32 00 02 00 10 27 02 00",
                                       "02 03 07: 32 00 02 00 10 27 02 00"));
}

TEST_F(Program, ClearingTheFlagsLeavesASweepRunningUnlessItIsEndedFirst) {
    output.GetHPF().SetFreq(1000);
    // Clearing counts as one step of the sweep, from 10 to 20 Hz, and the rest stays due.
    // EndCrossoverSweeps has to run first for the flag to drop.
    program.ClearChangeFlags();
    EXPECT_TRUE(output.GetHPF().GetChanged());
    EXPECT_EQ(output.GetHPF().GetSentFreq(), 20);
    program.EndCrossoverSweeps();
    program.ClearChangeFlags();
    EXPECT_THAT(Changes(), ElementsAre());
}

TEST_F(Program, ASmallModelHidesChannelsAndSendsTheSameWordsForItsOwnScales) {
    program.SetModel(ModelKind::Model3x6);
    EXPECT_TRUE(input.GetVisible());
    EXPECT_FALSE(program.GetInput(3).GetVisible());
    EXPECT_FALSE(program.GetOutput(6).GetVisible());
    EXPECT_TRUE(input.GetOutputOverlay(5));
    EXPECT_FALSE(input.GetOutputOverlay(6));
    EXPECT_EQ(output.GetGainText(), "0.0");

    output.SetOn(false);
    // The coarse scale's last index, 59, goes out as 27 01, or 295, the last index of the fine
    // scale.
    output.GetFilter(0).SetBWIndex(59);
    EXPECT_THAT(Changes(), ElementsAre("02 03 06: 00 00 4C 04 00 00 01 00", "02 03 00: 0A 00 58 02 27 01 00 00"));
}

TEST_F(Program, AnotherModelsValuesGoOutAsThisModelsLimits) {
    // 560 is more than this model allows, so 88 04, or 1160, goes out, just 60 above the neutral
    // 1100.
    input.SetGain(560);
    EXPECT_THAT(Changes(), ElementsAre("01 02 08: 01 00 88 04 00 00 00 00"));
    program.SetModel(ModelKind::Model2x4);
    output.SetDelay(9616);
    // 95 fits the fine scale but passes the small model's last index, 59, so the word for 59 is
    // sent.
    output.GetFilter(0).SetBWIndex(95);
    EXPECT_THAT(Changes(), ElementsAre("02 03 06: 01 00 4C 04 B9 05 01 00", "02 03 00: 0A 00 58 02 27 01 00 00"));
}

TEST_F(Program, AutomaticTimesFollowTheHighPassAndLeaveTheManualOnes) {
    output.SetAttack(3);
    output.SetMode(1);
    output.SetAuto(1);
    EXPECT_THAT(Changes(), ElementsAre("02 03 08: 90 01 33 04 14 00 01 01"));
    EXPECT_EQ(output.GetAttack(), 3);
    // Rows come in pairs on either side of each boundary, such as 30 and 31 Hz. The time follows
    // the frequency set, not the one the sweep has sent so far.
    for (const auto& [frequency, attack] : {std::pair{30, 51},
                                            {31, 22},
                                            {62, 22},
                                            {63, 14},
                                            {124, 14},
                                            {125, 8},
                                            {499, 8},
                                            {500, 7},
                                            {999, 7},
                                            {1000, 2},
                                            {1999, 2},
                                            {2000, 0}}) {
        output.GetHPF().SetFreq(frequency);
        EXPECT_EQ(output.GetAutoAttack(), attack) << frequency;
    }
}

TEST_F(Program, AStoredRecordBecomesWholeChannelBlocks) {
    BankRecord record;
    BankInputRecord& in = record.inputs[2];
    in.name = "ABCDEFGHIJ";
    in.delay = 40000;
    in.equalizer[8] = 150;
    in.highPass = {80, 1, 2};
    // This low-pass is out of range, so the block carries 30 75 02 00 in its place, the same as an
    // untouched one.
    in.lowPass = {-12851, 205, 205};
    in.auxFlag = in.auxByte = in.gateDisabled = 1;
    record.outputs[3].bands[5] = {2500, 0, 95, 1, 2};
    program.LoadFromBankRecord(record);

    const Bytes inBlock = program.BuildInputBlockFrame(9, 2).GetBytes();
    EXPECT_EQ(HexAt(inBlock, 0, 9), "B1 A1 05 09 01 02 00 00 60");
    // Two bytes a band put bands 7 to 9 at offset 14. A stored 150 is flat and becomes 600, while
    // the record's initial 300 becomes 750.
    EXPECT_EQ(HexAt(inBlock, 9 + 14, 6), "EE 02 58 02 EE 02");
    EXPECT_EQ(HexAt(inBlock, 9 + 60, 36),
              "EE 02 00 00 01 01 4C 04 40 9C 00 00 50 00 01 02 30 75 02 00 "
              "00 01 00 00 00 00 00 00 41 42 43 44 45 46 47 48");
    EXPECT_EQ(input.GetFilter(8).GetFreq(), 125);

    const Bytes outBlock = program.BuildOutputBlockFrame(9, 3).GetBytes();
    EXPECT_EQ(HexAt(outBlock, 0, 17), "B1 A1 05 09 02 03 00 00 50 E8 03 58 02 00 00 00 00");
    // Eight bytes a band put band 5 at offset 40. Its gain index 0 is 300 tenths below flat, so
    // the word is 600 - 300 = 300, or 2C 01.
    EXPECT_EQ(HexAt(outBlock, 9 + 40, 40),
              "C4 09 2C 01 5F 00 01 02 01 01 4C 04 00 00 01 00 14 00 02 00 20 4E 02 00 "
              "50 00 00 00 14 00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F(Program, ACopyCarriesTheSoundAndSendsNothing) {
    input.SetGateThreshold(7);
    input.GetFilter(4).SetGainIndex(10);
    output.SetRatio(3);
    output.GetHPF().SetFreq(1000);
    output.GetFilter(1).SetGainIndex(10);
    // Drains the scan and finishes the sweep, so a frame found after the copies could only come
    // from them.
    Changes();

    program.GetInput(0).CopyFrom(input);
    program.GetOutput(0).CopyFrom(output);
    EXPECT_THAT(Changes(), ElementsAre());
    // An input's payload ends with its name, so the name has to match as well.
    EXPECT_EQ(PayloadText(program.BuildInputBlockFrame(0, 0)), PayloadText(program.BuildInputBlockFrame(0, 2)));
    EXPECT_EQ(PayloadText(program.BuildOutputBlockFrame(0, 0)), PayloadText(program.BuildOutputBlockFrame(0, 3)));
    EXPECT_EQ(program.GetOutput(0).GetHPF().GetSentFreq(), 1000);
}

TEST_F(Program, TextsAreCentredPaddedAndCutToTheirFields) {
    const std::string blank(40, ' ');
    program.SetTextA1("ABC");
    program.SetTextB1("ABC");
    program.SetTextB2("0123456789abcdefghijklm");
    program.SetShortText("123456789");
    // Each line is centred in 20 characters, with the odd space on the right: 8, ABC, 9. The small
    // model centres and cuts to 16, then pads to 20, so ABC has 6 before it.
    EXPECT_EQ(PayloadText(program.BuildTextAFrame()), "        ABC                             " + blank);
    EXPECT_EQ(PayloadText(program.BuildTextBFrame()), "        ABC         0123456789abcdefghij" + blank);
    EXPECT_EQ(PayloadText(program.BuildShortTextFrame()), "1234567");
    EXPECT_EQ(PayloadText(program.BuildProgramNameFrame(3)), "NewProgram     ");
    program.SetModel(ModelKind::Model2x4);
    EXPECT_EQ(PayloadText(program.BuildTextBFrame()), "      ABC           0123456789abcdef    " + blank);
}

TEST_F(Program, DelayAndCompressorTexts) {
    // 9616 steps of 0.0104 ms make 100.0064, but the same step would put 52473 at only 545.7, so
    // longer delays use coarser steps. The small model's step is 0.021 ms, and the text drops to
    // one decimal at 10 ms.
    const std::tuple<ModelKind, int, std::string> delays[] = {{ModelKind::Model4x8, 0, "0.0000ms"},
                                                              {ModelKind::Model4x8, 9616, "100.0064ms"},
                                                              {ModelKind::Model4x8, 52473, "1000ms"},
                                                              {ModelKind::Model3x6, 475, "9.975ms"},
                                                              {ModelKind::Model3x6, 476, "10.0ms"}};
    for (const auto& [model, steps, text] : delays) {
        output.SetModel(model);
        output.SetDelay(steps);
        EXPECT_EQ(output.GetDelayText(), text);
    }

    const auto texts = [&] {
        return std::vector{output.GetThresholdText(), output.GetAttackText(), output.GetReleaseText(),
                           output.GetClipLimitText(), output.GetRatioText(),  output.GetAutoText(),
                           output.GetModeText()};
    };
    EXPECT_THAT(texts(), ElementsAre("10.0", "0.3", "2X", "", "", "", "Limit"));
    output.SetMode(1);
    output.SetAttack(106);
    output.SetRatio(7);
    EXPECT_THAT(texts(), ElementsAre("10.0", "100", "2X", "4.0", "1:maximum", "Manual", "Compressor"));
    output.SetAuto(1);
    // A ratio with no text of its own, which a file may hold, gives an empty string; automatic
    // mode blanks attack and release.
    output.SetRatio(200);
    EXPECT_THAT(texts(), ElementsAre("10.0", "", "", "4.0", "", "Auto", "Compressor"));
}

}  // namespace
}  // namespace sonavel::test
