// Moves programs between the window, the unit's 30 slots and files. The view does the work; the dialog stays open.
#pragma once

#include "controls/CharEdit.h"
#include "controls/RadioGroup.h"
#include "dialogs/DeviceViewInterface.h"
#include "dialogs/ToolDialog.h"
#include "model/Audio_Data.h"

namespace sonavel {

class CProgramDlg : public ToolDialog {
public:
    CProgramDlg(QWidget* parent, DeviceViewInterface& view, CAudio_Data& program);

private:
    void AddDeviceGroup();
    void AddPcGroup();
    void FillList();
    void ShowSlot(int slot);
    bool IsStoring() const;
    void OnDeviceOk();
    void OnPcOk();

    DeviceViewInterface& m_view;
    CAudio_Data& m_program;
    int m_slot = 1;
    RadioGroup m_deviceAction{*this};
    RadioGroup m_pcAction{*this};
    CCharEdit* m_name = nullptr;
    CTransparentStatic* m_slotLabel = nullptr;
    ReportList* m_list = nullptr;
};

}  // namespace sonavel
