// Edits the unit-wide settings. Backlight and temperature go to the unit as they are picked, the two texts on OK.
#pragma once

#include "controls/CharEdit.h"
#include "dialogs/DeviceViewInterface.h"
#include "dialogs/ToolDialog.h"
#include "model/Audio_Data.h"

namespace sonavel {

class CInterfaceDlg : public ToolDialog {
public:
    CInterfaceDlg(QWidget* parent, DeviceViewInterface& view, CAudio_Data& program);

private:
    void AddBacklight();
    void AddTemperature();
    void AddTexts();
    CCharEdit& AddTextField(int id, const QRect& units, const std::string& text);

    DeviceViewInterface& m_view;
    CAudio_Data& m_program;
};

}  // namespace sonavel
