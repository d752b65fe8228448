// Whole programs, to and from the unit and the disk. A transfer always covers twelve channels, whatever the model.

#include "app/DeviceView.h"

namespace sonavel {
namespace {

constexpr int kInputsMutedForStore = 2;

}  // namespace

// SendPump ends the transfer when it sends a bulk frame that is marked as last, so a store whose
// final frame lacked the mark would leave the box waiting.
void CDeviceView::EnqueueBulk(CSendData item, void (CSendData::*markLast)(bool)) {
    item.SetBulk(true);
    if (markLast) (item.*markLast)(true);
    m_ComData.Enqueue(std::move(item));
}

void CDeviceView::EnqueueReads(int program, int parameter, bool last) {
    for (int input = 0; input < kInputCount; ++input) {
        EnqueueBulk(m_pData->BuildChannelReadFrame(program, FrameGroup::Input, input, parameter));
    }
    for (int output = 0; output < kOutputCount; ++output) {
        // Outputs are asked for after inputs, so the final output carries the mark. In a store the
        // inputs come last, and the final input has it.
        EnqueueBulk(m_pData->BuildChannelReadFrame(program, FrameGroup::Output, output, parameter),
                    last && output == kOutputCount - 1 ? &CSendData::SetLastOfRead : nullptr);
    }
}

void CDeviceView::EnqueueOutputBlocks(const CAudio_Data& source, int program) {
    for (int output = 0; output < kOutputCount; ++output) EnqueueBulk(source.BuildOutputBlockFrame(program, output));
}

void CDeviceView::EnqueueInputBlocks(const CAudio_Data& source, int program, bool last) {
    for (int input = 0; input < kInputCount; ++input) {
        EnqueueBulk(source.BuildInputBlockFrame(program, input),
                    last && input == kInputCount - 1 ? &CSendData::SetLastOfStore : nullptr);
    }
}

// The flags that this raises send the inputs' true state once more after the transfer.
void CDeviceView::EnqueueMutes() {
    for (int index = 0; index < kInputsMutedForStore; ++index) {
        CAudio_InData& input = m_pData->GetInput(index);
        // The input is off only while its frame is built. The unit is muted, but the program held
        // here keeps the user's setting.
        const bool on = input.GetOn();
        input.SetOn(false);
        m_ComData.Enqueue(m_pData->BuildInputMainFrame(index));
        input.SetOn(on);
    }
}

void CDeviceView::RunTransfer() {
    // Raised before the box opens, since the box is given this flag to watch. SendPump lowers it
    // with the last frame, EndRead with the end of a read, and MarkUnlinked when the link goes.
    m_doc.m_bTransferRunning = true;
    m_DisplayDlg.exec();
}

bool CDeviceView::AwaitRead() {
    while (m_ComData.GetRead().GetKind() != ReadKind::None) RunTransfer();
    // Asked after the wait, because the link may have closed during it.
    return m_doc.m_bConnected;
}

void CDeviceView::RecallProgram(int program) {
    if (!AwaitRead()) return;
    // Set after AwaitRead, or it would replace a read still under way. While it stands, OnTimer
    // sends level requests in place of edits, which the incoming program is about to replace.
    m_ComData.GetRead() = PendingRead(ReadKind::Live);
    EnqueueReads(program, kWholeChannel, true);
    RunTransfer();
}

void CDeviceView::StoreProgram(int program) {
    if (!AwaitRead()) return;
    SetMainTitle(m_traits.storeCaption + m_pData->GetName());
    m_ComData.Enqueue(m_pData->BuildProgramNameFrame(program));
    if (program == kLiveProgram) {
        // The outputs change one by one, and must not be heard until all have. The input blocks undo the mute.
        EnqueueMutes();
        // The blocks carry the set frequencies, so the next edit starts from those and not from a file's leftovers.
        m_pData->EndCrossoverSweeps();
    }
    EnqueueOutputBlocks(*m_pData, program);
    EnqueueInputBlocks(*m_pData, program, true);
    RunTransfer();
}

void CDeviceView::ReadBank() {
    if (!AwaitRead()) return;
    // OnBankDone checks for this kind, then fills the bank from the answers and asks where to save
    // it.
    m_ComData.GetRead() = PendingRead(ReadKind::Bank);
    for (int program = 1; program <= kStoredProgramCount; ++program) {
        // Only the last program's final request is marked, so one box covers the whole bank, at
        // twelve requests a program.
        EnqueueReads(program, kStoredChannel, program == kStoredProgramCount);
    }
    RunTransfer();
}

void CDeviceView::SendBankFromFile() {
    if (!AwaitRead() || !OpenBankFile()) return;
    // Without a pump, nothing would ever close the transfer box.
    if (!m_doc.m_bConnected) return;

    // A scratch program, so that the one on screen stays untouched. Its frames need the unit's
    // model and ID, which are set before the loop.
    CAudio_Data stored;
    stored.SetModel(m_traits.kind);
    stored.SetDeviceId(m_pData->GetDeviceId());
    for (int program = 1; program <= kStoredProgramCount; ++program) {
        // Programs count from 1 and the bank's records from 0, so program 1 is record 0. The names
        // are indexed by the program number itself.
        stored.LoadFromBankRecord(GetBank()[program - 1]);
        m_doc.m_strProgramNames[program] = stored.GetName();
        m_ComData.Enqueue(stored.BuildProgramNameFrame(program));
        EnqueueOutputBlocks(stored, program);
        EnqueueInputBlocks(stored, program, program == kStoredProgramCount);
    }
    RunTransfer();
}

bool CDeviceView::OpenBankFile() {
    const QString path = ChooseFileToOpen(m_traits.bankFile);
    // An empty path means that no file was chosen, and counts as a failure to load.
    return !path.isEmpty() && LoadFile(*GetDocument(), m_traits.bankFile, path);
}

void CDeviceView::SaveBankFile() {
    const QString path = ChooseFileToSave(m_traits.bankFile);
    if (!path.isEmpty()) SaveFile(*GetDocument(), m_traits.bankFile, path);
}

void CDeviceView::OpenProgramFile() {
    // A live read that ended later would replace the program from the file. The result is ignored,
    // since a file can be opened without a link.
    AwaitRead();
    const QString path = ChooseFileToOpen(m_traits.programFile);
    if (path.isEmpty() || !LoadFile(*GetDocument(), m_traits.programFile, path)) return;
    m_doc.ForgetPath();
    SetMainTitle(m_traits.fileCaption + m_pData->GetName());
    ShowProgram();
    // Comes last because it returns at once without a link, when the file is already loaded and
    // shown. With a link, its caption replaces the one set above.
    StoreProgram(kLiveProgram);
}

void CDeviceView::SaveProgramFile() {
    // Lets a live read finish first, so that the file gets the program it brings and not the one
    // it is about to replace.
    AwaitRead();
    const QString path = ChooseFileToSave(m_traits.programFile);
    if (path.isEmpty() || !SaveFile(*GetDocument(), m_traits.programFile, path)) return;
    SetMainTitle(m_traits.fileCaption + m_pData->GetName());
}

}  // namespace sonavel
