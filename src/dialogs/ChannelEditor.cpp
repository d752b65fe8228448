#include "dialogs/ChannelEditor.h"

#include <QCloseEvent>

#include "platform/Convert.h"
#include "platform/Lifetime.h"
#include "platform/Placement.h"

namespace sonavel {
namespace {

constexpr int kScreenX = 10;
constexpr QColor kIdleChannelButton{128, 128, 128};

}  // namespace

// A child of the main window, since it may outlast the view that opened it.
ChannelEditor::ChannelEditor(const EditorContext& context, const Template& layout)
    : FormWindow(context.host.graph->window(), layout.font, Keys::Direct), m_context(context), m_layout(layout) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // An editor may be left open when the main window goes.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetBackground(kDarkBackground);
    Place(layout.size);
}

void ChannelEditor::Place(QSize units) {
    setFixedSize(GetUnits().ToPixels(units));
    PlaceOnScreen(*this, {kScreenX, m_layout.screenY});
}

void ChannelEditor::AddChannelButtons(int firstId, const char* captionPrefix, bool inChannelColors) {
    for (int channel = 0; channel < ChannelCount(GetSide()); ++channel) {
        auto& button = Add<CXPStyleButton>(firstId + channel, {4 + 30 * channel, 0, 28, 10},
                                           ToQt(captionPrefix + ChannelSymbol(GetSide(), channel)));
        const QColor own = ToQt(Program().GetChannel(GetSide(), channel).GetColor());
        button.SetFaceColors(inChannelColors ? own : Qt::red, kIdleChannelButton);
        button.hide();
        OnClick(button, [this, channel] { SetChannel(channel); });
        m_channelButtons.push_back(&button);
    }
}

void ChannelEditor::CutOffAt(int x) {
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->x() >= GetUnits().X(x)) control->hide();
    }
    Place({x, m_layout.size.height()});
}

void ChannelEditor::SetChannel(int channel) {
    m_channel = channel;
    setWindowTitle(ToQt(m_layout.captionPrefix + ChannelSymbol(GetSide(), channel)));
    for (int i = 0; CXPStyleButton * button : m_channelButtons) button->SetHighlight(i++ == channel);
    if (UsesGraph()) TakeGraph();
    Reload();
}

void ChannelEditor::SetHost(const EditorHost& host) {
    if (host.graph == &Graph()) return;
    if (Graph().GetMode() == m_layout.graphMode && Graph().GetEditedIndex() == m_channel) {
        Graph().SetMode(GraphMode::Overview);
    }
    m_context.host = host;
}

void ChannelEditor::TakeGraph() {
    if (GetSide() == Side::Input) {
        Graph().SelectInput(m_channel);
    } else {
        Graph().SelectOutput(m_channel);
    }
    Graph().SetMode(m_layout.graphMode);
}

void ChannelEditor::OnClickActivation() {
    if (UsesGraph() && !m_closed) TakeGraph();
}

// A fader's last message may still be on its way, and must not edit a program that was just read from the unit.
void ChannelEditor::Receive(const Message& message) {
    if (!m_closed) Dispatch(message);
}

void ChannelEditor::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_closed) return;
    // Commits what is still being typed.
    setFocus();
    m_closed = true;
    if (UsesGraph()) Graph().SetMode(GraphMode::Overview);
    View().OnEditorClosed(*this);
    DeleteWhenIdle(*this);
}

}  // namespace sonavel
