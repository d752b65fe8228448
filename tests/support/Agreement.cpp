/*
 * Lists where a program, the unit's copy and the widgets on screen disagree. Each channel is
 * encoded as the block frame that would be sent for it, and the payload is compared with the block
 * the unit holds, after bytes that may differ are blanked on both sides. The comparison for a view
 * adds its strips and the open editors. It reloads those editors, so a second call no longer finds
 * them stale.
 */
#include "support/Agreement.h"

#include <QApplication>

#include "support/Hex.h"
#include "support/Operator.h"

namespace sonavel::test {
namespace {

/// Blanks what a window neither shows nor sends back as it came: see docs/protocol.md.
std::string Comparable(Block block) {
    const auto blank = [&](int offset, int count) { std::fill_n(block.begin() + offset, count, 0); };
    if (block.size() == kInputBlockSize) {
        blank(62, 2);
        blank(70, 10);
        // Byte 80 counts only while byte 81 is zero; with 81 set to 1, blocks that differ in byte
        // 80 still agree.
        if (block[81] != 0) blank(80, 1);
    } else if (block[71] != 0) {
        blank(66, 2);
    }
    // Makes a name padded with spaces equal to one padded with zeros; inner spaces change too,
    // alike on both sides.
    std::replace(block.end() - kChannelNameLength, block.end(), ' ', '\0');
    return Hex(block);
}

bool StripShows(const CDeviceView& view, const CAudio_Channel& channel) {
    const StripRow::Ids& ids = view.GetTraits().Row(channel.GetSide()).ids;
    const int index = channel.GetChannelIndex();
    const Range gains = InfoOf(view.GetTraits().kind).Gain(channel.GetSide());
    // The fader is held against the gain clamped to the model's range, while the text has to match
    // the unclamped one. The mute button's state is the inverse of the channel's on state.
    return TextOf(view, ids.gainField + index) == channel.GetGainText() &&
           Find<CBitmapSlider>(view, ids.fader + index).GetPosInverted() == gains.Clamp(channel.GetGain()) &&
           TextOf(view, ids.polarity + index) == channel.GetPolarityText() &&
           Find<CXPButton>(view, ids.mute + index).GetState() != channel.GetOn() &&
           TextOf(view, ids.name + index) == channel.GetName();
}

QStringList Texts(const QWidget& editor) {
    QStringList texts;
    for (const QWidget* control : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) continue;
        // A checked control named 7 with the text On gives 7=Ontrue; a property it lacks adds
        // nothing.
        texts << control->objectName() + "=" + control->property("text").toString() +
                     control->property("currentText").toString() + control->property("checked").toString();
    }
    return texts;
}

/// The controls that a reload changes, with what they showed before.
QStringList StaleControls(ChannelEditor& editor) {
    QStringList shown = Texts(editor);
    editor.Reload();
    // Strikes out one old text for each equal new one, so the changed ones remain: 7=A and 8=B
    // against 7=A and 8=C leaves 8=B.
    for (const QString& text : Texts(editor)) shown.removeOne(text);
    return shown;
}

}  // namespace

std::vector<std::string> Differences(const CAudio_Data& program, const UnitProgram& held) {
    std::vector<std::string> found;
    for (const Side side : kSides) {
        const bool input = side == Side::Input;
        for (int index = 0; index < program.GetModelInfo().Channels(side); ++index) {
            const CSendData frame =
                input ? program.BuildInputBlockFrame(0, index) : program.BuildOutputBlockFrame(0, index);
            const std::string ours = Comparable(DecodeFrame(frame.GetBytes()).value().payload);
            const std::string theirs = Comparable(input ? held.inputs[index] : held.outputs[index]);
            if (ours != theirs) found.push_back(ChannelSymbol(side, index) + " is " + ours + ", in the unit " + theirs);
        }
    }
    return found;
}

std::vector<std::string> Differences(const CDeviceView& view, const SimulatedUnit& unit) {
    const CAudio_Data& program = view.GetDocument()->GetProgram();
    std::vector<std::string> found = Differences(program, unit.programs[0]);
    for (const Side side : kSides) {
        for (int index = 0; index < program.GetModelInfo().Channels(side); ++index) {
            if (!StripShows(view, program.GetChannel(side, index))) {
                found.push_back("the strip of " + ChannelSymbol(side, index) + " is stale");
            }
        }
    }
    // Covers the whole application, so visible editors of another view count as well.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* editor = dynamic_cast<ChannelEditor*>(window);
        if (!editor || !editor->isVisible()) continue;
        for (const QString& control : StaleControls(*editor)) {
            found.push_back((editor->windowTitle() + " is stale: " + control).toStdString());
        }
    }
    return found;
}

}  // namespace sonavel::test
