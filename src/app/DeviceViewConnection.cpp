// Connecting and disconnecting, and the pump that moves frames from the change flags onto the wire.

#include "app/DeviceView.h"
#include "dialogs/ConnectDlg.h"

namespace sonavel {
namespace {

constexpr std::chrono::milliseconds kPumpPeriod{100};

}  // namespace

void CDeviceView::OnConnection() {
    m_connectionButton->SetState(true);
    if (m_doc.m_bConnected) {
        CloseLink();
        return;
    }

    m_connectionButton->SetState(!m_traits.sinksOpeners);
    CConnectDlg dialog(window(), {*this, m_doc, m_ComData, *m_pData}, m_doc.m_strPortName);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    m_connectionButton->SetState(true);
    if (!confirmed) return;

    m_doc.m_editors.CloseAll();
    m_doc.m_strPortName = dialog.GetPortName();
    if (!OpenSerialLink()) return;
    m_doc.m_nDeviceID = dialog.GetDeviceId();
    StartTalking();
}

bool CDeviceView::OpenSerialLink() {
    if (!m_ComData.OpenPort(m_doc.m_strPortName, m_doc)) return false;
    MarkLinked();
    return true;
}

bool CDeviceView::CloseSerialLink() {
    if (!m_doc.m_bConnected) return false;
    MarkUnlinked();
    return true;
}

void CDeviceView::MarkLinked() {
    m_doc.m_bConnected = true;
    ShowLinkState();
}

void CDeviceView::MarkUnlinked() {
    m_doc.m_bConnected = false;
    m_doc.m_wasClosed = true;
    m_doc.m_bTransferRunning = false;
    StopPump();
    m_ComData.ClosePort();
    m_ComData.ClearQueue();
    ShowLinkState();
}

void CDeviceView::StartTalking() {
    m_doc.m_editors.CloseAll();
    m_pData->SetDeviceId(m_doc.m_nDeviceID);
    ShowDeviceIdAndPort();
    SendAfterConnect();
    StartPump();
    RecallProgram(kLiveProgram);
}

void CDeviceView::SendAfterConnect() {
    CSendData check = m_pData->BuildDeviceIdFrame(m_doc.m_nDeviceID, true);
    check.SetIdCheck(true);
    m_ComData.Enqueue(std::move(check));
    for (int program = kLiveProgram; program <= kStoredProgramCount; ++program) {
        m_ComData.Enqueue(m_pData->BuildSystemReadFrame(SubCode::ProgramName, program));
    }
    // The temperature comes last: its reply is what makes the view take over all of these.
    m_doc.m_settingsDue = true;
    for (const SubCode code : {SubCode::TextB, SubCode::Backlight, SubCode::InputSource, SubCode::Temperature}) {
        m_ComData.Enqueue(m_pData->BuildSystemReadFrame(code, kLiveProgram));
    }
}

void CDeviceView::StartPump() {
    m_doc.m_pump.Start(kPumpPeriod);
}

// A change stays a flag until its frame can go out at once. A frame that waited could carry values since replaced.
void CDeviceView::OnTimer() {
    if (m_ComData.GetQueueCount() == 0) {
        const ReadKind reading = m_ComData.GetRead().GetKind();
        if (reading != ReadKind::None) WatchRead();
        const bool aboutToBeReplaced = reading == ReadKind::Live;
        m_ComData.Enqueue(aboutToBeReplaced ? m_pData->BuildLevelRequestFrame() : m_pData->GetNextChangeFrame());
    }
    SendPump();
}

// Ends a read whose last block does not come as if it had. Posted, since a box opened from a tick would stop the pump.
void CDeviceView::WatchRead() {
    PendingRead& read = m_ComData.GetRead();
    read.NoteFrameBehind();
    if (!read.IsOverdue()) return;
    Post(read.GetKind() == ReadKind::Live ? Message{WM_LINK_LIVE_DONE}
                                          : Message{WM_LINK_BANK_DONE, kStoredProgramCount});
}

void CDeviceView::SendPump() {
    CSendData& head = m_ComData.GetHead();
    if (head.GetUnsent()) {
        WriteHead();
        m_ComData.MarkHeadSent();
        if (head.GetBulk() && (head.GetLastOfStore() || head.GetLastOfRead())) m_doc.m_bTransferRunning = false;
        return;
    }

    head.SetTicks(head.GetTicks() + 1);
    if (head.GetTicks() == m_traits.resendTicks) {
        WriteHead();
        m_ComData.MarkHeadResent();
        if (m_traits.resendResetsParser) m_ComData.ResetParser();
    } else if (head.GetTicks() > m_traits.giveUpTicks) {
        RejectUnit(GetGiveUpMessage());
    }
}

}  // namespace sonavel
