// The document behind device windows. The link, its state and the set of editors belong to it, and every one of its
// views shows them and acts on them alike. The views share it, and it goes with the last of them.
#pragma once

#include <optional>
#include <vector>

#include "app/EditorTable.h"
#include "link/ClientSocket.h"
#include "link/ManyMacCom.h"
#include "model/Orva48Doc.h"

namespace sonavel {

class CDeviceView;

class CDeviceDoc final : public COrva48Doc, public Receiving<QObject> {
public:
    CDeviceDoc();
    ~CDeviceDoc() override;

    /// Those of the open windows, oldest first.
    const std::vector<CDeviceView*>& GetViews() const { return m_views; }
    void AddView(CDeviceView& view) { m_views.push_back(&view); }
    /// The editors that worked with this view go on with another, if there is one.
    void RemoveView(CDeviceView& view);

    /// The link's messages and the pump's ticks go to the oldest view, which acts for all.
    void Receive(const Message& message) override;

    CComData m_ComData;
    Timer m_pump;
    bool m_bConnected = false;
    bool m_wasClosed = false;  ///< Until a link has been up or closed, the windows say nothing about it.
    bool m_bTransferRunning = false;
    bool m_settingsDue = false;
    std::string m_strPortName;
    int m_nDeviceID = kDeviceIds.min;
    ProgramNames m_strProgramNames;
    std::optional<Levels> m_meters;  ///< What the meters show, once there has been anything to show.

    // Of the 4x8 model only.
    CMacComItem m_linkItem;
    CClientSocket m_Socket;
    bool m_bNetwork = false;
    QString m_strIPAddress;   ///< What the network dialog offers.
    QString m_linkedAddress;  ///< The last one that took a connection.

    EditorTable m_editors{GetProgram()};

private:
    std::vector<CDeviceView*> m_views;
};

}  // namespace sonavel
