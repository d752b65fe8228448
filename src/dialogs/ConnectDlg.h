// Asks for a serial port and a device ID, and can search the line for units. For the search it borrows the link of a
// view that is not connected, and leaves it closed and empty.
#pragma once

#include "controls/GradientProgressCtrl.h"
#include "dialogs/DeviceViewInterface.h"
#include "dialogs/ToolDialog.h"
#include "link/ComData.h"
#include "platform/Timer.h"

namespace sonavel {

class CConnectDlg : public ToolDialog {
public:
    struct Owner {
        DeviceViewInterface& view;
        MessageReceiver& portReader;  ///< Reads the link's port when told of an event.
        CComData& link;
        const CAudio_Data& program;
    };

    CConnectDlg(QWidget* parent, const Owner& owner, const std::string& lastPortName);

    std::string GetPortName() const { return m_ports->currentText().toStdString(); }
    /// 0 if a search found nothing.
    int GetDeviceId() const { return m_ids->currentText().toInt(); }

    void Receive(const Message& message) override;
    void done(int result) override;

private:
    void FillComPortCombo(const QString& lastPortName);
    void OnSearchId();
    void OnSearchTimer();
    void OnSearchDone();
    void StopSearch();

    Owner m_owner;
    DropList* m_ports = nullptr;
    DropList* m_ids = nullptr;
    CGradientProgressCtrl* m_progress = nullptr;
    int m_ticksAfterLastQuery = 0;
    Timer m_searchTimer{[this] { OnSearchTimer(); }};
};

}  // namespace sonavel
