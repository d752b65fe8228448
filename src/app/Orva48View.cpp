/*
 * Extends the device view with a network link, an input source display and a serial port that
 * several documents take turns to use. A document talks over its socket or over the port;
 * m_bNetwork says which, and closing, writing and the failure message branch on it. Opening a link
 * makes the other documents give way. A view told to do so by WM_RELEASE_PORT lets go of the port
 * but stays connected, and takes it back when its window is next activated.
 */
#include "app/Orva48View.h"

#include "dialogs/NetWorDlg.h"
#include "platform/Convert.h"
#include "platform/Prompts.h"

namespace sonavel {
namespace {

enum : int { kSourceLabel = 1137, kSourceDisplay = 1583, kSpareField = 1810, kAddressDisplay = 1811 };

constexpr CommandButton kNetworkButton{1813, 36};

}  // namespace

COrva48View::COrva48View(const std::shared_ptr<CDeviceDoc>& document) : CDeviceView(document, ModelKind::Model4x8) {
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

void COrva48View::OnInitialUpdate() {
    // A document without views is new, so it gets its number and joins the shared list here; with
    // two listed, it becomes number 3. Further windows on it skip this.
    if (m_doc.GetViews().empty()) {
        CManyMacCom& documents = CManyMacCom::Instance();
        m_doc.m_nDeviceID = documents.GetCount() + 1;
        m_pData->SetDeviceId(m_doc.m_nDeviceID);
        m_doc.m_linkItem.SetView(&m_doc);
        m_doc.m_linkItem.SetNumber(m_doc.m_nDeviceID);
        documents.Add(m_doc.m_linkItem);
    }
    CDeviceView::OnInitialUpdate();
    RefreshDeviceIdAndPort();
}

void COrva48View::OnActivateView() {
    // Connected without holding the port is the state that OnReleasePort leaves. TakePortBack ends
    // it, so repeated activations do nothing more.
    if (m_doc.m_bConnected && !m_doc.m_bNetwork && !m_doc.m_linkItem.GetHoldsPort()) TakePortBack();
}

void COrva48View::Receive(const Message& message) {
    if (message.id == WM_RELEASE_PORT) {
        OnReleasePort();
    } else {
        CDeviceView::Receive(message);
    }
}

void COrva48View::RefreshChannelControls() {
    CDeviceView::RefreshChannelControls();
    RefreshInputSource();
}

void COrva48View::RefreshInputSource() {
    m_sourceDisplay->setText(ToQt(NameOf(std::array{"Analog", "Digital"}, m_pData->GetInputSource())));
}

void COrva48View::RefreshLinkState() {
    CDeviceView::RefreshLinkState();
    m_networkButton->setText(m_doc.m_bNetwork ? "UnNetWork" : "NetWork");
    m_networkButton->SetState(!m_doc.m_bNetwork);
    m_addressDisplay->setText(m_doc.m_linkedAddress);
    // With neither flag set, the text that the base class left stays.
    if (m_doc.m_bConnected || m_doc.m_wasClosed) m_linkDisplay->setText(m_doc.m_bConnected ? "Link" : "Unlink");
}

void COrva48View::ShowInputSource(int source, bool send) {
    // The displays read the program, not `source`, so the program must hold the new value before
    // this call. The cast requires that all views of the document are of this class.
    for (CDeviceView* view : m_doc.GetViews()) static_cast<COrva48View*>(view)->RefreshInputSource();
    if (!send) return;
    if (m_doc.m_bConnected)
        m_ComData.Enqueue(m_pData->BuildSystemFillFrame(SubCode::InputSource, source, kLiveProgram));
    m_doc.m_editors.RefreshInputSource();
}

void COrva48View::OnNetWork() {
    m_networkButton->SetState(true);
    // Read before CloseLink, which clears the flag. If it was set, the click meant to disconnect
    // and ends here; a serial link is closed too, but the dialog follows.
    const bool wasNetwork = m_doc.m_bNetwork;
    CloseLink();
    if (wasNetwork) return;

    CNetWorDlg dialog(window(), m_doc.m_strIPAddress);
    if (dialog.exec() != QDialog::Accepted) return;

    m_doc.m_strIPAddress = dialog.GetAddress();
    m_networkButton->SetState(false);
    // Set before Connect, so that the receiver is in place when the first data can arrive.
    m_ComData.SetNotifyWindow(&m_doc);
    if (!m_doc.m_Socket.Connect(m_doc.m_strIPAddress.toStdString(), m_ComData)) {
        CloseNetLink();
        ShowMessage("Unable to Open NetWork!");
        return;
    }

    // Waits for a successful connection, so that a failed attempt does not disturb the other
    // documents.
    CManyMacCom::Instance().ReleaseOthers(m_doc);
    m_doc.m_bNetwork = true;
    m_doc.m_linkedAddress = m_doc.m_strIPAddress;
    MarkLinked();
    StartTalking();
}

void COrva48View::CloseNetLink() {
    m_doc.m_Socket.Close();
    m_doc.m_bNetwork = false;
    MarkUnlinked();
}

bool COrva48View::OpenSerialLink() {
    // Asked before ReleaseOthers, because a holder that lets go changes the answer.
    const bool takingOver = CManyMacCom::Instance().HoldsPort();
    CManyMacCom::Instance().ReleaseOthers(m_doc);
    if (!CDeviceView::OpenSerialLink()) return false;
    // Replies to the previous holder's frames may still come in and must not be taken for answers
    // to this document's.
    if (takingOver) m_ComData.IgnoreSerialUntilNextSend();
    m_doc.m_linkItem.SetHoldsPort(true);
    return true;
}

void COrva48View::CloseLink() {
    if (m_doc.m_bNetwork) {
        CloseNetLink();
    } else {
        CloseSerialLink();
    }
}

void COrva48View::MarkUnlinked() {
    CDeviceView::MarkUnlinked();
    m_doc.m_linkItem.Clear();
    ClearLamps();
}

void COrva48View::SendAfterConnect() {
    CDeviceView::SendAfterConnect();
    m_doc.m_linkItem.SetLoaded(true);
}

void COrva48View::WriteHead() {
    if (m_doc.m_bNetwork) {
        m_doc.m_Socket.Send(m_ComData.GetHead());
    } else {
        CDeviceView::WriteHead();
    }
}

const char* COrva48View::GetGiveUpMessage() const {
    return m_doc.m_bNetwork ? "Unable to Open NetWork" : CDeviceView::GetGiveUpMessage();
}

// The queue is kept: its frames carry edits that the window already shows.
void COrva48View::OnReleasePort() {
    // A network link does not use the port, so it has nothing to give up.
    if (m_doc.m_bNetwork) return;
    m_ComData.ClosePort();
    // The rest of a half-received frame will not come once the port is closed.
    m_ComData.ResetParser();
    // m_bConnected stays set, which is how OnActivateView knows to take the port back.
    m_doc.m_linkItem.SetHoldsPort(false);
    StopPump();
    if (m_ComData.GetQueueCount() == 0) return;
    CSendData& head = m_ComData.GetHead();
    // The unit may have heard the copy that went out already, and answer that one late.
    if (!head.GetUnsent()) m_ComData.MarkHeadResent();
    // Unsent and with its ticks at zero, the head frame starts afresh once the pump runs again.
    head.SetUnsent(true);
    head.SetTicks(0);
}

void COrva48View::TakePortBack() {
    CManyMacCom::Instance().ReleaseOthers(m_doc);
    // Set whether or not OpenPort succeeds, as a failure is left to the pump.
    m_doc.m_linkItem.SetHoldsPort(true);
    m_ComData.RedirectEvents(m_doc);
    // If the port has gone, the pump finds the unit silent and closes the link.
    m_ComData.OpenPort(m_doc.m_strPortName, m_doc);
    m_ComData.IgnoreSerialUntilNextSend();
    StartPump();
}

}  // namespace sonavel
