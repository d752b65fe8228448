/*
 * Pins the numbers behind a CFilter and its graph: the lookup tables, the conversions between
 * values and pixels, the index setters, the response curves, the stepwise sweep of a crossover,
 * and where handles sit and stop when dragged. The fixture first gives its program a graph
 * rectangle, since handles and drags are measured in its pixels, and then works through references
 * to that program's filters. GoogleTest builds a new fixture for each test, so no setting carries
 * over.
 */
#include <gmock/gmock.h>

#include <climits>

#include "model/Audio_Data.h"

namespace sonavel::test {
namespace {

using testing::Each;
using testing::ElementsAreArray;

TEST(Tables, HoldTheirKnownValues) {
    // One ratio can't generate this grid: neighbours such as 980.3 and 1013.4 differ by a factor
    // of 1.034, but the last step, up to 30000.0, is 1.067.
    const std::pair<int, double> grid[] = {{0, 10.0},     {1, 10.3},      {23, 21.5},     {69, 99.0},    {138, 980.3},
                                           {139, 1013.4}, {208, 10033.3}, {239, 28104.3}, {240, 30000.0}};
    for (const auto& [k, frequency] : grid) EXPECT_EQ(FreqGrid[k], frequency);
    const std::pair<int, double> fine[] = {{0, 28.852}, {1, 24.043}, {95, 1.414}, {134, 0.999}, {295, 0.404}};
    for (const auto& [i, q] : fine) EXPECT_EQ(QTableFine[i], q);

    // A Q beyond the table takes the nearest end: 30 gives index 0, and 0.3 gives 295 fine or 59
    // coarse. One coarse step spans about five fine ones, so 95 becomes 19 and 134 becomes 27.
    const std::tuple<double, int, int> indexes[] = {{30, 0, 0},       {1.414, 95, 19},  {1.0, 134, 27},
                                                    {0.707, 185, 37}, {0.404, 295, 59}, {0.3, 295, 59}};
    for (const auto& [q, fineIndex, coarseIndex] : indexes) {
        EXPECT_EQ(QToIndexFine(q), fineIndex);
        EXPECT_EQ(QToIndexCoarse(q), coarseIndex);
    }
}

TEST(Tables, ConvertBetweenValuesAndPixels) {
    // At 180 pixels a dB is 3 pixels, with +20 dB at 0. Values off the graph aren't clamped: 25 dB
    // gives -14, one off the exact -15.
    for (const auto& [db, y] : {std::pair{0, 60}, {20, 0}, {-40, 180}, {25, -14}}) EXPECT_EQ(DbToY(db, 180), y);
    for (const auto& [y, db] : {std::pair{2, 19}, {59, 0}, {61, 0}, {62, -1}}) EXPECT_EQ(YToDb(y, 180), db);
    for (const auto& [f, x] : {std::pair{10, 0}, {100, 172}, {1000, 345}}) EXPECT_EQ(FreqToX(f, 600), x);
    // Fractions are dropped, so 547.7 Hz becomes 547, and a pixel far outside saturates at
    // INT_MAX.
    for (const auto& [x, f] : {std::pair{1, 10}, {300, 547}, {600, 30000}, {9000, INT_MAX}}) {
        EXPECT_EQ(XToFreq(x, 600), f);
    }
}

class Filter : public testing::Test {
protected:
    Filter() { program.SetGraphRect({35, 10, 635, 250}); }

    CAudio_Data program;
    CFilter& graphic = program.GetInput(0).GetFilter(17);
    CFilter& band = program.GetOutput(0).GetFilter(0);
    CFilter& highPass = program.GetOutput(0).GetHPF();
    CFilter& lowPass = program.GetOutput(0).GetLPF();
};

TEST_F(Filter, EveryIndexComesBackAsItWasSet) {
    // An output band counts tenths of a dB from -30.0, which puts flat at 300; a graphic band is
    // flat at 150 and ends at 300, hence the remainder by 301.
    for (int i = 0; i <= 450; ++i) {
        band.SetGainIndex(i);
        EXPECT_EQ(band.GetGainIndex(), i);
        EXPECT_EQ(band.GetFlat(), i == 300);
        graphic.SetGainIndex(i % 301);
        EXPECT_EQ(graphic.GetGainIndex(), i % 301);
        EXPECT_EQ(graphic.GetFlat(), i % 301 == 150);
    }
    for (const auto& [scale, last] : {std::pair{ModelKind::Model4x8, 295}, {ModelKind::Model3x6, 59}}) {
        band.SetScale(scale);
        for (int i = 0; i <= last; ++i) {
            band.SetBWIndex(i);
            EXPECT_EQ(band.GetBWIndex(), i);
        }
        EXPECT_EQ(band.GetBWText() + " " + band.GetQText(), "3.00 0.404");
    }
}

TEST_F(Filter, AFlatBandShowsNothingButRemembersItsGain) {
    band.SetGainIndex(330);
    band.SetFlat(true);
    EXPECT_EQ(band.GetGainText(), "0.0");
    EXPECT_THAT(band.GetResponse(), Each(0.0));
    band.SetFlat(false);
    EXPECT_EQ(band.GetGainText(), "3.0");
}

TEST_F(Filter, SweepsByOctavesAndRepeatsTheLastStep) {
    // Each row starts from a sent frequency of 1000. A step covers at most an octave, and the
    // target goes out twice before the change flag drops.
    const std::pair<int, std::vector<int>> cases[] = {
        {5000, {2000, 4000, 5000, 5000}}, {100, {500, 250, 125, 100, 100}}, {500, {500, 500}}, {1999, {1999, 1999}}};
    for (const auto& [target, steps] : cases) {
        highPass.SetFreq(1000);
        highPass.EndSweep();
        highPass.SetFreq(target);
        std::vector<int> sent;
        while (highPass.GetChanged()) {
            highPass.StepSent(false);
            sent.push_back(highPass.GetSentFreq());
        }
        EXPECT_THAT(sent, ElementsAreArray(steps));
    }
}

TEST_F(Filter, CurvesHaveTheirKnownLevels) {
    using enum BandType;
    using enum Characteristic;
    // Points index FreqGrid, so 138 is 980.3 Hz, just below the 1000 Hz corner. Point 69, 99.0 Hz,
    // is a decade down and shows the order: about -40 dB for slope 0 is second order, -80 for
    // slope 2 fourth, and -160 for slope 3 eighth.
    const struct {
        BandType type;
        Characteristic characteristic;
        int slope, point;
        double level;
    } cases[] = {
        {Parametric, Butterworth, 0, 138, 5.995},
        {Parametric, Butterworth, 0, 240, 0.014},
        {LowShelf, Butterworth, 0, 0, 6.0},
        {LowShelf, Butterworth, 0, 138, 4.795},
        {HighShelf, Butterworth, 1, 0, 0.0},
        {HighShelf, Butterworth, 1, 240, 6.0},
        {HighPass, LinkwitzRiley, 0, 138, -6.20},
        {HighPass, LinkwitzRiley, 0, 69, -40.27},
        {HighPass, Butterworth, 2, 69, -80.36},
        {HighPass, LinkwitzRiley, 3, 69, -160.72},
        {HighPass, Bessel, 0, 139, -1.32},
        {LowPass, LinkwitzRiley, 0, 139, -6.14},
        {LowPass, Bessel, 0, 138, -2.89},
        {LowPass, Bessel, 3, 208, -117.18},
        // A third-order Butterworth is down by 10 log10(1 + (f / fc)^6).
        {HighPass, Butterworth, 1, 138, -3.28},
        {LowPass, Butterworth, 1, 138, -2.76},
    };
    band.SetFreq(1000);
    band.SetGainIndex(360);
    band.SetBWIndex(95);
    for (const auto& c : cases) {
        band.SetBandType(c.type);
        band.SetCharacteristic(c.characteristic);
        band.SetSlope(c.slope);
        EXPECT_NEAR(band.GetResponse()[c.point], c.level, 0.006) << "case " << &c - cases;
    }
    // Crossovers left at the ends of the range count as off, even at the grid point on their own
    // corner.
    EXPECT_THAT(highPass.GetResponse(), Each(0.0));
    EXPECT_THAT(lowPass.GetResponse(), Each(0.0));
}

TEST_F(Filter, AChannelCurveIsShiftedByItsGainAndOnlyAnOutputShowsItsCrossover) {
    for (const Side side : kSides) {
        CAudio_Channel& channel = program.GetChannel(side, 1);
        channel.GetHPF().SetCharacteristic(Characteristic::LinkwitzRiley);
        channel.GetHPF().SetFreq(1000);
        channel.SetGain(300);
    }
    // Gain 300 is 100 tenths below the neutral 400, so the curve drops 10 dB, or 40 pixels, from
    // 90 to 130. The output adds the crossover's -6.20 dB, another 25 pixels.
    EXPECT_EQ(program.GetInput(1).GetCurve()[138], (Point{378, 130}));
    EXPECT_EQ(program.GetOutput(1).GetCurve()[138], (Point{378, 155}));
}

TEST_F(Filter, HandlesSitOnTheirValues) {
    EXPECT_EQ(band.GetHandles().main.rect, (Rect{27, 82, 43, 98}));
    band.SetFreq(1000);
    band.SetGainIndex(200);
    band.SetBWIndex(95);
    // 1000 Hz is pixel 345 plus the left edge 35, and -10 dB is 90 + 40. The side handles are
    // centred on 328 and 432, the pixels of 500 and 2000 Hz.
    EXPECT_EQ(band.GetHandles().main.rect, (Rect{372, 122, 388, 138}));
    EXPECT_EQ(band.GetHandles().left.rect, (Rect{324, 116, 332, 124}));
    EXPECT_EQ(band.GetHandles().right.rect, (Rect{428, 116, 436, 124}));
    EXPECT_EQ(highPass.GetHandles().main.rect, (Rect{27, 70, 43, 86}));
    // The conversion puts 28000 Hz at pixel 594 of 600, yet the handle is centred on the right
    // edge, 635.
    lowPass.SetFreq(28000);
    EXPECT_EQ(lowPass.GetHandles().main.rect, (Rect{627, 94, 643, 110}));
}

TEST_F(Filter, BandDragsStopAtTheLimits) {
    EXPECT_TRUE(graphic.DragGain({0, -500}));
    EXPECT_EQ(graphic.GetGainIndex(), 300);
    EXPECT_TRUE(graphic.DragGain({0, 900}));
    EXPECT_EQ(graphic.GetGainIndex(), 0);
    graphic.StepSent(false);
    // The result tells whether the gain moved, not whether a block is due: a drag against the
    // limit returns false and still raises the flag.
    EXPECT_FALSE(graphic.DragGain({0, 800}));
    EXPECT_TRUE(graphic.GetChanged());

    band.DragBand({9000, -500});
    EXPECT_EQ(band.GetFreqText() + " " + band.GetGainText(), "30000 15.0");
    band.SetBandType(BandType::LowShelf);
    band.DragBand({9000, 900});
    EXPECT_EQ(band.GetFreqText() + " " + band.GetGainText(), "20000 -30.0");
    band.DragBand({335, 90});
    EXPECT_TRUE(band.GetFlat());
}

TEST_F(Filter, DraggingABypassedBandToItsOwnGainIsAChange) {
    // 66 is 24 pixels above the 0 dB line, so +6.0 dB.
    band.DragBand({335, 66});
    band.SetFlat(true);
    band.StepSent(false);
    EXPECT_TRUE(band.DragBand({335, 66}));
    EXPECT_TRUE(band.GetChanged());
}

TEST_F(Filter, BandwidthDragsStopAtTheLimitsHoweverFarThePointerGoes) {
    band.SetFreq(1000);
    // Columns are left handle, pointer x and index. 328 is where index 95 puts the handle, but it
    // reads back as 498 Hz, slightly over an octave from 1000, hence 96. A pointer past the band's
    // centre gives the narrowest, 0.
    const std::tuple<bool, int, int> cases[] = {{true, 328, 96},  {true, 500, 0},      {true, -30000, 295},
                                                {true, 30000, 0}, {false, 30000, 295}, {false, -30000, 0}};
    for (const auto& [left, x, index] : cases) {
        band.GetHandles().left.grabbed = left;
        band.GetHandles().right.grabbed = !left;
        band.DragBW({x, 0});
        EXPECT_EQ(band.GetBWIndex(), index) << x;
    }
}

TEST_F(Filter, CrossoversStopAtEachOther) {
    // The second argument is the other crossover's frequency: a ceiling for the high-pass and a
    // floor for the low-pass.
    EXPECT_TRUE(highPass.DragCrossover({600, 0}, 2000));
    EXPECT_EQ(highPass.GetFreq(), 2000);
    EXPECT_TRUE(lowPass.DragCrossover({-50, 0}, 2000));
    EXPECT_EQ(lowPass.GetFreq(), 2000);
    EXPECT_TRUE(highPass.DragCrossover({-50, 0}, 2000));
    EXPECT_EQ(highPass.GetFreq(), 10);
}

}  // namespace
}  // namespace sonavel::test
