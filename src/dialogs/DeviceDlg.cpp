/*
 * Offers two actions, each with a list of IDs beside or below it, and leaves both choices to be
 * read through the getters.
 */
#include "dialogs/DeviceDlg.h"

#include "wire/Frame.h"

namespace sonavel {
namespace {

enum : int {
    kNewIdList = 1084,
    kFoundIdList = 1085,
    kCurrentIdLabel = 1804,
    kChangeRadio = 2412,
    kReconnectRadio = 2413
};

}  // namespace

CDeviceDlg::CDeviceDlg(QWidget* parent, int currentId) : ToolDialog(parent, {"Device", kArial10, {190, 92}}) {
    QStringList allIds;
    for (int id = kDeviceIds.min; id <= kDeviceIds.max; ++id) allIds.append(QString::number(id));

    // GetAction turns the button's index into an Action, so the buttons must be added in the order
    // of the enumerators.
    m_action.Add(kChangeRadio, {16, 4, 110, 10}, "Change Current Device ID");
    AddLabel(kCurrentIdLabel, {16, 19, 94, 9}, QString("Current device ID %1 To:").arg(currentId));
    m_newIds = &AddList(kNewIdList, {110, 17}, 48, allIds);
    // Starts with an ID other than the current one: 2 if the unit has 1, otherwise 1.
    m_newIds->setCurrentText(currentId == 1 ? "2" : "1");
    m_action.Add(kReconnectRadio, {16, 35, 110, 10}, "Re_Connect To Device");
    m_foundIds = &AddList(kFoundIdList, {18, 48}, 48, ListedDeviceIds());
    AddOk({70, 70, 50, 14});
}

}  // namespace sonavel
