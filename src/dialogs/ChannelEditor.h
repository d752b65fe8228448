// The base of the four modeless editors. An editor changes the program through its setters and sends nothing itself.
// It is created on the heap; when closed it tells its view and deletes itself.
#pragma once

#include <QDialog>
#include <vector>

#include "controls/Buttons.h"
#include "controls/CFStatic.h"
#include "controls/Form.h"
#include "dialogs/ActivationWatcher.h"
#include "dialogs/DeviceViewInterface.h"

namespace sonavel {

/// The window that an editor works with.
struct EditorHost {
    DeviceViewInterface* view;
    CCFStatic* graph;
};

/// All of it outlives the open editor, unless that is given another host in time.
struct EditorContext {
    CAudio_Data& program;
    EditorHost host;
};

class ChannelEditor : public FormWindow<QDialog>, public ActivationWatcher::Window {
public:
    /// Shows that channel, here and in the graph.
    virtual void SetChannel(int channel);
    int GetChannel() const { return m_channel; }
    Side GetSide() const { return m_layout.side; }

    /// The last host's graph goes back to the overview if it was showing this editor's channel.
    void SetHost(const EditorHost& host);
    DeviceViewInterface& View() const { return *m_context.host.view; }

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
    bool IsSmallModel() const { return Program().GetModel() != ModelKind::Model4x8; }

    /// A hidden row of buttons that switch this editor to another channel.
    void AddChannelButtons(int firstId, const char* captionPrefix, bool inChannelColors = false);
    /// Hides every control from `x` on, and ends the window there.
    void CutOffAt(int x);

    void closeEvent(QCloseEvent* event) override;

private:
    void OnClickActivation() override;
    CCFStatic& Graph() const { return *m_context.host.graph; }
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
