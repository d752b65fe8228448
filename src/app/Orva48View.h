// The window of the 4x8 model. To the common view it adds the network link, the input source, and the sharing of one
// serial port with the other 4x8 windows.
#pragma once

#include "app/DeviceView.h"

namespace sonavel {

class COrva48View final : public CDeviceView {
public:
    explicit COrva48View(const std::shared_ptr<CDeviceDoc>& document);

    void OnInitialUpdate() override;
    void OnActivateView() override;
    void Receive(const Message& message) override;
    void ShowInputSource(int source, bool send) override;

private:
    void RefreshChannelControls() override;
    void RefreshLinkState() override;
    bool OpenSerialLink() override;
    void CloseLink() override;
    void WriteHead() override;
    const char* GetGiveUpMessage() const override;
    void MarkUnlinked() override;
    void SendAfterConnect() override;

    void RefreshInputSource();
    void ClearLamps() { ShowLevels({}); }
    void OnNetWork();
    void CloseNetLink();
    void OnReleasePort();
    void TakePortBack();

    CStateButton* m_networkButton = nullptr;
    CStateButton* m_sourceDisplay = nullptr;
    CStateButton* m_addressDisplay = nullptr;
};

}  // namespace sonavel
