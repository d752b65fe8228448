/*
 * Drives the editor windows as an operator would, by typing, dragging, clicking and pressing keys,
 * and checks three results together: the text in the controls, the state of the program, and the
 * bytes sent to the unit. Tests on EachModel run once per connection and model, while those on
 * Editors choose their own. Control ids stand as plain numbers and the expected writes as hex text
 * with the low byte first. Writes() hands over what was sent since it was last called, so the
 * order of edits and checks matters within a test.
 */
#include <QScreen>
#include <QTest>

#include "controls/KbutsliderCtrl.h"
#include "platform/Files.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

// A point on the upper half of a spin control; dragging from it to itself is a press and release
// without movement.
constexpr QPoint kSpinUp{5, 2};

// The drag ends above the control, so the fader stops at its upper end whatever its height or
// range.
void PushToTop(const QWidget& editor, int fader) {
    Drag(Find(editor, fader), {12, 60}, {12, -50});
}

void PullToBottom(const QWidget& editor, int fader) {
    Drag(Find(editor, fader), {12, 60}, {12, 400});
}

// Joins the texts with a bar between them, so one comparison covers several fields. The list must
// not be empty, because the last bar is removed unconditionally.
std::string Texts(const QWidget& editor, std::initializer_list<int> ids) {
    std::string texts;
    for (const int id : ids) texts += TextOf(editor, id) + '|';
    texts.pop_back();
    return texts;
}

bool IsChecked(const QWidget& editor, int id) {
    return Find<QAbstractButton>(editor, id).isChecked();
}

QPoint HandleOf(const CFilter& filter) {
    const Point centre = filter.GetHandles().main.rect.Centre();
    return {centre.x, centre.y};
}

using EachModel = OnEachRoad;
using Editors = Workbench;
INSTANTIATE_TEST_SUITE_P(, EachModel, testing::Values(kTcp4x8, kSerial3x6, kSerial2x4), RoadName);

// An entered delay snaps to a step the model can hold, so 10 becomes 9.9944 on the fine scale.
// Spinning up then sends the next index, 0x03C2 = 962, or 0x01DD = 477 on the coarse scale. The
// top of the output fader sends the last index of each range: 0xCCF9 = 52473 and 0x05B9 = 1465.
TEST_P(EachModel, TheDelayShowsFourWaysAndEachEditsIt) {
    Start(GetParam());
    const bool fine = road.model == 1;
    QWidget& editor = Editor(road.inCurve + 1, "CH B");
    Enter(editor, 1313, "10");
    EXPECT_EQ(Texts(editor, {1313, 1314, 1315}), fine ? "9.9944|3.4281|11.2441" : "10.0|3.4|11.3");
    Drag(Find(editor, 1615), kSpinUp, kSpinUp);
    EXPECT_THAT(Writes(), ElementsAre(fine ? "0 1.1.8: 01 00 38 04 C2 03 00 00" : "0 1.1.8: 01 00 38 04 DD 01 00 00"));

    QWidget& output = Editor(road.outCurve, "Out1");
    PushToTop(output, 1111);
    EXPECT_EQ(TextOf(output, 2160), fine ? "1000" : "999.0");
    EXPECT_THAT(Writes(), ElementsAre(fine ? "0 2.0.6: 01 00 42 04 F9 CC 01 00" : "0 2.0.6: 01 00 42 04 B9 05 01 00"));
}

TEST_P(EachModel, OnlyTheGroupsThatTheModelHasAreInTheWindowAndItIsOnTheScreen) {
    Open(GetParam());
    QWidget& input = Editor(road.inCurve, "CH A");
    QWidget& output = Editor(road.outCurve, "Out1");
    for (const int id : {1316, 1322}) EXPECT_EQ(Find(input, id).isVisible(), road.model == 1);
    for (const int id : {1135, 1339, 2607}) EXPECT_EQ(Find(output, id).isVisible(), road.model == 1);
    EXPECT_EQ(Find(output, 2606).isVisible(), road.model != 3);
    EXPECT_TRUE(Find(output, 1131).isVisible());
    for (const QWidget* editor : {&input, &output, &Editor(road.inEq, "GEQ>>CHA"), &Editor(road.outEq, "EQ>>OUT1")}) {
        // Direct children only, because geometry() is relative to the parent and can be compared
        // with the editor's own rectangle just for those.
        for (const QWidget* control : editor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(control->isHidden() || editor->rect().contains(control->geometry())) << ControlId(*control);
        }
        EXPECT_LE(editor->geometry().bottom(), editor->screen()->geometry().bottom());
    }
}

// A gain travels as 600 plus ten times its decibels: 3 gives 0x0276 = 630, 15 gives 750 and -6
// gives 540. A record carries four bands, so band 5, counted from zero, is the second word of
// record 1, and its field is 3050 + 5.
TEST_P(EachModel, TheGraphicEqualizerFollowsFieldFaderAndGraph) {
    Start(GetParam());
    QWidget& editor = Editor(road.inEq + 1, "GEQ>>CHB");
    Enter(editor, 3067, "3");
    // The slider position counts from the top: 3.0 lies 120 tenths below the upper limit of 15.0.
    EXPECT_EQ(Find<CBitmapSlider>(editor, 1943).GetPos(), 120);
    PushToTop(editor, 1956);
    EXPECT_EQ(TextOf(editor, 3080), "15.0");
    EXPECT_THAT(Writes(), ElementsAre("0 1.1.4: 58 02 76 02 58 02 58 02", "0 1.1.7: 58 02 58 02 EE 02 58 02"));

    const QPoint handle = HandleOf(Program().GetInput(1).GetFilter(5));
    Drag(Graph(), handle, handle + QPoint(0, 24));
    // Moving over the neighbouring handle after the drag has ended must not edit that band; the
    // single write below shows it.
    MoveTo(Graph(), HandleOf(Program().GetInput(1).GetFilter(6)));
    EXPECT_THAT(Writes(), ElementsAre("0 1.1.1: 58 02 1C 02 58 02 58 02"));
    EXPECT_EQ(TextOf(editor, 3055), "-6.0");
}

TEST_P(EachModel, ACrossoverJumpSweepsAndTheHighPassNeverPassesTheLowPass) {
    Start(GetParam());
    QWidget& editor = Editor(road.outCurve + 2, "Out3");
    PushToTop(editor, 1121);
    EXPECT_EQ(TextOf(editor, 1100), "500");
    // The first word is the high pass, which passes through 200 and 400 on its way instead of
    // jumping, and stops at the 500 of the low pass in the second word.
    EXPECT_THAT(Writes(), ElementsAre("0 2.2.7: C8 00 00 02 F4 01 00 02", "0 2.2.7: 90 01 00 02 F4 01 00 02",
                                      "0 2.2.7: F4 01 00 02 F4 01 00 02", "0 2.2.7: F4 01 00 02 F4 01 00 02"));
    // The limit holds from the other side as well: a low pass of 80 is pulled up to the high pass
    // at 500.
    Enter(editor, 1115, "80");
    EXPECT_EQ(TextOf(editor, 1115), "500");
    PullToBottom(editor, 1122);
    Enter(editor, 1100, "9000");
    EXPECT_EQ(Texts(editor, {1100, 1115}), "500|500");
    // Discards the writes made so far, so the check for silence below covers just the next two
    // actions.
    Writes();

    QTest::keyClick(&Find(editor, 1121), Qt::Key_Up);
    Click(editor, 1617);
    EXPECT_FALSE(Find<CStateButton>(editor, 1617).GetState());
    EXPECT_THAT(Writes(), IsEmpty());
    Click(editor, 1624);
    PushToTop(editor, 1625);
    EXPECT_TRUE(Find<CStateButton>(editor, 1623).GetState());
    EXPECT_EQ(TextOf(editor, 1621), "48");
    // The last byte goes from 02 to 03, the slope index that is shown as 48.
    EXPECT_THAT(Writes(), ElementsAre("0 2.2.7: F4 01 00 02 F4 01 01 03"));

    Drag(Graph(), HandleOf(Program().GetOutput(2).GetLPF()), {2000, 100});
    Editor(road.inEq, "GEQ>>CHA");
    EXPECT_EQ(TextOf(editor, 1115), "30000");
}

// The source is a bit mask, and Out2 starts with bit 1 alone. The 4x8 lets that bit be cleared, so
// a click on the first source then gives 1. The other models refuse to clear the last bit and send
// nothing, so the same click gives 3.
TEST_P(EachModel, OnlyThe4x8LetsAnOutputGoWithoutASource) {
    Start(GetParam());
    QWidget& editor = Editor(road.outCurve + 1, "Out2");
    Click(editor, 2605);
    EXPECT_EQ(TextOf(editor, 2605), road.model == 1 ? "OFF" : "ON");
    EXPECT_EQ(Writes().size(), road.model == 1 ? 1U : 0U);
    Click(editor, 2604);
    EXPECT_THAT(Writes(),
                ElementsAre(road.model == 1 ? "0 2.1.6: 01 00 33 04 00 00 01 00" : "0 2.1.6: 01 00 33 04 00 00 03 00"));
}

TEST_P(EachModel, AParametricBandFollowsFieldsKnobsAndGraph) {
    Start(GetParam());
    QWidget& editor = Editor(road.outEq, "EQ>>OUT1");
    Enter(editor, 2312, "1000");
    Enter(editor, 2392, "1.414");
    // The drag ends at 90 degrees, 205 of the knob's 230 into its turn. 205 / 230 * 450 is 401
    // tenths, and from a lowest gain of -30.0 that makes 10.1.
    Drag(Find(editor, 2682), {21, 3}, {40, 21});
    EXPECT_EQ(Texts(editor, {1248, 1254, 2612}), "1.00|10.1|On");
    EXPECT_EQ(Find<CKbutsliderCtrl>(editor, 2662).GetPos(), 138);
    // The same Q sits at position 95 of the fine scale and 19 of the coarse one, yet the unit is
    // sent 0x5F = 95 by each model.
    EXPECT_EQ(Find<CKbutsliderCtrl>(editor, 2672).GetPos(), road.model == 1 ? 95 : 19);
    EXPECT_THAT(Writes(), ElementsAre("0 2.0.2: E8 03 BD 02 5F 00 00 00"));

    Drag(Find(editor, 2332), kSpinUp, kSpinUp);
    Drag(Find(editor, 2662), {3, 21}, {21, 3});
    // The knob pointing straight up is step 120 of 240, which is 547 Hz. The spin moved the Q by
    // one step of the model's own scale, hence the different widths.
    EXPECT_EQ(Texts(editor, {2312, 1248}), road.model == 1 ? "547|1.01" : "547|1.05");

    Drag(Graph(), HandleOf(Program().GetOutput(0).GetFilter(2)), {2000, 2000});
    Tick(3);
    EXPECT_EQ(Texts(editor, {2312, 1254}), "30000|-30.0");
}

// While a band is switched off its field shows 0.0 and the unit gets 600, the value for no gain,
// but the 4 typed meanwhile is kept and returns with the switch. A high shelf accepts 25000, so
// changing to a low shelf has to pull the frequency down to 20000, and 22000 typed later is cut
// the same way.
TEST_P(EachModel, TheFlatSwitchKeepsTheGainAndALowShelfStopsAt20kHz) {
    Start(GetParam());
    QWidget& editor = Editor(road.outEq, "EQ>>OUT1");
    Click(editor, 2610);
    EXPECT_EQ(TextOf(editor, 2610), "OFF");
    Click(editor, 2611);
    Enter(editor, 1253, "4");
    EXPECT_EQ(Texts(editor, {2611, 1253}), "OFF|0.0");
    EXPECT_THAT(Writes(), ElementsAre("0 2.0.1: C8 00 58 02 2D 00 00 00"));
    Click(editor, 2611);
    EXPECT_EQ(Texts(editor, {2611, 1253}), "On|4.0");

    Choose(editor, 1223, "Hi_Shf");
    Enter(editor, 2311, "25000");
    EXPECT_EQ(Texts(editor, {2311, 1241}), "25000|dB");
    // A shelf is set by its slope in dB, so the bandwidth gives up its place and the Q cannot be
    // edited.
    EXPECT_TRUE(Find(editor, 1247).isHidden() && !Find(editor, 2391).isEnabled());
    Choose(editor, 1223, "Lo_Shf");
    EXPECT_EQ(TextOf(editor, 2311), "20000");
    Enter(editor, 2311, "22000");
    Choose(editor, 1271, "12");
    EXPECT_THAT(Writes(), ElementsAre("0 2.0.1: 20 4E 80 02 2D 00 01 01"));
    Choose(editor, 1223, "PEQ");
    EXPECT_TRUE(Find(editor, 1247).isVisible() && Find(editor, 1271).isHidden());
}

TEST_F(Editors, TheGateAndTheInputSource) {
    Start(kTcp4x8);
    QWidget& other = Editor(2031, "CH B");
    QWidget& editor = Editor(2030, "CH A");
    PushToTop(editor, 1318);
    EXPECT_EQ(TextOf(editor, 1316), "10.0");
    Click(editor, 1319);
    EXPECT_FALSE(Find(editor, 1316).isEnabled() || Find(editor, 1318).isEnabled());
    Click(editor, 1322);
    QTest::keyClick(&Find(editor, 1322), Qt::Key_Up);
    // The input source is one setting for the whole unit, so it goes out once and the editor of
    // the other channel follows. The gate sends 0x82 = 130, which less 120 is the 10.0 shown.
    EXPECT_THAT(Writes(), ElementsAre("0 3.1.0: 01 01 01 01 01 01 01 01", "0 1.0.10: 82 01 00 00 00 00 00 00"));
    EXPECT_TRUE(IsChecked(other, 1322));
    EXPECT_EQ(TextOf(*view, 1583), "Digital");
}

TEST_F(Editors, TheCompressorEnablesWhatItsModeUses) {
    Start(kTcp4x8);
    QWidget& editor = Editor(2070, "Out1");
    // One digit per control in the order of the ids, 1 for enabled, so a mode's whole pattern is
    // compared at once.
    const auto enabled = [&] {
        std::string flags;
        for (const int id : {1126, 1127, 1131, 1135, 1629, 1342}) flags += Find(editor, id).isEnabled() ? '1' : '0';
        return flags;
    };
    EXPECT_EQ(enabled(), "111000");
    Enter(editor, 1126, "-10");
    Enter(editor, 1127, "0.9");
    // The release is a multiple of the attack, and the time in brackets is their product: 2 * 0.9
    // = 1.8 ms here, and 32 * 100 = 3200 ms further down.
    EXPECT_EQ(TextOf(editor, 1128), "2X (1.8ms)");
    PushToTop(editor, 1130);
    PushToTop(editor, 1131);
    EXPECT_EQ(TextOf(editor, 1128), "32X (3200ms)");

    Click(editor, 1339);
    EXPECT_EQ(enabled(), "111111");
    Enter(editor, 1135, "12");
    PushToTop(editor, 1629);
    Click(editor, 1342);
    EXPECT_EQ(enabled(), "100111");
    EXPECT_EQ(Texts(editor, {1127, 1128, 1628}), "16|16X (256ms)|1:maximum");
    EXPECT_THAT(Writes(), ElementsAre("0 2.0.8: C8 00 16 04 64 07 01 01"));

    Enter(editor, 1100, "63");
    // In this mode the attack is derived from the high-pass corner. Changing the corner updates
    // the field, but just the crossover record is sent.
    EXPECT_EQ(TextOf(editor, 1127), "8");
    EXPECT_THAT(Writes(), testing::Each(testing::StartsWith("0 2.0.7")));
    Click(editor, 1338);
    EXPECT_EQ(enabled(), "111000");
    EXPECT_TRUE(IsChecked(editor, 1341));
    // Leaving the mode brings back the attack and release set by hand, 0x6A = 106 and 05, in place
    // of the derived 0x16 and 04.
    EXPECT_THAT(Writes(), ElementsAre("0 2.0.8: C8 00 6A 05 64 07 00 00"));
}

TEST_F(Editors, ARecallReloadsThemQuietlyAndOnlyShowingAChannelCorrectsIt) {
    Put(unit.programs[7].outputs[0], 70, "00 01");
    Start(kTcp4x8);
    QWidget& output = Editor(2070, "Out1");
    QWidget& graphic = Editor(2021, "GEQ>>CHB");
    view->RecallProgram(7);
    // The open editors take over the recalled values without sending them, and the graph stays on
    // what it was showing.
    EXPECT_EQ(Texts(output, {1100, 1126}) + TextOf(graphic, 3063), "39|15.7-2.3");
    EXPECT_EQ(Graph().GetMode(), GraphMode::InputEq);
    EXPECT_THAT(Writes(), IsEmpty());

    // Asking for the editor again counts as showing the channel, and this is when the corrected
    // compressor record goes out.
    Editor(2070, "Out1");
    EXPECT_THAT(Writes(), ElementsAre("0 2.0.8: C9 01 00 00 14 00 00 00"));
}

// Values beyond a control's range may come from a file or a unit. They have to survive being
// displayed, focused and left, and saved and loaded again, because clamping them would alter data
// that nobody edited.
TEST_F(Editors, ValuesThatNoControlOffersAreShownTrulyAndLeftAlone) {
    Open(kTcp4x8);
    Program().GetInput(0).SetGateThreshold(255);
    Program().GetOutput(0).SetDelay(40000);
    Program().GetOutput(0).SetRatio(200);
    Program().GetOutput(0).SetClipLimit(255);
    Program().GetOutput(0).SetMode(9);
    QWidget& input = Editor(2030, "CH A");
    // The gate text is worked out past the end of its range, 255 - 120 = 135. A ratio of 200 has
    // no text, so it adds nothing to the joined string.
    EXPECT_EQ(TextOf(input, 1316) + TextOf(Editor(2070, "Out1"), 1628), "135.0");
    Activate(input);
    Click(input, 1316);
    Click(input, 1313);
    const QString path = folder.filePath("odd.dia31");
    PcAction(2408, path);
    const auto saved = ReadWholeFile(path);
    EXPECT_EQ(Program().GetInput(0).GetGateThreshold(), 255);

    Open(kSerial3x6);
    PcAction(2409, path);
    for (const int button : {road.inEq, road.inCurve, road.outEq, road.outCurve}) Click(*view, button);
    PcAction(2408, folder.filePath("again.dia36"));
    // Byte equality covers the other odd values as well, after a trip through a different model
    // with its editors opened.
    EXPECT_EQ(ReadWholeFile(folder.filePath("again.dia36")), saved);
}

TEST_F(Editors, TheGraphFollowsTheOperatorButNotAFocusThatIsHandedBack) {
    Open(kTcp4x8);
    QWidget& first = Editor(2020, "GEQ>>CHA");
    QWidget& second = Editor(2063, "EQ>>OUT4");
    EXPECT_EQ(&Editor(2063, "EQ>>OUT4"), &second);
    EXPECT_EQ(std::pair(Graph().GetMode(), Graph().GetOutputIndex()), std::pair(GraphMode::OutputEq, 3));
    Activate(first);
    EXPECT_EQ(Graph().GetMode(), GraphMode::InputEq);

    // Typed without leaving the field, so closing the window is what has to commit the 77.
    Type(Find(second, 2310), "77");
    second.close();
    // Stands for the focus that the closing window hands to the remaining editor; it must leave
    // the graph on the overview, whereas the click further down switches it.
    Activate(first);
    EXPECT_EQ(Graph().GetMode(), GraphMode::Overview);
    EXPECT_EQ(Program().GetOutput(3).GetFilter(0).GetFreq(), 77);
    QTest::keyClick(&first, Qt::Key_Escape);
    Click(first, 3050);
    EXPECT_EQ(Graph().GetMode(), GraphMode::InputEq);
    EXPECT_THAT(OpenEditors(), ElementsAre(&first));
}

TEST_F(Editors, APressThatWaitedBehindAMessageBoxDoesNotSetASpinRunning) {
    Open(kTcp4x8);
    QWidget& editor = Editor(2060, "EQ>>OUT1");
    Type(Find(editor, 2310), "99999");
    // The press takes the focus from a field with a bad value, which opens the message box. The
    // button is let go while the box is up, so the spin control must not go on as if it were still
    // held; the gain has to be 0.0 after thirty ticks.
    prompts.whileOpen = [&] { Release(editor, {1, 1}); };
    Press(Find(editor, 1258), kSpinUp);
    Tick(30);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Out of Range"));
    EXPECT_EQ(Texts(editor, {2310, 1252}), "30000|0.0");
}

TEST_F(Editors, AClosedEditorOutlivesAModalLoopThatMayStillBeUsingIt) {
    Open(kTcp4x8);
    // QPointer turns null when the widget is destroyed, which makes the moment of deletion visible
    // to the test.
    const QPointer<QWidget> editor = &Editor(2030, "CH A");
    editor->close();
    OnNextDialog([&](QDialog&) {
        Settle();
        EXPECT_TRUE(editor);
    });
    frame->Receive({WM_COMMAND, ID_APP_ABOUT});
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return !editor;
    }));
}

TEST_F(Editors, TheHiddenControlsWorkToo) {
    Open(kTcp4x8);
    QWidget& editor = Editor(2070, "Out1");
    // Calls click() directly, because a hidden button cannot receive mouse events. The first of
    // them turns this window over to the third output, which the edits below then reach.
    for (const int id : {2152, 2143, 1339}) Find<QAbstractButton>(editor, id).click();
    Choose(editor, 1334, "48dB");
    Choose(editor, 1118, "Bessel");
    // The entry must be given exactly as the list spells it; the ratio text of the output is
    // spelled differently.
    Choose(editor, 1340, "1:maxmum");
    const CAudio_OutData& output = Program().GetOutput(2);
    EXPECT_EQ(editor.windowTitle(), "Out3");
    EXPECT_EQ(output.GetSourceMask(), 9);
    EXPECT_EQ(output.GetHPF().GetSlopeText() + output.GetLPF().GetCharacteristicText() + output.GetRatioText(),
              "48dBBessel1:maximum");
    editor.close();
    Settle();
    EXPECT_EQ(TextOf(Editor(2070, "Out1"), 1616), "12");
}

}  // namespace
}  // namespace sonavel::test
