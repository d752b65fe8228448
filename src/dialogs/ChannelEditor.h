// The base of the four modeless editors. An editor changes the program through its setters and sends nothing itself.
// The view creates it on the heap; when closed it tells the view and deletes itself.
#pragma once

#include <QDialog>
#include <vector>

#include "controls/Buttons.h"
#include "controls/CFStatic.h"
#include "controls/Form.h"
#include "dialogs/ActivationWatcher.h"
#include "dialogs/DeviceViewInterface.h"

namespace sonavel {

/// All of it outlives the editor.
struct EditorContext {
    QWidget& parent;
    DeviceViewInterface& view;
    CAudio_Data& program;
    CCFStatic& graph;
};

class ChannelEditor : public FormWindow<QDialog>, public ActivationWatcher::Window {
public:
    /// Shows that channel, here and in the graph.
    virtual void SetChannel(int channel);
    int GetChannel() const { return m_channel; }
    Side GetSide() const { return m_layout.side; }

    /// Shows the channel's values anew. Changes neither the program nor the graph.
    virtual void Reload() = 0;
    void CloseDialog() { close(); }

    void Receive(const Message& message) override;
    void reject() override { CloseDialog(); }

protected:
    struct Template {
        const char* captionPrefix;
        Side side;
        GraphMode graphMode;  ///< Overview for an editor that does not use the graph.
        DialogFont font;
        QSize size;
        int screenY;
    };

    ChannelEditor(const EditorContext& context, const Template& layout);

    CAudio_Data& Program() const { return m_context.program; }
    DeviceViewInterface& View() const { return m_context.view; }
    CCFStatic& Graph() const { return m_context.graph; }
    bool IsSmallModel() const { return Program().GetModel() != ModelKind::Model4x8; }

    /// A hidden row of buttons that switch this editor to another channel.
    void AddChannelButtons(int firstId, const char* captionPrefix, bool inChannelColors = false);
    /// Hides every control from `x` on, and ends the window there.
    void CutOffAt(int x);

    void closeEvent(QCloseEvent* event) override;

private:
    void OnClickActivation() override;
    void TakeGraph();
    bool UsesGraph() const { return m_layout.graphMode != GraphMode::Overview; }
    void Place(QSize units);

    EditorContext m_context;
    Template m_layout;
    int m_channel = 0;
    bool m_closed = false;
    std::vector<CXPStyleButton*> m_channelButtons;
    std::shared_ptr<ActivationWatcher> m_watcher = ActivationWatcher::Share();
};

}  // namespace sonavel
