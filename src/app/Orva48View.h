// The window of the 4x8 model. To the common view it adds the network link, the input source, and the sharing of one
// serial port with the other 4x8 windows.
#pragma once

#include "app/DeviceView.h"
#include "link/ClientSocket.h"
#include "link/ManyMacCom.h"

namespace sonavel {

class COrva48View final : public CDeviceView {
public:
    explicit COrva48View(std::shared_ptr<COrva48Doc> document);
    ~COrva48View() override;

    void OnInitialUpdate() override;
    void OnActivateView() override;
    void OnClose() override;
    void Receive(const Message& message) override;
    void ShowInputSource(int source, bool send) override;

private:
    bool OpenSerialLink() override;
    void CloseLink() override;
    void WriteHead() override;
    const char* GetGiveUpMessage() const override;
    void MarkUnlinked() override;
    void SendAfterConnect() override;

    void OnNetWork();
    void CloseNetLink();
    void OnReleasePort();
    void TakePortBack();

    CMacComItem m_linkItem;
    bool m_bNetwork = false;
    CClientSocket m_Socket;
    QString m_strIPAddress;
    CStateButton* m_networkButton = nullptr;
    CStateButton* m_sourceDisplay = nullptr;
    CStateButton* m_addressDisplay = nullptr;
};

}  // namespace sonavel
