// A device view's life and layout.

#include "app/DeviceView.h"

#include "controls/Painting.h"
#include "platform/Convert.h"
#include "platform/Prompts.h"
#include "platform/QtTransports.h"

namespace sonavel {
namespace {

constexpr QSize kSize{678, 449};
constexpr QRect kGraph{11, 22, 602, 168};
constexpr QColor kBackground{151, 163, 175};
constexpr QColor kStatusStrip{218, 37, 28};

void ShowAlert(std::string_view text, CComData::Alert alert) {
    ShowMessage(QString::fromUtf8(text), alert == CComData::Alert::Stop ? MessageIcon::Stop : MessageIcon::Warning);
}

}  // namespace

CDeviceView::CDeviceView(std::shared_ptr<COrva48Doc> document, ModelKind model)
    : CFormView(std::move(document), kSansSerif8, kSize),
      m_traits(TraitsOf(model)),
      m_pData(&GetDocument()->GetProgram()),
      m_ComData(MakeSerialPort(), ShowAlert),
      m_graph(Add<CCFStatic>(m_traits.graphId, kGraph)),
      m_editors({*this, *this, *m_pData, m_graph}) {
    InitControls();
}

void CDeviceView::OnInitialUpdate() {
    // Setting the model resets the gains, which a program from a file or from another window must keep.
    if (m_pData->GetModel() != m_traits.kind) m_pData->SetModel(m_traits.kind);
    m_ComData.SetModel(m_traits.kind);
    m_ComData.SetOutputCount(kOutputCount);

    m_graph.SetData(*m_pData);
    m_graph.Layout();
    m_graph.SetNotifyWindow(this);
    ShowProgram();
}

void CDeviceView::OnActivateView() {
    // Another window on the same document may have changed it, and a stale fader would make the gain jump.
    if (GetDocument().use_count() > 1) ShowProgram();
    // Edits made here travel over its link, for which it may have to take the port back.
    if (CDeviceView* twin = GetLinkedTwin()) twin->OnActivateView();
}

void CDeviceView::OnClose() {
    setFocus();
    m_editors.CloseAll();
    m_graph.StopTimer();
    CloseLink();
}

void CDeviceView::InitControls() {
    AddStatusLine();
    AddCommands();
    for (const Side side : kSides) AddStrips(side);
    RestLed();
}

void CDeviceView::AddStatusLine() {
    AddStatusLabel(m_traits.idLabelId, 18, 42, "DeviceID:");
    m_idDisplay = &AddDisplay(m_traits.idDisplayId, 61, 40, "********");
    m_portLabel = &AddStatusLabel(m_traits.portLabelId, 124, 46, "Com Port:");
    m_portDisplay = &AddDisplay(m_traits.portDisplayId, 171, 56, "********");
    m_led = &Add<CDynamicLED>(m_traits.ledId, {250, 5, 12, 11});
    m_linkDisplay = &AddDisplay(m_traits.linkDisplayId, 266, 56, "Link/Unlink");
}

CTransparentStatic& CDeviceView::AddStatusLabel(int id, int x, int width, const QString& text) {
    auto& label = AddLabel(id, {x, 6, width, 10}, text);
    label.SetTextColor(Qt::black);
    return label;
}

CStateButton& CDeviceView::AddDisplay(int id, int x, int width, const QString& text) {
    auto& display = Add<CStateButton>(id, {x, 4, width, 13}, text);
    display.setEnabled(false);
    return display;
}

void CDeviceView::AddCommands() {
    m_connectionButton = &AddCommand(m_traits.connection, "Connection", [this] { OnConnection(); });
    AddOpener(m_traits.dataView, "DataView", &CDeviceView::OnDataView);
    AddOpener(m_traits.device, "Device", &CDeviceView::OnDevice);
    AddOpener(m_traits.program, "Program", &CDeviceView::OnProgram);
    AddOpener(m_traits.copy, "Copy", &CDeviceView::OnCopy);
    AddOpener(m_traits.interfaceSettings, "Interface", &CDeviceView::OnInterface);
    AddOpener(m_traits.boxName, "BoxName", &CDeviceView::OnBoxName);
    AddCommand(m_traits.escape, "ESC", [this] { SendCommand(ID_START_PAGE); });
}

CStateButton& CDeviceView::AddCommand(CommandButton place, const QString& caption, Handler onClick) {
    auto& button = Add<CStateButton>(place.id, {m_traits.commandX, place.y, 50, 14}, caption);
    if (onClick) OnClick(button, std::move(onClick));
    return button;
}

void CDeviceView::AddOpener(CommandButton place, const QString& caption, void (CDeviceView::*runDialog)()) {
    const bool sinks = place.id == m_traits.dataView.id || (m_traits.sinksOpeners && place.id != m_traits.device.id);
    CStateButton& button = AddCommand(place, caption, {});
    OnClick(button, [this, &button, sinks, runDialog] {
        button.SetState(!sinks);
        CDeviceView* twin = GetLinkedTwin();
        ((twin ? twin : this)->*runDialog)();
        if (twin) ShowProgram();
        button.SetState(true);
    });
}

void CDeviceView::AddStrips(Side side) {
    const bool inputs = side == Side::Input;
    const StripRow& row = m_traits.Row(side);
    AddGroup(row.groupId, row.group, inputs ? "INPUT" : "OUTPUT");

    const auto addMargin = [&](int id, int y, const char* text) {
        AddLabel(id, {row.group.x() + 2, y, row.buttonX[0] - row.group.x() - 7, 10}, text, Qt::AlignRight);
    };
    constexpr std::array kRowNames{"Polar", "EQ", "Curve", "Gain"};
    for (int i = 0; i < std::ssize(kRowNames); ++i) {
        addMargin(row.firstRowLabelId + i, m_traits.heights.rowLabels[i], kRowNames[i]);
    }
    for (int id = row.firstScaleId; const StripRow::ScaleMark& mark : row.scale) addMargin(id++, mark.y, mark.text);

    const EditorKind equalizer = inputs ? EditorKind::InputEq : EditorKind::OutputEq;
    const EditorKind editor = inputs ? EditorKind::InputData : EditorKind::OutputData;
    for (int index = 0; index < InfoOf(m_traits.kind).Channels(side); ++index) {
        const ChannelStrip::Actions actions{
            .redrawGraph = [this] { m_graph.Redraw(); },
            .openEqualizer = [this, equalizer, index] { m_editors.Open(equalizer, index); },
            .openEditor = [this, editor, index] { m_editors.Open(editor, index); },
        };
        m_strips.emplace_back(*this, m_traits, m_pData->GetChannel(side, index), actions);
    }
}

ChannelStrip& CDeviceView::Strip(Side side, int index) {
    return m_strips.at(side == Side::Input ? index : InfoOf(m_traits.kind).inputs + index);
}

void CDeviceView::RefreshChannelControls() {
    for (ChannelStrip& strip : m_strips) strip.Refresh();
    ShowInputSource(m_pData->GetInputSource(), false);
}

void CDeviceView::ShowProgram() {
    RefreshChannelControls();
    m_editors.ReloadAll();
    m_graph.Redraw();
}

void CDeviceView::ShowDeviceIdAndPort() {
    m_idDisplay->setText(QString::number(m_nDeviceID));
    m_portDisplay->setText(QString::fromStdString(m_strPortName));
}

void CDeviceView::ClearLamps() {
    for (ChannelStrip& strip : m_strips) strip.SetLevelCode(0);
}

void CDeviceView::paintEvent(QPaintEvent* /*event*/) {
    const int panelTop = height() / 2 - m_traits.panelRise;
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.fillRect(ToQt(Rect{18, 5, width() - 105, 30}), kStatusStrip);
    painter.fillRect(ToQt(Rect{2, panelTop, width() - 15, height() - 10}), kDarkBackground);
    if (m_traits.bordered) DrawBevel(painter, rect(), Qt::black, Qt::black);
}

}  // namespace sonavel
