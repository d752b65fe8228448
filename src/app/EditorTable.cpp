#include "app/EditorTable.h"

#include "dialogs/InDataDlg.h"
#include "dialogs/InEQDlg.h"
#include "dialogs/OutDataDlg.h"
#include "dialogs/OutEQDlg.h"

namespace sonavel {

// Qt would delete them too, but only after the program that they point into.
EditorTable::~EditorTable() {
    for (ChannelEditor* editor : m_slots) delete editor;
}

std::size_t EditorTable::SlotOf(EditorKind kind, int channel) {
    return channel * kKindCount + static_cast<int>(kind);
}

ChannelEditor* EditorTable::Create(EditorKind kind, const EditorContext& context) {
    switch (kind) {
        case EditorKind::InputEq: return new CInEQDlg(context);
        case EditorKind::InputData: return new CInDataDlg(context);
        case EditorKind::OutputEq: return new COutEQDlg(context);
        case EditorKind::OutputData: break;
    }
    return new COutDataDlg(context);
}

void EditorTable::Open(EditorKind kind, int channel, const EditorHost& host) {
    ChannelEditor*& editor = m_slots.at(SlotOf(kind, channel));
    if (!editor) editor = Create(kind, {m_program, host});
    editor->SetHost(host);
    editor->SetChannel(channel);
    editor->showNormal();
    // All editors open in the same place, so this one may lie beneath the others.
    editor->raise();
}

void EditorTable::HandOver(const DeviceViewInterface& leaving, const EditorHost& heir) {
    for (ChannelEditor* editor : m_slots) {
        if (editor && &editor->View() == &leaving) editor->SetHost(heir);
    }
}

ChannelEditor* EditorTable::Find(EditorKind kind, int channel) const {
    return m_slots.at(SlotOf(kind, channel));
}

void EditorTable::Forget(const ChannelEditor& editor) {
    std::ranges::replace(m_slots, &editor, nullptr);
}

void EditorTable::CloseAll() {
    for (ChannelEditor* editor : m_slots) {
        if (editor) editor->CloseDialog();
    }
}

void EditorTable::Reload(Side side, int channel) {
    for (ChannelEditor* editor : m_slots) {
        if (editor && editor->GetSide() == side && editor->GetChannel() == channel) editor->Reload();
    }
}

void EditorTable::ReloadAll() {
    for (ChannelEditor* editor : m_slots) {
        if (editor) editor->Reload();
    }
}

void EditorTable::RefreshInputSource() {
    for (ChannelEditor* editor : m_slots) {
        if (auto* input = dynamic_cast<CInDataDlg*>(editor)) input->RefreshInputSource();
    }
}

// The whole editor, because the graph names the filter last hovered over, which need not be the one that was dragged.
void EditorTable::OnGraphEdited(GraphMode mode, int channel) {
    ChannelEditor* editor = nullptr;
    if (mode == GraphMode::InputEq) editor = Find(EditorKind::InputEq, channel);
    if (mode == GraphMode::OutputEq) editor = Find(EditorKind::OutputEq, channel);
    if (mode == GraphMode::Crossover) editor = Find(EditorKind::OutputData, channel);
    if (editor) editor->Reload();
}

}  // namespace sonavel
