/*
 * Gives every channel of both sides a label and a name field, and hides those the model lacks. An
 * edit goes to the channel first and then to the view, which is told to show the name of that
 * input or output.
 */
#include "dialogs/CHSetupDlg.h"

#include "controls/CharEdit.h"
#include "platform/Convert.h"

namespace sonavel {
namespace {

enum : int { kFirstField = 1151, kFirstLabel = 2340 };

constexpr std::array kColumnX{15, 84, 154};
constexpr std::array kRowY{8, 23, 39, 55};

}  // namespace

CCHSetupDlg::CCHSetupDlg(QWidget* parent, DeviceViewInterface& view, CAudio_Data& program)
    : ToolDialog(parent, {"Ch Setup", kArial9, {226, 77}, Colors::Dark, Keys::Direct}), m_view(view) {
    // Runs on across both sides and counts hidden channels too, so a channel keeps its control IDs
    // and its position whatever the model.
    int place = 0;
    for (const Side side : kSides) {
        for (int index = 0; index < ChannelCount(side); ++index) {
            AddChannel(place++, program.GetChannel(side, index), index < program.GetModelInfo().Channels(side));
        }
    }
}

void CCHSetupDlg::AddChannel(int place, CAudio_Channel& channel, bool shown) {
    // Fills one column before the next: place 5 gives column 5 / 4 = 1 and row 5 % 4 = 1, so x 84
    // and y 23. The grid ends at place 11.
    const int x = kColumnX[place / kRowY.size()];
    const int y = kRowY[place % kRowY.size()];
    const int index = channel.GetChannelIndex();
    auto& label =
        AddLabel(kFirstLabel + place, {x, y + 1, 20, 10}, ToQt("CH" + ChannelSymbol(channel.GetSide(), index)));
    auto& field = Add<CCharEdit>(kFirstField + place, {x + 20, y, 45, 12}, ToQt(channel.GetName()));
    field.setMaxLength(kChannelNameLength);
    label.setHidden(!shown);
    field.setHidden(!shown);

    OnEdit(field, [this, &field, &channel, index, stored = field.text()]() mutable {
        // Leaving a field without a change must not count as an edit.
        if (field.text() == stored) return;
        stored = field.text();
        channel.SetName(FromQt(field.text()));
        if (channel.GetSide() == Side::Input) {
            m_view.ShowInputName(index);
        } else {
            m_view.ShowOutputName(index);
        }
    });
}

void CCHSetupDlg::done(int result) {
    // Stores a name that is still being typed.
    setFocus();
    ToolDialog::done(result);
}

}  // namespace sonavel
