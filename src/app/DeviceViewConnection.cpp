// Connecting and disconnecting, and the pump that moves frames from the change flags onto the wire.

#include "app/DeviceView.h"
#include "dialogs/ConnectDlg.h"

namespace sonavel {
namespace {

constexpr std::chrono::milliseconds kPumpPeriod{100};
constexpr std::chrono::milliseconds kLedPeriod{600};

}  // namespace

CDeviceView* CDeviceView::GetLinkedTwin() const {
    for (CFormView* view : GetDocumentViews()) {
        auto* twin = dynamic_cast<CDeviceView*>(view);
        if (twin && twin != this && twin->m_bConnected) return twin;
    }
    return nullptr;
}

bool CDeviceView::TurnToLinkedTwin() {
    CDeviceView* twin = GetLinkedTwin();
    if (twin) twin->ActivateWindow();
    return twin != nullptr;
}

void CDeviceView::OnConnection() {
    m_connectionButton->SetState(true);
    if (TurnToLinkedTwin()) return;
    if (m_bConnected) {
        CloseLink();
        return;
    }

    m_connectionButton->SetState(!m_traits.sinksOpeners);
    CConnectDlg dialog(window(), {*this, *this, m_ComData, *m_pData}, m_strPortName);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    m_connectionButton->SetState(true);
    if (!confirmed) return;

    m_editors.CloseAll();
    m_strPortName = dialog.GetPortName();
    if (!OpenSerialLink()) return;
    m_nDeviceID = dialog.GetDeviceId();
    StartTalking();
}

bool CDeviceView::OpenSerialLink() {
    if (!m_ComData.OpenPort(m_strPortName, *this)) return false;
    MarkLinked(LedColor::Green);
    m_connectionButton->setText("UnConnect");
    return true;
}

bool CDeviceView::CloseSerialLink() {
    if (!m_bConnected) return false;
    MarkUnlinked();
    return true;
}

void CDeviceView::MarkLinked(LedColor color) {
    m_bConnected = true;
    m_led->SetLED(color, LedShape::Round, kLedPeriod);
    m_led->SetBlink(true);
}

void CDeviceView::MarkUnlinked() {
    m_bConnected = false;
    m_bTransferRunning = false;
    StopPump();
    m_ComData.ClosePort();
    m_ComData.ClearQueue();
    m_connectionButton->setText("Connection");
    m_connectionButton->SetState(true);
    RestLed();
}

void CDeviceView::RestLed() {
    m_led->SetLED(LedColor::Red, LedShape::Round, kLedPeriod);
    m_led->SetBlink(false);
}

void CDeviceView::StartTalking() {
    m_editors.CloseAll();
    m_pData->SetDeviceId(m_nDeviceID);
    ShowDeviceIdAndPort();
    SendAfterConnect();
    StartPump();
    RecallProgram(kLiveProgram);
}

void CDeviceView::SendAfterConnect() {
    CSendData check = m_pData->BuildDeviceIdFrame(m_nDeviceID, true);
    check.SetIdCheck(true);
    m_ComData.Enqueue(std::move(check));
    for (int program = kLiveProgram; program <= kStoredProgramCount; ++program) {
        m_ComData.Enqueue(m_pData->BuildSystemReadFrame(SubCode::ProgramName, program));
    }
    // The temperature comes last: its reply is what makes the view take over all of these.
    m_settingsDue = true;
    for (const SubCode code : {SubCode::TextB, SubCode::Backlight, SubCode::InputSource, SubCode::Temperature}) {
        m_ComData.Enqueue(m_pData->BuildSystemReadFrame(code, kLiveProgram));
    }
}

void CDeviceView::StartPump() {
    m_pump.Start(kPumpPeriod);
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
        if (head.GetBulk() && (head.GetLastOfStore() || head.GetLastOfRead())) m_bTransferRunning = false;
        return;
    }

    head.SetTicks(head.GetTicks() + 1);
    if (head.GetTicks() == m_traits.resendTicks) {
        WriteHead();
        if (m_traits.resendResetsParser) m_ComData.ResetParser();
    } else if (head.GetTicks() > m_traits.giveUpTicks) {
        RejectUnit(GetGiveUpMessage());
    }
}

}  // namespace sonavel
