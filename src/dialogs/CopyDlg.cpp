/*
 * Builds one column for each side, with a source and a target list of the model's channels. On OK
 * the radio choice picks the column, and the positions in its two lists go to the view as channel
 * indices.
 */
#include "dialogs/CopyDlg.h"

#include "model/DataDefine.h"
#include "platform/Convert.h"

namespace sonavel {
namespace {

struct Column {
    const char* choice;
    const char* title;
    int x;
    int radioId, groupId, sourceLabelId, targetLabelId, sourceId, targetId;
};

// Must stand in the order of kSides, because one index picks the side, its column and its route.
constexpr std::array<Column, kSides.size()> kColumns{{
    {"Copy In  Route", "Route In", 7, 1141, 1157, 1137, 1138, 1131, 1133},
    {"Copy Out  Route", "Route Out", 90, 1142, 1158, 1139, 1140, 1132, 1134},
}};

}  // namespace

CCopyDlg::CCopyDlg(QWidget* parent, DeviceViewInterface& view, ModelKind model)
    : ToolDialog(parent, {"Copy", kArial9, {175, 151}}), m_view(view) {
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        QStringList channels;
        for (int index = 0; index < InfoOf(model).Channels(kSides[i]); ++index) {
            channels.append(ToQt("CH" + ChannelSymbol(kSides[i], index)));
        }
        const Column& column = kColumns[i];
        m_side.Add(column.radioId, {column.x, 10, 71, 10}, column.choice);
        AddGroup(column.groupId, {column.x, 26, 75, 97}, column.title);
        AddLabel(column.sourceLabelId, {column.x + 4, 52, 29, 9}, "Source:");
        AddLabel(column.targetLabelId, {column.x + 4, 90, 29, 9}, "Target:");
        m_routes[i] = {&AddList(column.sourceId, {column.x + 33, 50}, 39, channels),
                       &AddList(column.targetId, {column.x + 33, 88}, 39, channels)};
        // Starts on the second channel, so that source and target differ from the outset.
        m_routes[i].target->setCurrentIndex(1);
    }
    AddOk({67, 131, 29, 10});
}

void CCopyDlg::accept() {
    const int side = m_side.GetIndex();
    // An index outside the two routes throws here instead of reading past the array.
    const int source = m_routes.at(side).source->currentIndex();
    const int target = m_routes.at(side).target->currentIndex();
    // Copying a channel onto itself is left out, yet the dialog still closes as accepted.
    if (source != target) m_view.CopyChannel(source, target, kSides.at(side));
    ToolDialog::accept();
}

}  // namespace sonavel
