// The open editors of one device view: at most one of each kind for each channel. It deletes those still open.
#pragma once

#include <array>

#include "dialogs/ChannelEditor.h"

namespace sonavel {

enum class EditorKind { InputEq, InputData, OutputEq, OutputData };

class EditorTable {
public:
    explicit EditorTable(const EditorContext& context) : m_context(context) {}
    ~EditorTable();
    EditorTable(const EditorTable&) = delete;
    EditorTable& operator=(const EditorTable&) = delete;

    /// Creates the editor unless it is open, and shows it without taking the focus.
    void Open(EditorKind kind, int channel);
    ChannelEditor* Find(EditorKind kind, int channel) const;
    void Forget(const ChannelEditor& editor);
    void CloseAll();

    // For when the program has changed behind the editors' backs.
    void Reload(Side side, int channel);
    void ReloadAll();
    void RefreshInputSource();
    void OnGraphEdited(GraphMode mode);

private:
    static constexpr int kKindCount = 4;

    static std::size_t SlotOf(EditorKind kind, int channel);
    ChannelEditor* Create(EditorKind kind) const;

    EditorContext m_context;
    std::array<ChannelEditor*, kKindCount * kOutputCount> m_slots{};
};

}  // namespace sonavel
