/*
 * Drives the graph with a simulated pointer and checks its pixels, the program data and the
 * messages to its window. The graph and the tests share one program: a test changes it and sees
 * the change drawn, or drags a handle and finds the new value in it. A drag changes the data at
 * once but is reported on a clock tick, so a test must advance the clock before it looks for
 * messages.
 */
#include <gmock/gmock.h>

#include "controls/CFStatic.h"
#include "support/Mailbox.h"
#include "support/Operator.h"
#include "support/StandIns.h"

namespace sonavel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The plot is 600 by 240 at (35, 10): 0 dB is y 90, a decibel is 4 pixels, and 1 kHz is x 380.
class Graph : public testing::Test {
protected:
    Graph() {
        window.resize(700, 300);
        graph.resize(645, 270);
        graph.SetData(program);
        graph.Layout();
        graph.SetNotifyWindow(&window);
        band.SetFreq(1000);
        band.SetBWIndex(95);
        graph.SelectOutput(1);
        Activate(window);
    }

    // Looks at the weakest of the three colour parts. The grey of the grid reaches 149 and the
    // coloured curves less, so that just near-white pixels, such as those of a handle, pass 210.
    bool HasWhiteIn(const QRect& area) {
        const QImage image = graph.grab(area).toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                if (std::min({color.red(), color.green(), color.blue()}) > 210) return true;
            }
        }
        return false;
    }

    ManualClock clock;
    CAudio_Data program;
    // These two refer into `program` and must be declared after it.
    CAudio_OutData& output = program.GetOutput(1);
    CFilter& band = output.GetFilter(2);
    Mailbox window;
    // Declared after `window`, its parent, and so destroyed before it. The other way round, the
    // parent would try to delete a member as its child.
    CCFStatic graph{&window};
};

TEST_F(Graph, TheOverviewShowsVisibleChannelsAndAnEditorItsOwnOnTop) {
    // 320 is 8 dB below 0 dB at 400, and 8 * 4 pixels below y 90 is y 122.
    program.GetInput(0).SetGain(320);
    EXPECT_EQ(ColorAt(graph, 100, 122), QColor(255, 0, 0));
    EXPECT_EQ(ColorAt(graph, 100, 90), QColor(255, 128, 64));
    EXPECT_EQ(ColorAt(graph, 100, 30), QColor(149, 149, 149));
    EXPECT_EQ(ColorAt(graph, 380, 20), QColor(149, 149, 149));
    program.GetInput(0).SetVisible(false);
    EXPECT_EQ(ColorAt(graph, 100, 122), Qt::black);

    graph.SelectInput(2);
    graph.SetMode(GraphMode::InputEq);
    EXPECT_EQ(ColorAt(graph, 100, 90), QColor(0, 255, 0));
    for (const GraphMode mode : {GraphMode::OutputEq, GraphMode::Crossover}) {
        graph.SetMode(mode);
        EXPECT_EQ(ColorAt(graph, 100, 90), QColor(255, 0, 255));
    }
    // The areas around the two crossover handles, at the left and right ends of the plot.
    EXPECT_TRUE(HasWhiteIn({36, 70, 7, 16}));
    EXPECT_TRUE(HasWhiteIn({627, 94, 7, 16}));
}

TEST_F(Graph, NothingEntersTheLabelMargin) {
    // Blanks the plot itself, so that two images differ only if something was drawn outside it.
    const auto margin = [&] {
        QImage image = graph.grab().toImage();
        for (int y = 10; y < 250; ++y) {
            for (int x = 35; x < 635; ++x) image.setPixel(x, y, 0);
        }
        return image;
    };
    const QImage bare = margin();
    output.SetGain(550);
    output.GetFilter(0).SetGainIndex(450);
    output.GetLPF().SetFreq(500);
    // The settings above push the curves far up and down, and the pointer rests near the plot's
    // left edge, in each mode in turn.
    for (const int mode : {0, 1, 2, 3}) {
        graph.SetMode(GraphMode{mode});
        MoveTo(graph, {38, 30});
        EXPECT_TRUE(margin() == bare) << mode;
    }
}

TEST_F(Graph, ADragIsReportedOnTheNextTickAndOnlyOnce) {
    graph.SetMode(GraphMode::OutputEq);
    MoveTo(graph, {383, 92});
    EXPECT_EQ(graph.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ColorAt(graph, 324, 96), QColor(255, 0, 255)) << "the left bandwidth handle";
    // Grabs the handle 3 pixels right of and 2 below its centre. That offset is kept: from y 92 to
    // 68 is 24 pixels, or 6.0 dB, where 90 to 68 would give 5.5.
    Press(graph, {383, 92});
    MoveTo(graph, {350, 80});
    MoveTo(graph, {338, 68});
    Release(graph, {338, 68});
    EXPECT_EQ(band.GetFreqText() + " " + band.GetGainText(), "547 6.0");
    EXPECT_THAT(window.messages, IsEmpty());
    clock.Advance(900ms);
    EXPECT_THAT(window.messages, ElementsAre(Message{WM_GRAPH_EDITED, 2, 2}));
}

TEST_F(Graph, NoGrabOutlivesTheButtonOrTheMode) {
    graph.SetMode(GraphMode::OutputEq);
    MoveTo(graph, {380, 90});
    // The bandwidth handle starts 52 pixels from the centre. Pulled to 104 pixels, it doubles the
    // bandwidth from 1.00 to 2.00.
    Drag(graph, {432, 100}, {484, 100});
    EXPECT_EQ(band.GetBWText(), "2.00");

    Drag(graph, {484, 100}, {380, 90});
    // An empty spot. The press takes hold of nothing, so the move after it must not change the
    // band.
    Press(graph, {600, 200});
    MoveTo(graph, {550, 200});
    Release(graph, {550, 200});
    EXPECT_EQ(band.GetBWText(), "2.00");

    MoveTo(graph, {380, 90});
    Press(graph, {380, 90});
    // Setting a mode drops the grab even if the mode stays the same. Otherwise the move to y 50
    // would raise the band by 10 dB.
    graph.SetMode(GraphMode::OutputEq);
    for (const int y : {90, 50}) MoveTo(graph, {380, y});
    Release(graph, {380, 50});
    EXPECT_TRUE(band.GetFlat());
}

TEST_F(Graph, AShelfHasNoBandwidthToDrag) {
    band.SetBandType(BandType::HighShelf);
    graph.SetMode(GraphMode::OutputEq);
    MoveTo(graph, {380, 90});
    Drag(graph, {432, 100}, {484, 100});
    EXPECT_EQ(band.GetBWText(), "1.00");
}

TEST_F(Graph, CrossoversDragInOrderHoweverFarThePointerGoes) {
    graph.SetMode(GraphMode::Crossover);
    Drag(graph, {630, 100}, {330, 100});
    clock.Advance(300ms);
    // The high-pass stops at the low-pass, 547 Hz, however far the pointer goes. The clock is
    // advanced between the drags so that each is reported by itself.
    Drag(graph, {38, 78}, {30000, 78});
    clock.Advance(300ms);
    EXPECT_EQ(output.GetLPF().GetFreq(), 547);
    EXPECT_EQ(output.GetHPF().GetFreq(), 547);
    EXPECT_THAT(window.messages, ElementsAre(Message{WM_GRAPH_EDITED, 7, 3}, Message{WM_GRAPH_EDITED, 6, 3}));
}

TEST_F(Graph, TheSmallModelsOfferTwoGraphicBandsFewer) {
    const QPoint topBand{604, 90};
    const CFilter& top = program.GetInput(0).GetFilter(30);
    graph.SetMode(GraphMode::InputEq);
    // 40 pixels down are -10 dB. The move to x 0 has no effect, as a graphic band keeps its
    // frequency.
    Drag(graph, topBand, {0, 130});
    EXPECT_EQ(top.GetGainText(), "-10.0");
    EXPECT_TRUE(HasWhiteIn({596, 122, 16, 7}));

    program.SetModel(ModelKind::Model3x6);
    graph.SetMode(GraphMode::InputEq);
    // On the smaller model the band has no handle, so the same drag backwards finds nothing to
    // take hold of and the gain stays.
    Drag(graph, {604, 130}, topBand);
    EXPECT_EQ(top.GetGainText(), "-10.0");
    EXPECT_FALSE(HasWhiteIn({596, 122, 16, 7}));
}

}  // namespace
}  // namespace sonavel::test
