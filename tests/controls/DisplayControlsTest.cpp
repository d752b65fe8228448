/*
 * Checks how controls draw themselves by reading back single pixels. Each test builds its control
 * without a parent and gives it a fixed size, so that the coordinates are known, then sets a state
 * and compares colours. The LED runs on a manual clock, so its blinking is stepped through exactly
 * and not waited for.
 */
#include <gmock/gmock.h>

#include "controls/Buttons.h"
#include "controls/DynamicLED.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/SLamp.h"
#include "controls/Statics.h"
#include "support/Operator.h"
#include "support/StandIns.h"

namespace sonavel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Meter, StartsFullyLitAndFillsItsHeight) {
    CSLamp meter(nullptr);
    meter.resize(18, 222);
    EXPECT_EQ(ColorAt(meter, 9, 1), Qt::red);
    EXPECT_EQ(ColorAt(meter, 9, 17), Qt::yellow);
    EXPECT_EQ(ColorAt(meter, 9, 221), Qt::green);
    meter.SetLevelCode(16);
    EXPECT_EQ(ColorAt(meter, 9, 1), Qt::red);
    EXPECT_EQ(ColorAt(meter, 9, 221), QColor(76, 85, 118));
}

TEST(Led, BlinksUntilToldToRestAndChangesOnlyOnATick) {
    ManualClock clock;
    CDynamicLED led(nullptr);
    led.resize(16, 16);
    std::vector<QColor> seen;
    const auto watch = [&](std::chrono::milliseconds time) {
        clock.Advance(time);
        seen.push_back(ColorAt(led, 9, 9));
    };
    led.SetLED(LedColor::Green, LedShape::Round, 600ms);
    watch(600ms);
    watch(600ms);
    // Both calls come between two ticks, so 599 ms later the LED is still bright green. The tick 1
    // ms after that brings the new colour at its darker, resting level, where it stays.
    led.SetLED(LedColor::Red, LedShape::Square, 600ms);
    led.SetBlink(false);
    watch(599ms);
    watch(1ms);
    watch(600ms);
    EXPECT_THAT(seen, ElementsAre(QColor(0, 150, 0), QColor(0, 250, 0), QColor(0, 250, 0), QColor(150, 0, 0),
                                  QColor(150, 0, 0)));
}

TEST(GradientBar, UncoversAFixedGradient) {
    CGradientProgressCtrl bar(nullptr);
    bar.resize(255, 10);
    bar.SetRange(1, 250);
    // Red is 255 - x and blue is x, whatever the position: x 127 gives (128, 0, 127). The position
    // decides just how far the gradient is uncovered, and one past the range, 251, leaves the bar
    // empty.
    const std::tuple<int, int, QColor> cases[] = {{1, 0, kButtonFace},
                                                  {125, 127, {128, 0, 127}},
                                                  {125, 128, kButtonFace},
                                                  {250, 254, {1, 0, 254}},
                                                  {251, 0, kButtonFace}};
    for (const auto& [position, x, color] : cases) {
        bar.SetPos(position);
        EXPECT_EQ(ColorAt(bar, x, 5), color) << position;
    }
}

TEST(BitmapButton, DrawsOnlyOnceItHasAllItsBitmaps) {
    CXPButton button(nullptr);
    button.resize(46, 46);
    button.SetActiveBitmap(BitmapId::Muted);
    button.SetNormalBitmap(BitmapId::Sounding);
    button.SetState(true);
    // Two of the three bitmaps are set, so the button shows its plain face although its state is
    // on.
    EXPECT_EQ(ColorAt(button, 40, 40), kButtonFace);
    button.SetExtraBitmap(BitmapId::Muted);
    EXPECT_EQ(ColorAt(button, 40, 40), Artwork(BitmapId::Muted).pixelColor(20, 20));
}

TEST(Statics, AGroupBoxLeavesAGapForItsTitleAndFontAttributesAddUp) {
    CSxGroupBox box(nullptr);
    box.resize(100, 50);
    EXPECT_EQ(ColorAt(box, 4, 7), kButtonShadow);
    EXPECT_EQ(ColorAt(box, 11, 7), kButtonFace);
    EXPECT_EQ(ColorAt(box, 50, 8), kButtonHighlight);

    CFontStatic label(nullptr);
    label.SetFontStyle(CFontStatic::Italic | CFontStatic::Right);
    // Adds bold to the italic set before, but replaces the alignment: right becomes centred.
    label.SetFontStyle(0x21);
    EXPECT_TRUE(label.font().italic() && label.font().bold());
    EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

}  // namespace
}  // namespace sonavel::test
