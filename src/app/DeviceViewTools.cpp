// What a device view does for its tool dialogs.

#include "app/DeviceView.h"
#include "dialogs/CHSetupDlg.h"
#include "dialogs/CopyDlg.h"
#include "dialogs/DataViewDlg.h"
#include "dialogs/DeviceDlg.h"
#include "dialogs/InterfaceDlg.h"
#include "dialogs/ProgramDlg.h"
#include "link/DeviceIdTable.h"

namespace sonavel {

void CDeviceView::OnDataView() {
    CDataViewDlg(window(), *m_pData, m_traits.kind).exec();
}

void CDeviceView::OnProgram() {
    CProgramDlg(window(), *this, *m_pData).exec();
}

void CDeviceView::OnCopy() {
    CCopyDlg(window(), *this, m_traits.kind).exec();
}

void CDeviceView::OnInterface() {
    CInterfaceDlg(window(), *this, *m_pData).exec();
}

void CDeviceView::OnBoxName() {
    CCHSetupDlg(window(), *this, *m_pData).exec();
}

void CDeviceView::OnDevice() {
    if (!m_doc.m_bConnected) return;
    CDeviceDlg dialog(window(), m_doc.m_nDeviceID);
    // Asked again after the dialog, since the link may have closed meanwhile and either action
    // would queue frames for a unit that is no longer there.
    if (dialog.exec() != QDialog::Accepted || !m_doc.m_bConnected) return;

    if (dialog.GetAction() == CDeviceDlg::Action::ChangeId) {
        ChangeDeviceId(dialog.GetNewDeviceId());
    } else {
        SwitchDevice(dialog.GetReconnectDeviceId());
    }
}

void CDeviceView::ChangeDeviceId(int id) {
    // Without this, the same ID would be listed and at once taken off the list again.
    if (id == m_doc.m_nDeviceID) return;
    DeviceIdTable::Instance().SetListed(id, true);
    DeviceIdTable::Instance().SetListed(m_doc.m_nDeviceID, false);
    // In this order, since the unit still answers to its old ID.
    m_ComData.Enqueue(m_pData->BuildDeviceIdFrame(id, false));
    // The frame above was built under the old ID. Those built from here on carry the new one.
    m_doc.m_nDeviceID = id;
    m_pData->SetDeviceId(id);
    ShowDeviceIdAndPort();
}

void CDeviceView::SwitchDevice(int id) {
    // AwaitRead comes last, as it may hold the user in the transfer box, which a choice that
    // changes nothing must not do.
    if (id == 0 || id == m_doc.m_nDeviceID || !AwaitRead()) return;
    // What still waits in the queue was meant for the unit being left.
    m_ComData.DropUnsent();
    m_doc.m_nDeviceID = id;
    StartTalking();
}

void CDeviceView::CopyChannel(int source, int target, Side side) {
    // The result is ignored because a copy works without a link too. The wait matters, since a
    // live read that ended later would overwrite the copied channel.
    AwaitRead();
    if (side == Side::Input) {
        m_pData->GetInput(target).CopyFrom(m_pData->GetInput(source));
        if (m_doc.m_bConnected) m_ComData.Enqueue(m_pData->BuildInputBlockFrame(kLiveProgram, target));
    } else {
        m_pData->GetOutput(target).CopyFrom(m_pData->GetOutput(source));
        if (m_doc.m_bConnected) m_ComData.Enqueue(m_pData->BuildOutputBlockFrame(kLiveProgram, target));
    }
    // The curve has to match the copied settings before the views redraw and an open editor
    // reloads.
    m_pData->GetChannel(side, target).RecalcCurve();
    ShowChannel(side, target);
    m_doc.m_editors.Reload(side, target);
}

// Despite the name, this writes to the unit: the frames are built from the settings held here,
// while reads go through BuildSystemReadFrame. A code without a case sends nothing.
void CDeviceView::SendRequest(SubCode code) {
    if (!m_doc.m_bConnected) return;
    switch (code) {
        case SubCode::ProgramName: m_ComData.Enqueue(m_pData->BuildProgramNameFrame(kLiveProgram)); break;
        case SubCode::InputSource: m_ComData.Enqueue(m_pData->BuildSourceFrame()); break;
        case SubCode::TextB: m_ComData.Enqueue(m_pData->BuildTextBFrame()); break;
        case SubCode::TextA: m_ComData.Enqueue(m_pData->BuildTextAFrame()); break;
        case SubCode::ShortText: m_ComData.Enqueue(m_pData->BuildShortTextFrame()); break;
        case SubCode::Backlight: m_ComData.Enqueue(m_pData->BuildBacklightFrame()); break;
        case SubCode::Temperature: m_ComData.Enqueue(m_pData->BuildTemperatureFrame()); break;
        default: break;
    }
}

}  // namespace sonavel
