// Asks whether to give the connected unit a new ID or to turn to another unit. The view does what was chosen.
#pragma once

#include "controls/RadioGroup.h"
#include "dialogs/ToolDialog.h"

namespace sonavel {

class CDeviceDlg : public ToolDialog {
public:
    enum class Action { ChangeId, Reconnect };

    CDeviceDlg(QWidget* parent, int currentId);

    Action GetAction() const { return Action{m_action.GetIndex()}; }
    int GetNewDeviceId() const { return m_newIds->currentText().toInt(); }
    /// 0 if the last search found nothing.
    int GetReconnectDeviceId() const { return m_foundIds->currentText().toInt(); }

private:
    RadioGroup m_action{*this};
    DropList* m_newIds = nullptr;
    DropList* m_foundIds = nullptr;
};

}  // namespace sonavel
