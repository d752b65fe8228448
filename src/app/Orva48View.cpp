#include "app/Orva48View.h"

#include "dialogs/NetWorDlg.h"
#include "platform/Convert.h"
#include "platform/Prompts.h"
#include "platform/QtTransports.h"
#include "platform/Settings.h"

namespace sonavel {
namespace {

enum : int { kSourceLabel = 1137, kSourceDisplay = 1583, kSpareField = 1810, kAddressDisplay = 1811 };

constexpr CommandButton kNetworkButton{1813, 36};

}  // namespace

COrva48View::COrva48View(std::shared_ptr<COrva48Doc> document)
    : CDeviceView(std::move(document), ModelKind::Model4x8),
      m_Socket(MakeTcpSocket()),
      m_strIPAddress(GetDefaultDeviceAddress()) {
    m_networkButton = &AddCommand(kNetworkButton, "NetWork", [this] { OnNetWork(); });
    AddStatusLabel(kSourceLabel, 110, 60, "Input Source:");
    m_sourceDisplay = &AddDisplay(kSourceDisplay, 171, 56, {});
    m_addressDisplay = &AddDisplay(kAddressDisplay, 332, 80, {});

    // The serial road stays in working order, but is not offered.
    m_connectionButton->hide();
    m_portDisplay->move(GetUnits().X(420), m_portDisplay->y());
    m_portDisplay->hide();
    m_portLabel->move(GetUnits().X(480), m_portLabel->y());
    m_portLabel->hide();
    Add<QLineEdit>(kSpareField, {530, 4, 50, 13}).hide();
}

COrva48View::~COrva48View() {
    CManyMacCom::Instance().Remove(m_linkItem);
}

void COrva48View::OnInitialUpdate() {
    CDeviceView::OnInitialUpdate();
    CManyMacCom& windows = CManyMacCom::Instance();
    m_linkItem.SetView(this);
    m_linkItem.SetNumber(windows.GetCount() + 1);
    windows.Add(m_linkItem);

    // A second window on a document talks to the same unit as the first.
    if (m_pData->GetDeviceId() == 0) m_pData->SetDeviceId(m_linkItem.GetNumber());
    m_nDeviceID = m_pData->GetDeviceId();
    ShowDeviceIdAndPort();
}

void COrva48View::OnActivateView() {
    CDeviceView::OnActivateView();
    if (m_bConnected && !m_bNetwork && !m_linkItem.GetHoldsPort()) TakePortBack();
}

void COrva48View::OnClose() {
    CDeviceView::OnClose();
    CManyMacCom::Instance().Remove(m_linkItem);
}

void COrva48View::Receive(const Message& message) {
    if (message.id == WM_RELEASE_PORT) {
        OnReleasePort();
    } else {
        CDeviceView::Receive(message);
    }
}

void COrva48View::ShowInputSource(int source, bool send) {
    m_sourceDisplay->setText(ToQt(NameOf(std::array{"Analog", "Digital"}, m_pData->GetInputSource())));
    if (!send) return;
    if (m_bConnected) m_ComData.Enqueue(m_pData->BuildSystemFillFrame(SubCode::InputSource, source, kLiveProgram));
    if (CDeviceView* twin = GetLinkedTwin()) twin->ShowInputSource(source, true);
    m_editors.RefreshInputSource();
}

void COrva48View::OnNetWork() {
    m_networkButton->SetState(true);
    if (TurnToLinkedTwin()) return;
    const bool wasNetwork = m_bNetwork;
    CloseLink();
    if (wasNetwork) return;

    CNetWorDlg dialog(window(), m_strIPAddress);
    if (dialog.exec() != QDialog::Accepted) return;

    m_strIPAddress = dialog.GetAddress();
    m_networkButton->SetState(false);
    m_ComData.SetNotifyWindow(this);
    if (!m_Socket.Connect(m_strIPAddress.toStdString(), m_ComData)) {
        CloseNetLink();
        ShowMessage("Unable to Open NetWork!");
        return;
    }

    CManyMacCom::Instance().ReleaseOthers(*this);
    m_bNetwork = true;
    MarkLinked(LedColor::Red);
    // Before the first read, which may well end with the link closed again.
    m_networkButton->setText("UnNetWork");
    m_linkDisplay->setText("Link");
    m_addressDisplay->setText(m_strIPAddress);
    StartTalking();
}

void COrva48View::CloseNetLink() {
    m_Socket.Close();
    m_bNetwork = false;
    m_networkButton->setText("NetWork");
    m_networkButton->SetState(true);
    MarkUnlinked();
}

bool COrva48View::OpenSerialLink() {
    const bool takingOver = CManyMacCom::Instance().HoldsPort();
    CManyMacCom::Instance().ReleaseOthers(*this);
    if (!CDeviceView::OpenSerialLink()) return false;
    if (takingOver) m_ComData.IgnoreSerialUntilNextSend();
    m_linkItem.SetHoldsPort(true);
    m_linkDisplay->setText("Link");
    return true;
}

void COrva48View::CloseLink() {
    if (m_bNetwork) {
        CloseNetLink();
    } else {
        CloseSerialLink();
    }
}

void COrva48View::MarkUnlinked() {
    CDeviceView::MarkUnlinked();
    m_linkDisplay->setText("Unlink");
    m_linkItem.Clear();
    ClearLamps();
}

void COrva48View::SendAfterConnect() {
    CDeviceView::SendAfterConnect();
    m_linkItem.SetLoaded(true);
}

void COrva48View::WriteHead() {
    if (m_bNetwork) {
        m_Socket.Send(m_ComData.GetHead());
    } else {
        CDeviceView::WriteHead();
    }
}

const char* COrva48View::GetGiveUpMessage() const {
    return m_bNetwork ? "Unable to Open NetWork" : CDeviceView::GetGiveUpMessage();
}

// The queue is kept: its frames carry edits that the window already shows.
void COrva48View::OnReleasePort() {
    if (m_bNetwork) return;
    m_ComData.ClosePort();
    m_ComData.ResetParser();
    m_linkItem.SetHoldsPort(false);
    StopPump();
    if (m_ComData.GetQueueCount() == 0) return;
    m_ComData.GetHead().SetUnsent(true);
    m_ComData.GetHead().SetTicks(0);
}

void COrva48View::TakePortBack() {
    CManyMacCom::Instance().ReleaseOthers(*this);
    m_linkItem.SetHoldsPort(true);
    m_ComData.RedirectEvents(*this);
    // If the port has gone, the pump finds the unit silent and closes the link.
    m_ComData.OpenPort(m_strPortName, *this);
    m_ComData.IgnoreSerialUntilNextSend();
    StartPump();
}

}  // namespace sonavel
