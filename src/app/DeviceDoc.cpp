/*
 * Holds together what the windows on one unit share, and settles what happens as they go. Pump
 * ticks take the same road as link messages: both reach the oldest view, and are dropped when
 * there is none.
 */
#include "app/DeviceDoc.h"

#include "app/DeviceView.h"
#include "platform/Prompts.h"
#include "platform/QtTransports.h"
#include "platform/Settings.h"

namespace sonavel {
namespace {

void ShowAlert(std::string_view text, CComData::Alert alert) {
    ShowMessage(QString::fromUtf8(text), alert == CComData::Alert::Stop ? MessageIcon::Stop : MessageIcon::Warning);
}

}  // namespace

CDeviceDoc::CDeviceDoc()
    : m_ComData(MakeSerialPort(), ShowAlert),
      m_pump([this] { Receive({WM_TIMER}); }),
      m_Socket(MakeTcpSocket()),
      m_strIPAddress(GetDefaultDeviceAddress()) {}

CDeviceDoc::~CDeviceDoc() {
    CManyMacCom::Instance().Remove(m_linkItem);
}

void CDeviceDoc::RemoveView(CDeviceView& view) {
    // A view that was closed comes here again from its destructor. The second call finds nothing
    // to erase and must stop.
    if (std::erase(m_views, &view) == 0) return;
    if (m_views.empty()) {
        CManyMacCom::Instance().Remove(m_linkItem);
    } else {
        m_editors.HandOver(view, m_views.front()->AsEditorHost());
    }
}

void CDeviceDoc::Receive(const Message& message) {
    if (!m_views.empty()) m_views.front()->Receive(message);
}

}  // namespace sonavel
