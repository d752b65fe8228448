// What a device view does when its link, its port or its graph has something to report.

#include "app/DeviceView.h"
#include "platform/Prompts.h"

namespace sonavel {
namespace {

constexpr int kSerialTimeoutError = 1460;
/// The ninth character of the identification is free to differ.
constexpr std::size_t kIdentifyingCharacters = 8;

}  // namespace

void CDeviceView::Receive(const Message& message) {
    switch (message.id) {
        case WM_TIMER: OnTimer(); break;
        case WM_SERIAL_EVENT: OnSerialEvent(message.wParam); break;
        case WM_LINK_LIVE_DONE: OnLiveDone(); break;
        case WM_LINK_BANK_DONE: OnBankDone(message.wParam); break;
        case WM_LINK_SETTINGS_DONE: CopySettings(); break;
        case WM_LINK_DEVICE_INFO: OnDeviceInfo(); break;
        case WM_LINK_LEVELS: OnLevels(); break;
        case WM_LINK_ID_CHECK:
            if (message.wParam == 0) RejectUnit("Device Type Error!");
            break;
        case WM_GRAPH_EDITED: OnGraphEdited(GraphMode{message.lParam}); break;
        default: Dispatch(message);
    }
}

void CDeviceView::OnSerialEvent(int events) {
    if (events >> 16 == kSerialTimeoutError) ShowMessage("111");
    if (events & kSerialBytesReceived) m_ComData.ReadSerial();
}

/// Returns whether every block has come.
bool CDeviceView::EndRead() {
    m_doc.m_bTransferRunning = false;
    return std::exchange(m_ComData.GetRead(), PendingRead()).IsComplete();
}

void CDeviceView::OnLiveDone() {
    if (!m_ComData.GetRead().MayEnd(ReadKind::Live)) return;
    // The next edit would send what the window has in place of the missing block.
    if (!EndRead()) {
        RejectUnit(GetGiveUpMessage());
        return;
    }
    if (m_doc.m_settingsDue) CopySettings();

    const CAudio_Data& received = m_ComData.GetReceiveProgram();
    const ModelInfo& model = InfoOf(m_traits.kind);
    for (int index = 0; index < model.inputs; ++index) m_pData->GetInput(index).CopyFrom(received.GetInput(index));
    for (int index = 0; index < model.outputs; ++index) m_pData->GetOutput(index).CopyFrom(received.GetOutput(index));
    // What was edited before is gone from the screen. Clearing the flags alone would let a crossover go on sweeping.
    m_pData->EndCrossoverSweeps();
    m_pData->ClearChangeFlags();
    m_doc.ForgetPath();

    const std::string& name = m_pData->GetName();
    SetMainTitle(ModelCaption(m_traits.kind) + (name.empty() ? "" : m_traits.liveCaptionJoint) + name);
    ShowProgram();
}

void CDeviceView::OnBankDone(int program) {
    if (program != kStoredProgramCount || !m_ComData.GetRead().MayEnd(ReadKind::Bank)) return;
    if (!EndRead()) {
        ShowMessage("Not all programs were received");
        return;
    }
    for (int number = 1; BankRecord & record : GetBank()) {
        record = m_ComData.GetBankRecord(number);
        record.name = m_doc.m_strProgramNames[number++];
    }
    SaveBankFile();
}

void CDeviceView::CopySettings() {
    m_doc.m_settingsDue = false;
    m_pData->CopySettingsFrom(m_ComData.GetReceiveProgram());
    // The program has the unit's name now, whatever becomes of the read.
    m_doc.ForgetPath();
    m_pData->SetInputSource(m_ComData.GetInputSource());
    m_doc.m_strProgramNames = m_ComData.GetProgramNames();
}

void CDeviceView::OnDeviceInfo() {
    // Copies, since more replies may arrive behind the boxes.
    const std::string text = m_ComData.GetDeviceIdText();
    const bool sameModel = m_ComData.GetModelCode() == InfoOf(m_traits.kind).modelText;
    for (std::size_t i = 0; i < kIdentifyingCharacters; ++i) {
        if (i >= text.size() || text[i] != kIdentificationText[i]) RejectUnit("Device is error!");
    }
    if (!sameModel) RejectUnit("DeviceType is error!");
}

void CDeviceView::RejectUnit(const char* message) {
    CloseLink();
    ShowMessage(message);
}

void CDeviceView::OnLevels() {
    // The message is posted, and may arrive after the link has closed and the meters were cleared.
    if (m_doc.m_bConnected) ShowLevels(m_ComData.GetLevels());
}

void CDeviceView::OnGraphEdited(GraphMode mode) {
    m_doc.m_editors.OnGraphEdited(mode, m_graph.GetEditedIndex());
    RedrawGraphs();
}

}  // namespace sonavel
