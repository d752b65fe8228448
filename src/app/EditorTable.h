// The open editors of one document: at most one of each kind for each channel. It deletes those still open.
#pragma once

#include <array>

#include "dialogs/ChannelEditor.h"

namespace sonavel {

enum class EditorKind { InputEq, InputData, OutputEq, OutputData };

class EditorTable {
public:
    explicit EditorTable(CAudio_Data& program) : m_program(program) {}
    ~EditorTable();
    EditorTable(const EditorTable&) = delete;
    EditorTable& operator=(const EditorTable&) = delete;

    /// Creates the editor unless it is open, and shows it without taking the focus. From now on it works with `host`.
    void Open(EditorKind kind, int channel, const EditorHost& host);
    void HandOver(const DeviceViewInterface& leaving, const EditorHost& heir);
    ChannelEditor* Find(EditorKind kind, int channel) const;
    void Forget(const ChannelEditor& editor);
    void CloseAll();

    // For when the program has changed behind the editors' backs.
    void Reload(Side side, int channel);
    void ReloadAll();
    void RefreshInputSource();
    void OnGraphEdited(GraphMode mode, int channel);

private:
    static constexpr int kKindCount = 4;

    static std::size_t SlotOf(EditorKind kind, int channel);
    static ChannelEditor* Create(EditorKind kind, const EditorContext& context);

    CAudio_Data& m_program;
    std::array<ChannelEditor*, kKindCount * kOutputCount> m_slots{};
};

}  // namespace sonavel
