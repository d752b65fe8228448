// Renames channels. A changed name is stored when its field loses the focus, and reaches the unit like any edit.
#pragma once

#include "dialogs/DeviceViewInterface.h"
#include "dialogs/ToolDialog.h"
#include "model/Audio_Data.h"

namespace sonavel {

class CCHSetupDlg : public ToolDialog {
public:
    CCHSetupDlg(QWidget* parent, DeviceViewInterface& view, CAudio_Data& program);

    void done(int result) override;

private:
    void AddChannel(int place, CAudio_Channel& channel, bool shown);

    DeviceViewInterface& m_view;
};

}  // namespace sonavel
