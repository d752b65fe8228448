// Connecting and disconnecting, and the pump that moves frames from the change flags onto the wire.

#include "app/DeviceView.h"
#include "dialogs/ConnectDlg.h"
#include "platform/Prompts.h"

namespace sonavel {
namespace {

constexpr std::chrono::milliseconds kPumpPeriod{100};
constexpr std::chrono::milliseconds kLedPeriod{600};

/// With more waiting, a change stays a flag, so that of many quick edits only the last is sent.
constexpr int kQueueTarget = 2;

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
    for (const SubCode code : {SubCode::TextB, SubCode::Backlight, SubCode::InputSource, SubCode::Temperature}) {
        m_ComData.Enqueue(m_pData->BuildSystemReadFrame(code, kLiveProgram));
    }
}

void CDeviceView::StartPump() {
    m_pump.Start(kPumpPeriod);
}

void CDeviceView::OnTimer() {
    const int waiting = m_ComData.GetQueueCount();
    if (waiting == 0) {
        m_ComData.Enqueue(m_pData->GetNextChangeFrame());
    } else if (waiting < kQueueTarget) {
        // No level request here: from then on one would always be waiting, and hold up every edit by a tick.
        if (auto change = m_pData->TakeChangeFrame()) m_ComData.Enqueue(std::move(*change));
    }
    SendPump();
}

void CDeviceView::SendPump() {
    CSendData& head = m_ComData.GetHead();
    if (head.GetUnsent()) {
        WriteHead();
        head.SetUnsent(false);
        if (head.GetBulk() && (head.GetLastOfStore() || head.GetLastOfRead())) m_bTransferRunning = false;
        return;
    }

    head.SetTicks(head.GetTicks() + 1);
    if (head.GetTicks() == m_traits.resendTicks) {
        WriteHead();
        if (m_traits.resendResetsParser) m_ComData.ResetParser();
    } else if (head.GetTicks() > m_traits.giveUpTicks) {
        const char* message = GetGiveUpMessage();
        CloseLink();
        ShowMessage(message);
    }
}

}  // namespace sonavel
