/*
 * Works fields, spins, faders, knobs and buttons by key and mouse and checks what they show and
 * what they tell their owner. The owner is a Mailbox window that records its messages. Number
 * fields and spins send theirs at once, whereas the fader and knob tests collect posted ones
 * through Posted(). Repeats of a held arrow run on a manual clock, and error boxes are answered by
 * scripted prompts.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QDialog>
#include <QTest>

#include "controls/BitmapSlider.h"
#include "controls/Buttons.h"
#include "controls/CharEdit.h"
#include "controls/KbutsliderCtrl.h"
#include "controls/NumSpin.h"
#include "controls/SkinButton.h"
#include "support/Mailbox.h"
#include "support/Operator.h"
#include "support/StandIns.h"

namespace sonavel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public testing::Test {
protected:
    Controls() {
        window.resize(400, 300);
        Activate(window);
    }

    // The window is the parent and deletes the control. Controls all sit at the top left corner
    // and may overlap, so the tests address them directly.
    template <class Control, class... Arguments>
    Control& Add(int id, QSize size, Arguments... arguments) {
        auto* control = new Control(&window, arguments...);
        SetControlId(*control, id);
        control->setGeometry({{0, 0}, size});
        control->show();
        return *control;
    }

    // Nothing may have arrived before Settle() delivers the posted messages. A message found
    // earlier was sent directly.
    std::vector<Message> Posted() {
        EXPECT_THAT(window.messages, IsEmpty()) << "sent instead of posted";
        Settle();
        return window.Take();
    }

    ManualClock clock;
    ScriptedPrompts prompts;
    Mailbox window;
};

// A delay field with its spin. In the range used here the text is the position minus 466: 477
// reads 11.0, and the limit of 1465 reads 999.0.
class Field : public Controls {
protected:
    Field() {
        field.SetScale({ValueKind::ShortDelayTime, {}});
        spin.SetBuddy(field);
        spin.SetRange(0, 1465);
        spin.SetPos(476);
    }

    // Commits carry the ID of the control they come from, which tells typing (7) from stepping
    // (8).
    const Message fieldCommit{WM_COMMAND, 7};
    const Message spinCommit{WM_COMMAND, 8};
    const QPoint up{5, 2};
    CNumEdit& field = Add<CNumEdit>(7, {80, 22});
    CNumSpin& spin = Add<CNumSpin>(8, {12, 22});
};

TEST_F(Field, CommitsTypingWhenTheFocusLeavesAndOnlyThen) {
    Click(field);
    EXPECT_EQ(ColorAt(field, 4, 10), Qt::white);
    window.setFocus();
    EXPECT_EQ(ColorAt(field, 4, 10), QColor(48, 54, 68));

    Enter(window, 7, "12.50000001");
    // The field holds nine characters and drops the rest.
    EXPECT_EQ(field.text(), "12.500000");
    EXPECT_THAT(window.messages, IsEmpty());
    window.setFocus();
    EXPECT_THAT(window.messages, ElementsAre(fieldCommit));
    // 12.5 lies between two steps and goes to the lower one, 478.
    EXPECT_EQ(field.GetValue(), 478);
    // Past the limit, so the value is refused and the text is that of 478 again.
    field.SetValue(1466);
    EXPECT_EQ(field.text(), "12.0");
}

TEST_F(Field, OutOfRangeGivesOneBoxAndOneCommitAlthoughTheBoxTakesTheFocusAgain) {
    // The box takes the focus from the field, which gets it back and loses it again. That second
    // loss must bring neither another box nor another commit.
    prompts.whileOpen = [&] {
        field.setFocus();
        window.setFocus();
    };
    Type(field, "1000");
    window.setFocus();
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Out of Range"));
    EXPECT_THAT(window.messages, ElementsAre(fieldCommit));
    EXPECT_EQ(field.text(), "999.0");
}

TEST_F(Field, ADistanceIsNotReadASecondTimeFromItsRoundedText) {
    field.SetScale({ValueKind::LongDelayMetres, {0, 52473}, 0, 0, 25});
    Type(field, "34.64");
    window.setFocus();
    // The value has to come from the typed text. Read again from the rounded text that the field
    // then shows, it could end up on another step.
    EXPECT_EQ(field.GetValue(), 9615);
}

TEST_F(Field, AHeldArrowCommitsEvery400msAndOnRelease) {
    Press(spin, up);
    EXPECT_EQ(field.text(), "11.0");
    clock.Advance(399ms);
    EXPECT_THAT(window.messages, IsEmpty());
    // At 600 ms in all, one commit has come, at 400 ms. The press and the repeats have made four
    // steps by then, 476 to 480, and the release commits the last of them.
    clock.Advance(201ms);
    EXPECT_THAT(window.Take(), ElementsAre(spinCommit));
    Release(spin, up);
    clock.Advance(2s);
    EXPECT_THAT(window.Take(), ElementsAre(spinCommit));
    EXPECT_EQ(spin.GetPos(), 480);
}

TEST_F(Field, AStepStartsFromTypedTextAndStopsAtTheLimit) {
    Type(field, "12.5");
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), "13.0");
    // 999 is already the limit. The first click takes over the typed text and commits it, and the
    // second changes nothing and so sends nothing.
    Type(field, "999");
    Drag(spin, up, up);
    EXPECT_THAT(window.Take(), ElementsAre(spinCommit, spinCommit));
    Drag(spin, up, up);
    EXPECT_THAT(window.Take(), IsEmpty());

    spin.SetPos(1466);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Pos设定错误"));
    EXPECT_EQ(spin.GetPos(), 1465);
}

TEST_F(Field, WhatItShowsIsEitherCommittedOrCameFromItsOwner) {
    Type(field, "20");
    // Moving to the menu bar counts as leaving the field, so typed text is not lost there.
    window.setFocus(Qt::MenuBarFocusReason);
    EXPECT_THAT(window.Take(), ElementsAre(fieldCommit));

    Type(field, "30");
    // The owner's values replace the typed 30, so leaving the field has nothing to commit. The
    // field may show more than the spin can reach: 9616 - 466 = 9150.
    spin.SetPos(1465);
    field.ShowValue(9616);
    window.setFocus();
    EXPECT_EQ(field.text(), "9150.0");
    EXPECT_THAT(window.Take(), IsEmpty());
    Drag(spin, up, up);
    EXPECT_THAT(window.Take(), ElementsAre(spinCommit));
}

TEST_F(Field, AModalWindowEndsAHold) {
    Press(spin, up);
    QDialog box(&window);
    box.setModal(true);
    box.show();
    clock.Advance(5s);
    // The one step made by the press. Five seconds of holding add none, as the modal window has
    // ended the hold.
    EXPECT_EQ(spin.GetPos(), 477);
    Release(spin, up);
}

TEST_F(Controls, AFaderPostsItsPosition) {
    auto& fader = Add<CBitmapSlider>(5, {10, 10});
    ASSERT_TRUE(fader.SetChannelBitmaps(BitmapId::GainTrack));
    ASSERT_TRUE(fader.SetThumbBitmaps(BitmapId::GainThumb, BitmapId::None, QPoint(0, 0)));
    fader.SetMargins(4, 0, 0, 2);
    fader.SetVertical(true);
    fader.SetRange(0, 560);
    fader.SetPos(-5);
    EXPECT_EQ(ColorAt(fader, 4, 0), QColor(48, 54, 68)) << "the thumb's corner is not transparent";

    Press(fader, {10, 9});
    EXPECT_THAT(Posted(), IsEmpty());
    MoveTo(fader, {10, 69});
    // Far past the end of the track, so the position stops at 560. The release at y 200 does not
    // bring it back: what counts is the last move.
    MoveTo(fader, {10, 900});
    Release(fader, {10, 200});
    QTest::keyClick(&fader, Qt::Key_Up);
    EXPECT_THAT(Posted(), ElementsAre(Message{WM_FADER_MOVING, 5, 282}, Message{WM_FADER_MOVING, 5, 560},
                                      Message{WM_FADER_MOVED, 5, 560}, Message{WM_FADER_MOVED, 5, 560}));

    // Now a click reports the movement but no final position.
    fader.SetNotifyOnRelease(false);
    QTest::mouseClick(&fader, Qt::LeftButton, {}, {10, 65});
    EXPECT_THAT(Posted(), ElementsAre(Message{WM_FADER_MOVING, 5, 282}));
    EXPECT_FALSE(fader.SetChannelBitmaps(BitmapId::GainTrack, BitmapId{999}));
}

TEST_F(Controls, AKnobTurnsOnItsRimUntilTheDeadSector) {
    auto& knob = Add<CKbutsliderCtrl>(6, {40, 40});
    const Message scroll{WM_HSCROLL, 5, 6};
    knob.SetRange(0, 450);
    Press(knob, {20, 3});
    MoveTo(knob, {18, 18});
    MoveTo(knob, {3, 10});
    // The bottom of the knob is the dead sector. Reaching it ends the turn, so the move to the
    // right after it changes nothing, and the last position stays 107.
    MoveTo(knob, {20, 38});
    MoveTo(knob, {38, 20});
    Release(knob, {38, 20});
    EXPECT_THAT(Posted(), ElementsAre(scroll, scroll, Message{WM_KNOB_MOVING, 6, 107}));

    // The top of the rim is the middle of the travel: 450 / 2 = 225.
    QTest::mouseClick(&knob, Qt::LeftButton, {}, {20, 3});
    QTest::keyClick(&knob, Qt::Key_Home);
    EXPECT_THAT(Posted(), ElementsAre(scroll, scroll, Message{WM_KNOB_MOVED, 6, 225}));
}

TEST_F(Controls, ASkinButtonTakesItsMasksShapeAndFollowsThePointer) {
    auto& button = Add<CxSkinButton>(1, {100, 50});
    const auto shows = [&](BitmapId face) { return ColorAt(button, 5, 5) == Artwork(face).pixelColor(5, 5); };
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    button.SetSkin({.normal = BitmapId::EqFace,
                    .down = BitmapId::EqFaceDown,
                    .over = BitmapId::EqFaceOver,
                    .mask = BitmapId::SkinMask,
                    .drawMode = Skin::DrawMode::OwnSize});
    // OwnSize makes the button as large as its bitmap, not the 100 by 50 it was given. The mask
    // cuts off the corner, so the window finds no child at (0, 0).
    EXPECT_EQ(button.size(), QSize(63, 20));
    EXPECT_EQ(window.childAt(0, 0), nullptr);
    EXPECT_EQ(window.childAt(62, 10), &button);

    MoveTo(button, {9, 9});
    EXPECT_TRUE(shows(BitmapId::EqFaceOver));
    Press(button, {9, 9});
    EXPECT_TRUE(shows(BitmapId::EqFaceDown));
    // Off the button with the mouse still down, it shows its normal face, and a release there is
    // no click. The single click counted comes from Click() below.
    MoveTo(button, {90, 9});
    EXPECT_TRUE(shows(BitmapId::EqFace));
    Release(button, {90, 9});
    Click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isChecked());
}

TEST_F(Controls, ASkinRadioUnchecksItsGroupAndACheckBoxToggles) {
    using Kind = CxSkinButton::Kind;
    auto& first = Add<CxSkinButton>(1, {20, 20}, Kind::Radio);
    auto& second = Add<CxSkinButton>(2, {20, 20}, Kind::Radio);
    auto& box = Add<CxSkinButton>(3, {20, 20}, Kind::CheckBox, 1);
    // The second radio button is clicked twice and must stay checked, while the first loses its
    // check to it.
    for (CxSkinButton* button : {&box, &first, &second, &second}) {
        Click(*button);
        Settle();
    }
    EXPECT_THAT((std::array{first.isChecked(), second.isChecked(), box.isChecked()}), ElementsAre(false, true, true));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_FALSE(box.isChecked());
}

TEST_F(Controls, AStateButtonHasFlippedWhenItsOwnerHearsOfTheClick) {
    auto& button = Add<CStateButton>(1, {60, 20});
    std::vector<bool> seen;
    // Reads the state inside the handler. The button starts out on, so the first click reports
    // false and the second true.
    QObject::connect(&button, &QAbstractButton::clicked, [&] { seen.push_back(button.GetState()); });
    Click(button);
    EXPECT_EQ(ColorAt(button, 5, 5), QColor(207, 207, 215));
    EXPECT_EQ(ColorAt(button, 1, 5), QColor(80, 80, 80));
    Click(button);
    EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST_F(Controls, ANameFieldTakesPrintableAsciiOnly) {
    auto& name = Add<CCharEdit>(9, {80, 22});
    Type(name, "L&R");
    QTest::sendKeyEvent(QTest::Click, &name, Qt::Key_unknown, QString("低"), {});
    QGuiApplication::clipboard()->setText("é~");
    name.paste();
    EXPECT_EQ(name.text(), "L&R~");

    // An accented letter comes as a key of its own, or composed from two.
    name.selectAll();
    QTest::sendKeyEvent(QTest::Click, &name, Qt::Key_Eacute, QString("é"), {});
    // The refused letter has not replaced the selected text, as an ordinary key would.
    EXPECT_EQ(name.selectedText(), "L&R~");
    QInputMethodEvent composed;
    composed.setCommitString("ü");
    QApplication::sendEvent(&name, &composed);
    EXPECT_EQ(name.selectedText(), "L&R~");
    composed.setCommitString("^");
    QApplication::sendEvent(&name, &composed);
    EXPECT_EQ(name.text(), "^");

    // A paste of which nothing is taken leaves the selection as it is. Of the rest, the printable part is taken.
    Type(name, "Stage");
    name.setSelection(1, 3);
    for (const char* refused : {"é", "低\n"}) {
        QGuiApplication::clipboard()->setText(refused);
        name.paste();
        // Joins text and selection, so that one comparison shows both to be unchanged.
        EXPECT_EQ((name.text() + "|" + name.selectedText()).toStdString(), "Stage|tag") << refused;
    }
    QGuiApplication::clipboard()->setText("é~");
    name.paste();
    // The é is dropped and the ~ takes the place of the selected "tag".
    EXPECT_EQ(name.text().toStdString(), "S~e");

    // A name that the program sets is cleaned all the same.
    name.clearFocus();
    name.selectAll();
    name.setText("é");
    EXPECT_EQ(name.text().toStdString(), "");
}

}  // namespace
}  // namespace sonavel::test
