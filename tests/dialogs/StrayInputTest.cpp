// What the operator does without meaning to change anything.

#include <QTest>

#include "controls/KbutsliderCtrl.h"
#include "controls/Lists.h"
#include "controls/NumSpin.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

using StrayInput = OnEachRoad;
INSTANTIATE_TEST_SUITE_P(, StrayInput, testing::Values(kTcp4x8, kSerial3x6), RoadName);

// Delivers the event straight to the control, at its centre. One notch is 120 units of angle
// delta, so -2 notches become a delta of -240.
void TurnWheel(QWidget& control, int notches) {
    const QPointF centre = control.rect().center();
    QWheelEvent wheel(centre, control.mapToGlobal(centre), {}, {0, 120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&control, &wheel);
}

// A spin and the field it serves share a parent, so the search runs over the siblings and compares
// addresses. Fidget uses the answer to leave out Up and Down, which would count as stepping the
// spin.
bool HasSpin(const QWidget& field) {
    return std::ranges::any_of(field.parent()->children(), [&](const QObject* sibling) {
        const auto* spin = dynamic_cast<const CNumSpin*>(sibling);
        return spin && spin->GetBuddy() == &field;
    });
}

/// Everything short of pressing a button, stepping a spin, picking from a list, typing into a field or clicking a
/// fader's track.
void Fidget(QWidget& control) {
    control.setFocus();
    // The click lands on the pixel of the current position, so it asks for the value the fader
    // already has. Any other pixel would be a deliberate move.
    if (const auto* fader = dynamic_cast<CBitmapSlider*>(&control)) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, {10, fader->GetTrack().PosToPixel(fader->GetPos())});
    } else if (dynamic_cast<CKbutsliderCtrl*>(&control)) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center() + QPoint(4, -1));
    } else if (!qobject_cast<QAbstractButton*>(&control) && !dynamic_cast<CNumSpin*>(&control)) {
        // Buttons and spins never get here, because a click on them is a real command. A combo box
        // opens on its click and is closed at once, so that the keys below meet a closed list.
        Click(control);
        if (auto* list = qobject_cast<QComboBox*>(&control)) list->hidePopup();
    }
    control.setFocus();
    // The keys go to the control itself, so they still arrive after Tab or Backtab has moved the
    // focus on.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                              Qt::Key_Home, Qt::Key_End, Qt::Key_Tab, Qt::Key_Backtab}) {
        if ((key != Qt::Key_Up && key != Qt::Key_Down) || !HasSpin(control)) QTest::keyClick(&control, key);
    }
    // From the middle of a range, one notch forward and two back end one step away, so a control
    // that followed the wheel could not slip back to its old value.
    for (const int notches : {1, -2}) TurnWheel(control, notches);
    // A closed list would pick the next item that starts with a typed character.
    if (!qobject_cast<QLineEdit*>(&control)) QTest::keyClicks(&control, "hlbp1248");
    QTest::keyClick(&control, Qt::Key_Escape);
}

// The unit's blocks are filled before Start so that the program reads them when it connects. After
// that every usable control is fidgeted with, and each must leave the list of writes empty.
TEST_P(StrayInput, ClicksKeysAndTheWheelChangeNothing) {
    // The unit's own bytes, and a gate beyond its fader. Then a peak, a shelf, and a compressor with automatic times.
    Put(unit.programs[0].inputs[0], 66, "21 04 7B 00 01 09");
    Put(unit.programs[0].inputs[0], 80, "C8");
    Put(unit.programs[0].outputs[2], 0, "E6 03 83 01 41 00 00 00 78 00 94 02 2D 00 01 01");
    Put(unit.programs[0].outputs[2], 64, "3B 01 21 03 37 03 01 01");
    Put(unit.programs[0].outputs[3], 64, "3B 01 21 03 FF C8 01 00");
    Start(GetParam());
    QWidget& equalizer = Editor(road.outEq + 2, "EQ>>OUT3");
    // Bypasses a band of output 3. Writes() then takes away the frame this causes, and the copy of
    // the program is made afterwards, so both checks start from the bypassed state.
    Click(equalizer, 2612);
    Writes();
    const UnitProgram before = unit.programs[0];

    for (QWidget* form :
         {&Editor(road.inEq, "GEQ>>CHA"), &Editor(road.inCurve, "CH A"), &equalizer, &Editor(road.outCurve + 2, "Out3"),
          &Editor(road.outCurve + 3, "Out4"), static_cast<QWidget*>(view)}) {
        Activate(*form->window());
        // Direct children only: the inner widgets of a compound control, such as the view of a
        // combo box, are not worked on their own.
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible() || !control->isEnabled() || qobject_cast<QLabel*>(control)) continue;
            Fidget(*control);
            // Checked after each control and not once at the end, so that a failure names the
            // control that caused it.
            EXPECT_THAT(Writes(), IsEmpty()) << "control " << ControlId(*control);
        }
    }
    EXPECT_TRUE(unit.programs[0] == before);
    // The second click lifts the bypass. The gain must come back as 4.0, which shows that the
    // fidgeting did not overwrite the value kept for the band while it showed none.
    Click(equalizer, 2612);
    EXPECT_EQ(TextOf(equalizer, 1254), "4.0") << "the gain that the bypassed band remembered";
    ExpectAgreement();
}

TEST_P(StrayInput, AListTakesATypedCharacterOnlyWhileOpen) {
    Start(GetParam());
    QWidget& equalizer = Editor(road.outEq, "EQ>>OUT1");
    auto& type = Find<QComboBox>(equalizer, 1222);
    type.setFocus();
    QTest::keyClick(&type, Qt::Key_H);
    EXPECT_THAT(Writes(), IsEmpty());
    // Alt+Down opens the list. From then on the keys are sent to the view, which has the keyboard
    // while the list is open: H moves to the item and Return picks it.
    QTest::keyClick(&type, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(type.view()->isVisible());
    QTest::keyClick(type.view(), Qt::Key_H);
    QTest::keyClick(type.view(), Qt::Key_Return);
    EXPECT_EQ(type.currentText(), "Hi_Shf");
    // A write is listed as program, then group.channel.parameter. Group 2, channel 0 is the first
    // output, and there must be just one frame for the pick.
    EXPECT_THAT(Writes(), ElementsAre(testing::StartsWith("0 2.0.")));
    ExpectAgreement();
}

TEST_P(StrayInput, ATextWithoutAValueGivesWayToTheTrueOne) {
    Start(GetParam());
    QWidget& output = Editor(road.outCurve + 2, "Out3");
    QWidget& equalizer = Editor(road.outEq, "EQ>>OUT1");
    // Each case names a field, a text that it cannot turn into a value, and the value in force,
    // which has to reappear without a write.
    const std::tuple<QWidget&, int, const char*, const char*> cases[] = {{output, 1100, "OFF", "100"},
                                                                         {output, 1115, "OFF", "500"},
                                                                         {output, 1127, "0.95", "0.3"},
                                                                         {equalizer, 2311, "OFF", "200"}};
    for (const auto& [editor, field, typed, shown] : cases) {
        Enter(editor, field, typed);
        EXPECT_EQ(TextOf(editor, field), shown);
        EXPECT_THAT(Writes(), IsEmpty()) << field;
    }
    ExpectAgreement();
}

TEST_P(StrayInput, ASpinAtItsLimitShowsNoGainOnABypassedBand) {
    Start(GetParam());
    QWidget& editor = Editor(road.outEq, "EQ>>OUT1");
    Enter(editor, 1253, "15");
    Click(editor, 2611);
    // Start and end are the same point, so the spin is pressed and released near its top edge
    // without any movement.
    Drag(Find(editor, 1259), {5, 2}, {5, 2});
    // Joining two texts checks both at once: the button must read OFF and the gain 0.0, not the 15
    // typed before.
    EXPECT_EQ(TextOf(editor, 2611) + TextOf(editor, 1253), "OFF0.0");
    ExpectAgreement();
}

TEST_P(StrayInput, TheWheelLeavesTheUnitsSettingsAlone) {
    Start(GetParam());
    InDialog(road.interfaceSettings, [](QDialog& dialog) {
        // A plain combo box commonly steps to another item on such a turn, so each list gets the
        // focus and one notch before its text is compared.
        for (const int id : {1435, 1437}) {
            Find(dialog, id).setFocus();
            TurnWheel(Find(dialog, id), -1);
        }
        EXPECT_EQ(TextOf(dialog, 1435) + TextOf(dialog, 1437), "Keep On20C");
    });
    EXPECT_THAT(Writes(), IsEmpty());
    ExpectAgreement();
}

}  // namespace
}  // namespace sonavel::test
