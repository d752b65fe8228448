// The window on one unit: the graph, the channel strips, and the serial connection. The three models' views differ by
// their ModelTraits; the 4x8 view adds more. The definitions are split by concern into the DeviceView*.cpp files.
//
// The pump and the replies keep running inside every modal loop, so the link may be gone after any dialog.
#pragma once

#include <deque>

#include "app/ChannelStrip.h"
#include "app/EditorTable.h"
#include "app/FormView.h"
#include "controls/DynamicLED.h"
#include "dialogs/DisplayDlg.h"
#include "link/ComData.h"

namespace sonavel {

class CDeviceView : public CFormView, public DeviceViewInterface {
public:
    void OnInitialUpdate() override;
    void OnActivateView() override;
    void OnClose() override;
    void Receive(const Message& message) override;

    const ModelTraits& GetTraits() const { return m_traits; }
    CComData& GetLink() { return m_ComData; }
    Bank& GetBank() { return GetDocument()->GetBank(); }

    bool IsConnected() const override { return m_bConnected; }
    bool CloseSerialLink() override;
    void SendRequest(SubCode code) override;
    void ShowInputName(int input) override { Strip(Side::Input, input).Refresh(); }
    void ShowOutputName(int output) override { Strip(Side::Output, output).Refresh(); }
    void ShowInputSource(int /*source*/, bool /*send*/) override {}
    void CopyChannel(int source, int target, Side side) override;
    void OnEditorClosed(const ChannelEditor& editor) override { m_editors.Forget(editor); }
    ProgramNames& GetProgramNames() override { return m_strProgramNames; }
    void StoreProgram(int program) override;
    void RecallProgram(int program) override;
    void SaveProgramFile() override;
    void OpenProgramFile() override;
    void SendBankFromFile() override;
    void ReadBank() override;

protected:
    CDeviceView(std::shared_ptr<COrva48Doc> document, ModelKind model);

    void paintEvent(QPaintEvent* event) override;

    // Layout.
    CStateButton& AddCommand(CommandButton place, const QString& caption, Handler onClick);
    CStateButton& AddDisplay(int id, int x, int width, const QString& text);
    CTransparentStatic& AddStatusLabel(int id, int x, int width, const QString& text);
    void ShowDeviceIdAndPort();

    // The connection, whichever road it takes.
    /// Windows on one document share its change flags and its device ID, so only one of them may have a link. This is
    /// the other window that has it, if there is one.
    CDeviceView* GetLinkedTwin() const;
    /// For a connect button: if another window has the link, brings that to the front and returns true.
    bool TurnToLinkedTwin();
    virtual bool OpenSerialLink();
    virtual void CloseLink() { CloseSerialLink(); }
    virtual void WriteHead() { m_ComData.SendHead(); }
    virtual const char* GetGiveUpMessage() const { return "Unable to Open COM-Port"; }
    void MarkLinked(LedColor color);
    virtual void MarkUnlinked();
    /// Turns to the unit that has `m_nDeviceID` and reads its program. Nothing is written to it.
    void StartTalking();
    virtual void SendAfterConnect();
    void StartPump();
    void StopPump() { m_pump.Stop(); }
    void ClearLamps();

    const ModelTraits& m_traits;
    CAudio_Data* m_pData;
    CComData m_ComData;
    bool m_bConnected = false;
    std::string m_strPortName;
    int m_nDeviceID = kDeviceIds.min;

    CCFStatic& m_graph;
    EditorTable m_editors;
    CStateButton* m_connectionButton = nullptr;
    CTransparentStatic* m_portLabel = nullptr;
    CStateButton* m_portDisplay = nullptr;
    CStateButton* m_linkDisplay = nullptr;

private:
    void InitControls();
    void AddStatusLine();
    void AddCommands();
    void AddOpener(CommandButton place, const QString& caption, void (CDeviceView::*runDialog)());
    void AddStrips(Side side);
    ChannelStrip& Strip(Side side, int index);
    void RefreshChannelControls();
    /// After the whole program has been replaced.
    void ShowProgram();

    void OnConnection();
    void RestLed();
    void OnTimer();
    void WatchRead();
    void SendPump();

    void OnSerialEvent(int events);
    bool EndRead();
    void OnLiveDone();
    void OnBankDone(int program);
    void CopySettings();
    void OnDeviceInfo();
    void OnLevels();
    void RejectUnit(const char* message);

    void EnqueueBulk(CSendData item, void (CSendData::*markLast)(bool) = nullptr);
    void EnqueueReads(int program, int parameter, bool last);
    void EnqueueOutputBlocks(const CAudio_Data& source, int program);
    void EnqueueInputBlocks(const CAudio_Data& source, int program, bool last);
    void EnqueueMutes();
    void RunTransfer();
    /// A read outlasts its box, which closes on the last request. Whatever uses or replaces the whole program first
    /// waits here for the last answer. Returns whether the link is up.
    bool AwaitRead();
    bool OpenBankFile();
    void SaveBankFile();

    void OnDataView();
    void OnProgram();
    void OnCopy();
    void OnInterface();
    void OnBoxName();
    void OnDevice();
    void ChangeDeviceId(int id);
    void SwitchDevice(int id);

    ProgramNames m_strProgramNames;
    std::deque<ChannelStrip> m_strips;  ///< The inputs', then the outputs'.
    CStateButton* m_idDisplay = nullptr;
    CDynamicLED* m_led = nullptr;
    bool m_bTransferRunning = false;
    bool m_settingsDue = false;
    CDisplayDlg m_DisplayDlg{this, m_bTransferRunning};
    Timer m_pump{[this] { OnTimer(); }};
};

}  // namespace sonavel
