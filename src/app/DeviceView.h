// The window on one unit: the graph, the channel strips, and the serial connection. The three models' views differ by
// their ModelTraits; the 4x8 view adds more. The definitions are split by concern into the DeviceView*.cpp files.
//
// A view keeps nothing but its controls. It acts on its CDeviceDoc, and has every view of that show the result.
//
// The pump and the replies keep running inside every modal loop, so the link may be gone after any dialog.
#pragma once

#include <deque>

#include "app/ChannelStrip.h"
#include "app/DeviceDoc.h"
#include "app/FormView.h"
#include "controls/DynamicLED.h"
#include "dialogs/DisplayDlg.h"

namespace sonavel {

class CDeviceView : public CFormView, public DeviceViewInterface {
public:
    ~CDeviceView() override;

    void OnInitialUpdate() override;
    void OnClose() override;
    void Receive(const Message& message) override;

    const ModelTraits& GetTraits() const { return m_traits; }
    CComData& GetLink() { return m_ComData; }
    Bank& GetBank() { return GetDocument()->GetBank(); }
    EditorHost AsEditorHost() { return {this, &m_graph}; }

    bool IsConnected() const override { return m_doc.m_bConnected; }
    bool CloseSerialLink() override;
    void SendRequest(SubCode code) override;
    void RedrawGraphs() override;
    void ShowInputName(int input) override { ShowChannel(Side::Input, input); }
    void ShowOutputName(int output) override { ShowChannel(Side::Output, output); }
    void ShowInputSource(int /*source*/, bool /*send*/) override {}
    void CopyChannel(int source, int target, Side side) override;
    void OnEditorClosed(const ChannelEditor& editor) override { m_doc.m_editors.Forget(editor); }
    ProgramNames& GetProgramNames() override { return m_doc.m_strProgramNames; }
    void StoreProgram(int program) override;
    void RecallProgram(int program) override;
    void SaveProgramFile() override;
    void OpenProgramFile() override;
    void SendBankFromFile() override;
    void ReadBank() override;

protected:
    CDeviceView(const std::shared_ptr<CDeviceDoc>& document, ModelKind model);

    void paintEvent(QPaintEvent* event) override;

    // Layout.
    CStateButton& AddCommand(CommandButton place, const QString& caption, Handler onClick);
    CStateButton& AddDisplay(int id, int x, int width, const QString& text);
    CTransparentStatic& AddStatusLabel(int id, int x, int width, const QString& text);

    // A Refresh brings this view up to date with the document, a Show every view.
    virtual void RefreshChannelControls();
    virtual void RefreshLinkState();
    void RefreshDeviceIdAndPort();
    void ShowLinkState();
    void ShowDeviceIdAndPort();
    void ShowLevels(const Levels& levels);

    // The connection, whichever road it takes.
    virtual bool OpenSerialLink();
    virtual void CloseLink() { CloseSerialLink(); }
    virtual void WriteHead() { m_ComData.SendHead(); }
    virtual const char* GetGiveUpMessage() const { return "Unable to Open COM-Port"; }
    void MarkLinked();
    virtual void MarkUnlinked();
    /// Turns to the unit that has `m_nDeviceID` and reads its program. Nothing is written to it.
    void StartTalking();
    virtual void SendAfterConnect();
    void StartPump();
    void StopPump() { m_doc.m_pump.Stop(); }

    const ModelTraits& m_traits;
    CDeviceDoc& m_doc;
    CAudio_Data* m_pData;
    CComData& m_ComData;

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
    void RefreshMeters();
    void ShowChannel(Side side, int index);
    /// After the whole program has been replaced.
    void ShowProgram();

    void OnConnection();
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
    void OnGraphEdited(GraphMode mode);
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

    CCFStatic& m_graph;
    std::deque<ChannelStrip> m_strips;  ///< The inputs', then the outputs'.
    CStateButton* m_idDisplay = nullptr;
    CDynamicLED* m_led = nullptr;
    CDisplayDlg m_DisplayDlg{this, m_doc.m_bTransferRunning};
};

}  // namespace sonavel
