/*
 * Pins down the arithmetic behind the controls: index to display text and back, slider and knob
 * geometry, and level codes to lit segments. A ValueScale joins a kind with its index range and,
 * for some kinds, further numbers; DisplayText turns an index into text, and two readers turn text
 * back into an index with different tolerance for bad input. The scales declared at the top are
 * shared by the cases below. The expected numbers are literal, so a change in rounding or clamping
 * shows up as a changed row. One test changes the numeric locale of the process and has to put it
 * back.
 */
#include "controls/ValueKinds.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>

#include "controls/SLamp.h"
#include "controls/SliderGeometry.h"

namespace sonavel::test {
namespace {

using enum ValueKind;

const ValueScale kLongTime{LongDelayTime, {0, 52473}};
const ValueScale kLongMetres{LongDelayMetres, {0, 52473}, 0, 0, 25};
const ValueScale kLongFeet{LongDelayFeet, {0, 52473}, 0, 0, 25};
const ValueScale kShortTime{ShortDelayTime, {0, 1465}};
const ValueScale kShortMetres{ShortDelayMetres, {0, 1465}, 0, 0, 25};
const ValueScale kShortFeet{ShortDelayFeet, {0, 1465}, 0, 0, 25};
const ValueScale kHertz{Integer, {10, 30000}};
const ValueScale kAttack{Attack, {0, 106}};
const ValueScale kOctaves{FineOctaves, {0, 295}};
// For a Scaled kind the shown value is index times step less offset: index 3 gives 0.3 - 36 =
// -35.7, and the top index 560 gives 20.0.
const ValueScale kGain{Scaled, {0, 560}, 0.1, 36};
const ValueScale kQ{FineQ, {0, 295}};

// Rows come in pairs where the format changes. Short metres drop from three decimals to one
// between index 475 and 476, and the attack goes from tenths to whole numbers between 6 and 7. An
// index one past the end of the slope or ratio list yields empty text, which is a result and
// differs from having no text.
TEST(ValueKinds, ShowTheirUnits) {
    const std::tuple<ValueScale, int, std::string> cases[] = {{kLongTime, 9617, "100.0274"},
                                                              {kLongTime, 52473, "1000"},
                                                              {kLongMetres, 52473, "346.0012"},
                                                              {kLongFeet, 9616, "113.4953"},
                                                              {kShortTime, 1465, "999.0"},
                                                              {kShortMetres, 475, "3.451"},
                                                              {kShortMetres, 476, "3.5"},
                                                              {kShortFeet, 476, "11.3"},
                                                              {kAttack, 6, "0.9"},
                                                              {kAttack, 7, "1"},
                                                              {kGain, 3, "-35.7"},
                                                              {kOctaves, 95, "1.00"},
                                                              {kQ, 95, "1.414"},
                                                              {{Slope, {}}, 3, "48"},
                                                              {{Slope, {}}, 4, ""},
                                                              {{Ratio, {}}, 7, "1:maximum"},
                                                              {{Ratio, {}}, 8, ""}};
    for (const auto& [scale, index, text] : cases) EXPECT_EQ(DisplayText(scale, index), text);
    // OwnerText has no text of its own, so the optional comes back empty instead of holding an
    // empty string.
    EXPECT_FALSE(DisplayText({OwnerText, {}}, 0));
}

TEST(ValueKinds, EveryShownValueReadsBackAsItsIndex) {
    // The metre and feet scales are left out of this list. The last scale has a negative offset,
    // so its values run from 2.0 to 12.0 instead of starting below zero.
    const ValueScale scales[] = {kLongTime,
                                 kShortTime,
                                 kHertz,
                                 kAttack,
                                 kOctaves,
                                 kGain,
                                 kQ,
                                 {CoarseOctaves, {0, 59}},
                                 {CoarseQ, {0, 59}},
                                 {Scaled, {0, 460}, 0.1, 40},
                                 {Scaled, {0, 550}, 0.1, 40},
                                 {Scaled, {0, 130}, 1, 120},
                                 {Scaled, {0, 300}, 0.1, 15},
                                 {Scaled, {0, 450}, 0.1, 30},
                                 {Scaled, {0, 500}, 0.1, 30},
                                 {Scaled, {0, 100}, 0.1, -2}};
    for (const ValueScale& scale : scales) {
        for (int index = scale.range.min; index <= scale.range.max; ++index) {
            const std::string text = DisplayText(scale, index).value();
            // ASSERT ends the test at the first index that fails, which keeps a broken scale from
            // reporting tens of thousands of lines.
            ASSERT_EQ(ReadOnFocusLoss(scale, text), Reading{index}) << text;
            ASSERT_EQ(ReadSilently(scale, text), Reading{index}) << text;
        }
    }
}

TEST(ValueKinds, TypedTextIsClampedOnFocusLossAndPassedOverWhileTyping) {
    // A Reading without an index: the text gives no new value, and the flag that goes with
    // out-of-range input is not set either.
    const Reading unchanged;
    const struct {
        ValueScale scale;
        const char* text;
        // A Reading holds the index and then a flag that accompanies out-of-range text. Gain 21
        // lies above 20.0, so focus loss clamps it to 560 with the flag set, while the silent
        // reader leaves the value alone. Long time differs: 1200 is clamped to 52473 even
        // silently. Q falls as its index rises, so 30 clamps to index 0 and 0.3 to 295. The two
        // readers may also round apart, as 567.5 feet shows with 965 and 966.
        Reading onFocusLoss, silently;
    } cases[] = {
        {kLongTime, "1200", {52473, true}, {52473, true}},
        {kLongTime, "-1", {0, true}, unchanged},
        {kLongMetres, "34.64", {9615}, {9615}},
        {kLongMetres, "346.5", {52473, true}, unchanged},
        {kLongFeet, "100", {8460}, {8460}},
        {kShortTime, "9.99", {476}, {476}},
        {kShortTime, "", {0}, {0}},
        {kShortTime, "1e99", {1465, true}, unchanged},
        {kShortMetres, "-2", {0, true}, unchanged},
        {kShortFeet, "1133.7", {1464}, {1464}},
        {kShortFeet, "567.5", {965}, {966}},
        {kHertz, "12.7", {12}, {12}},
        {kHertz, "5", {10, true}, unchanged},
        {{HighPassHz, {10, 30000}}, "999999999", {30000, true}, unchanged},
        {kAttack, "0.95", unchanged, unchanged},
        {kAttack, "0.1", {0, true}, unchanged},
        {kAttack, "106", {106, true}, unchanged},
        {kAttack, "1e999", {106, true}, unchanged},
        {kOctaves, "nan", {0, true}, unchanged},
        {kGain, "21", {560, true}, unchanged},
        {kGain, "inf", {360}, {360}},
        {kQ, "30", {0, true}, {{}, true}},
        {kQ, "0.3", {295, true}, {{}, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadOnFocusLoss(c.scale, c.text), c.onFocusLoss) << c.text;
        EXPECT_EQ(ReadSilently(c.scale, c.text), c.silently) << c.text;
    }
    // A word typed into a frequency, or text for a ratio, gives a result that tests as false,
    // unlike the unchanged Reading above.
    EXPECT_FALSE(ReadOnFocusLoss(kHertz, "OFF"));
    EXPECT_FALSE(ReadOnFocusLoss({Ratio, {0, 7}}, "1:2"));
}

TEST(ValueKinds, UseADecimalPointWhereTheLocaleHasAComma) {
    const QTemporaryDir locales;
    // Builds a German locale in the temporary folder, so the test does not depend on which locales
    // the system has installed. It does need the localedef tool.
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "ISO-8859-1", locales.filePath("de_DE")}), 0);
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
    // The locale is loaded by now, so the variable can go. Clearing it before the assertion keeps
    // it from leaking into later tests when the switch fails.
    qunsetenv("LOCPATH");
    ASSERT_TRUE(switched);
    // Proves that the comma is really in force; without this the checks below would pass in any
    // locale.
    ASSERT_EQ(std::to_string(0.5), "0,500000");

    EXPECT_EQ(DisplayText(kGain, 3), "-35.7");
    EXPECT_EQ(ReadOnFocusLoss(kGain, "-35.7"), Reading{3});
    // The locale belongs to the whole process, and later tests compare text with decimal points.
    std::setlocale(LC_NUMERIC, "C");
}

// The scale spreads 10 to 30000 over 240 steps as 10 * 3000^(step / 240), cut to a whole number:
// step 138 gives 998. Both directions cut, so a round trip can drift down: 1000 becomes step 138
// and then 998, and 30000 becomes step 239 and then 29015. A frequency below 10 lands on step 0.
TEST(SliderGeometry, LogScale) {
    for (const auto& [f, step] : {std::pair{5, 0}, {25, 27}, {1000, 138}, {30000, 239}})
        EXPECT_EQ(FreqToLogStep(f), step);
    for (const auto& [step, f] : {std::pair{0, 10}, {27, 24}, {138, 998}, {239, 29015}, {240, 30000}}) {
        EXPECT_EQ(LogStepToFreq(step), f);
    }
}

TEST(SliderGeometry, FaderAndKnob) {
    // The 560 positions lie on the 119 pixels from 5 to 124. Pixel 65 is 60 pixels in, and 60 /
    // 119 * 560 = 282.4 is cut to 282.
    const FaderTrack track{{0, 560}, 132, 0, 2, 11};
    EXPECT_EQ(track.PosToPixel(0), 5);
    EXPECT_EQ(track.PosToPixel(560), 124);
    EXPECT_EQ(track.PixelToPos(65), 282);

    // The knob turns through 230 degrees, from 245 up over 0 to 115, so the middle position points
    // straight up.
    for (const auto& [position, angle] : {std::pair{0, 245}, {120, 0}, {240, 115}}) {
        EXPECT_EQ(KnobDial::PosToAngle(position, {0, 240}), angle);
    }
    // Angles in the gap at the bottom go to the nearer end: 240 gives 0 and 120 gives 450. Angle
    // 300 is 55 degrees into the turn, and 55 / 230 * 450 is cut to 107.
    for (const auto& [angle, position] : {std::pair{240, 0}, {300, 107}, {0, 225}, {120, 450}}) {
        EXPECT_EQ(KnobDial::AngleToPos(angle, {0, 450}), position);
    }
    // Angles are measured clockwise from the top around the centre (20, 20). The point (3, 10)
    // lies 17 to the left and 10 up, about 300 degrees.
    const KnobDial dial(40);
    for (const auto& [point, angle] : {std::pair{Point{20, 0}, 0}, {{40, 20}, 90}, {{20, 40}, 180}, {{3, 10}, 300}}) {
        EXPECT_EQ(dial.PointToAngle(point), angle);
    }
}

// Codes 0 to 15 light a run from bit 0 that grows unevenly, so neighbouring codes such as 5 and 6
// may look alike. From 16 on the top one, bit 13, is lit as well: 16 lights it alone and 17 adds
// the two lowest for 0x2003. A negative code lights all fourteen.
TEST(LevelCodes, LightTheirSegments) {
    const std::pair<int, unsigned> cases[] = {{0, 0},       {1, 0x3},     {4, 0xFF},    {5, 0x3FF},   {6, 0x3FF},
                                              {7, 0x1FFF},  {8, 0x1FFF},  {9, 0x3FFF},  {15, 0x3FFF}, {16, 0x2000},
                                              {17, 0x2003}, {22, 0x2FFF}, {23, 0x3FFF}, {-1, 0x3FFF}};
    for (const auto& [code, lit] : cases) EXPECT_EQ(LitSegments(code), Segments(lit)) << code;
}

}  // namespace
}  // namespace sonavel::test
