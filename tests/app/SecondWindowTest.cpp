// Two windows on one document.

#include <QEvent>

#include "support/Workbench.h"

namespace sonavel::test {
namespace {

// Adds a second window on the same document to the road fixture. Level 3 on the first output
// lights six lamps, which is the 6 that Linked expects.
class TwoWindows : public OnEachRoad {
protected:
    TwoWindows() { unit.levels = {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}; }

    /// Gives `view` a second window, which becomes `view`, and puts both on the screen.
    void Split() {
        first = view;
        Command(ID_WINDOW_NEW);
        Command(ID_WINDOW_TILE);
        second = view;
    }

    // Brings the main frame to the front first, because an editor may be the active top-level
    // window, and keeps `view` in step with the active child.
    void TurnTo(CDeviceView* window) {
        Activate(*frame);
        frame->Activate(*window);
        view = window;
    }

    // Closes one window, not the document. The window is activated first because the close goes to
    // whichever child frame is active.
    void Close(CDeviceView* window) {
        TurnTo(window);
        frame->GetActiveFrame()->close();
        Settle();
    }

    /// All that a window says about its link.
    std::string Status(const CDeviceView& window) {
        const ModelTraits& traits = window.GetTraits();
        std::string status = TextOf(window, road.connect) + "|" + TextOf(window, road.idDisplay) + "|" +
                             TextOf(window, traits.linkDisplayId) + "|" +
                             TextOf(window, road.tcp ? 1811 : traits.portDisplayId) + "|" +
                             std::to_string(Find<CSLamp>(window, road.outMeter).GetLit().count());
        // Samples the lamp twice, six ticks apart: differing shades mean blinking, and green is
        // judged by the first sample alone. Each call therefore moves the link on by twelve ticks.
        std::array<QColor, 2> shades;
        for (QColor& shade : shades) {
            Tick(6);
            shade = ColorAt(Find(window, road.led), 9, 9);
        }
        return status + (shades[0] != shades[1] ? "|blinking" : "") + (shades[0].green() > 0 ? "|green" : "");
    }

    // Builds the text that Status must return for a live link to the given id. The TCP and serial
    // forms differ in wording, in showing an address or a port name, and in the lamp's colour.
    std::string Linked(int id) const {
        const std::string device = std::to_string(id) + "|";
        if (road.tcp) return "UnNetWork|" + device + "Link|" + tcp.GetAddress().toStdString() + "|6|blinking";
        return "UnConnect|" + device + "Link/Unlink|" + pty.GetPortName() + "|6|blinking|green";
    }

    // ExpectAgreement runs first, then each window is compared with the unit by itself, so a stale
    // strip is caught even in the inactive window.
    void ExpectBothAgree() {
        ExpectAgreement();
        for (const CDeviceView* window : {first, second}) EXPECT_THAT(Differences(*window, unit), IsEmpty());
    }

    CCFStatic& GraphOf(const CDeviceView* window) const { return Find<CCFStatic>(*window, road.graph); }

    CDeviceView* first = nullptr;
    CDeviceView* second = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, TwoWindows, testing::Values(kTcp4x8, kSerial3x6), RoadName);

// Counts paint events on one widget. The filter returns false so that the widget still paints, and
// Take resets the count as it reads it.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Take() { return std::exchange(m_count, 0); }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        m_count += event->type() == QEvent::Paint;
        return false;
    }

    int m_count = 0;
};

// One editor serves both windows, and its graph mode moves with it: opening it from the second
// window puts the first window's graph back to Overview.
TEST_P(TwoWindows, ShareAnEditorWhichWorksWithTheGraphOfTheLastToOpenIt) {
    Start(GetParam());
    QWidget& editor = Editor(road.outEq, "EQ>>OUT1");
    Split();
    Click(*second, road.outEq);
    ASSERT_THAT(OpenEditors(), ElementsAre(&editor));
    EXPECT_EQ(GraphOf(first).GetMode(), GraphMode::Overview);
    EXPECT_EQ(GraphOf(second).GetMode(), GraphMode::OutputEq);

    const Point handle = Program().GetOutput(0).GetFilter(1).GetHandles().main.rect.Centre();
    // Drags far below the graph to push the value to its end. The press on 1259 from the other
    // window must then continue from that value, which shows as -29.9.
    Drag(GraphOf(second), {handle.x, handle.y}, {handle.x, 2000});
    TurnTo(first);
    Click(*first, road.outEq);
    Drag(Find(editor, 1259), {5, 2}, {5, 2});
    EXPECT_EQ(TextOf(editor, 1253), "-29.9");
    ExpectBothAgree();
}

TEST_P(TwoWindows, StripsAndGraphFollowAChangeMadeAnywhere) {
    Start(GetParam());
    Split();
    QWidget& editor = Editor(road.outEq, "EQ>>OUT1");
    // This position is worked out once and holds only until a handle moves, so the graph drag is
    // the first change in the list.
    const Point handle = Program().GetOutput(0).GetFilter(1).GetHandles().main.rect.Centre();
    const std::function<void()> changes[] = {
        [&] {
            Drag(GraphOf(second), {handle.x, handle.y}, {handle.x, handle.y + 20});
        },
        [&] { Enter(editor, 1253, "-8"); },
        [&] { Enter(*second, road.outGain, "-20"); },
        [&] { Click(*second, road.outShow); },
    };
    PaintCounter paints(GraphOf(first));
    for (const auto& change : changes) {
        Tick(3);
        // Throws away paints left from the previous round, so that the count after the change
        // belongs to that change.
        paints.Take();
        change();
        Tick(3);
        // The pointer difference is the index of the change, which names the failing case in the
        // output.
        EXPECT_GT(paints.Take(), 0) << &change - changes;
    }
    EXPECT_EQ(TextOf(*first, road.outShow), "Hide");

    Click(*second, road.inMute);
    Click(*first, road.outPolarity);
    ExpectBothAgree();
    InDialog(road.boxName, [](QDialog& dialog) { Enter(dialog, 1151, "Desk"); });
    ExpectBothAgree();
    InDialog(road.copy, [](QDialog& dialog) { Click(dialog, 1); });
    ExpectBothAgree();
    // The rest concerns a control that is tried on model 1 alone.
    if (road.model != 1) return;
    Click(Editor(road.inCurve, "CH A"), 1322);
    EXPECT_EQ(TextOf(*first, 1583), "Digital");
    EXPECT_THAT(Writes(), ElementsAre("0 3.1.0: 01 01 01 01 01 01 01 01"));
}

// The editor is opened from the second window and the link command given in the first. Connecting
// must close it all the same, and a recall must reload it in place.
TEST_P(TwoWindows, AConnectClosesAndARecallReloadsTheEditorsOfEither) {
    Open(GetParam());
    Split();
    Editor(road.outCurve + 2, "Out3");
    TurnTo(first);
    Connect();
    EXPECT_THAT(OpenEditors(), IsEmpty());

    TurnTo(second);
    QWidget& editor = Editor(road.outCurve + 2, "Out3");
    TurnTo(first);
    view->RecallProgram(7);
    // The simulated unit's program 7 carries 107 here, so the text shows that the open editor took
    // the recalled values.
    EXPECT_EQ(TextOf(editor, 1100), "107");
    ExpectBothAgree();
}

TEST_P(TwoWindows, BothShowTheLinkAndEitherButtonDoesWhatItSays) {
    Start(GetParam());
    Tick();
    Split();
    EXPECT_EQ(Status(*second), Linked(1));

    Click(*second, road.connect);
    Tick(6);
    EXPECT_FALSE(first->IsConnected());
    EXPECT_THAT(Status(*first), testing::StartsWith(road.tcp ? "NetWork|1|Unlink" : "Connection|1"));
    EXPECT_EQ(Status(*first), Status(*second));

    // A connect loads program 0, so copying program 9 there gives the loaded program the name
    // Venue 9, which the captions must pick up.
    unit.programs[0] = unit.programs[9];
    Connect();
    InDialog(road.device, [](QDialog& dialog) {
        Choose(dialog, 1084, "7");
        Click(dialog, 1);
    });
    Writes();
    for (const CDeviceView* window : {first, second}) EXPECT_EQ(Status(*window), Linked(7));
    for (const CChildFrame* child : frame->GetFrames()) {
        // Compares two booleans, so it also checks that the start page does not take on the
        // program's name.
        EXPECT_EQ(child->GetCaption().endsWith("Venue 9"), child->GetViewClass() != ViewClass::StartPage);
    }

    TurnTo(first);
    Click(*first, road.connect);
    // The unit was given id 7 in the dialog, so it has to be addressed by that id from here on.
    Connect(7);
    ExpectBothAgree();
}

// Two units of the same model share the line. The window links to id 1 first, then the dialog
// switches it to `unit`, which has id 9.
TEST_P(TwoWindows, BothShowTheUnitThatEitherSwitchedTo) {
    SimulatedUnit previous(GetParam().model, 1);
    unit.id = 9;
    Open(GetParam());
    Line().units.push_back(&previous);
    Connect();
    Split();
    Line().PauseAfter(47, Repeat::BeforeNextRequest);
    InDialog(road.device, [](QDialog& dialog) {
        Click(dialog, 2413);
        Choose(dialog, 1085, "9");
        Click(dialog, 1);
    });
    ExpectBothAgree();
    // One 9 from each window, not the number 99.
    EXPECT_EQ(TextOf(*first, road.idDisplay) + TextOf(*second, road.idDisplay), "99");
}

// Each editor is opened from a different window, so whichever window closes first, one editor
// loses its opener and must carry on with the window that stays.
TEST_P(TwoWindows, LinkAndEditorsStayUntilTheLastWindowCloses) {
    for (const bool firstGoes : {true, false}) {
        Start(GetParam());
        QWidget& crossover = Editor(road.outCurve + 2, "Out3");
        Split();
        QWidget& equalizer = Editor(road.outEq, "EQ>>OUT1");
        // A guarded pointer turns null once the window is destroyed, which the check after Close
        // relies on.
        const QPointer<CDeviceView> leaving = firstGoes ? first : second;
        CDeviceView* staying = firstGoes ? second : first;
        Close(leaving);
        ASSERT_FALSE(leaving);
        ASSERT_EQ(OpenEditors().size(), 2U);

        TurnTo(staying);
        Tick();
        EXPECT_EQ(Status(*staying), Linked(1));
        Click(*staying, road.inMute);
        Enter(crossover, 1100, firstGoes ? "200" : "300");
        // Typing in an editor brings its own curve to the remaining graph, so the mode switches
        // with each of the two entries.
        EXPECT_EQ(Graph().GetMode(), GraphMode::Crossover);
        Enter(equalizer, 1253, firstGoes ? "-2" : "-3");
        EXPECT_EQ(Graph().GetMode(), GraphMode::OutputEq);
        ExpectAgreement();

        Close(staying);
        EXPECT_THAT(OpenEditors(), IsEmpty());
        // The hang-up reaches the server outside the test clock, so it is waited for.
        EXPECT_TRUE(WaitUntil([&] { return !tcp.HasPeer(); }));
    }
}

}  // namespace
}  // namespace sonavel::test
