// A device view's life and layout.

#include "app/DeviceView.h"

#include "controls/Painting.h"
#include "platform/Convert.h"

namespace sonavel {
namespace {

constexpr QSize kSize{678, 449};
constexpr QRect kGraph{11, 22, 602, 168};
constexpr QColor kBackground{151, 163, 175};
constexpr QColor kStatusStrip{218, 37, 28};
constexpr std::chrono::milliseconds kLedPeriod{600};

}  // namespace

// Only builds the controls. The view joins the document's list in OnInitialUpdate, so no Show call
// reaches it before then.
CDeviceView::CDeviceView(const std::shared_ptr<CDeviceDoc>& document, ModelKind model)
    : CFormView(document, kSansSerif8, kSize),
      m_traits(TraitsOf(model)),
      m_doc(*document),
      m_pData(&document->GetProgram()),
      m_ComData(document->m_ComData),
      m_graph(Add<CCFStatic>(m_traits.graphId, kGraph)) {
    InitControls();
}

CDeviceView::~CDeviceView() {
    // For a view that goes without OnClose. Left in the list, its pointer would dangle there, and
    // the next message or Show call would follow it.
    m_doc.RemoveView(*this);
}

void CDeviceView::OnInitialUpdate() {
    // Only the first view sets up the program and the link. A later one joins a document whose
    // program may be edited and whose link may be up, and must leave both as they are.
    if (m_doc.GetViews().empty()) {
        // Setting the model resets the gains, which a program from a file must keep.
        if (m_pData->GetModel() != m_traits.kind) m_pData->SetModel(m_traits.kind);
        m_ComData.SetModel(m_traits.kind);
        // The full count and not the model's own, in step with the transfers, which run over
        // kOutputCount outputs on every model.
        m_ComData.SetOutputCount(kOutputCount);
    }
    m_doc.AddView(*this);

    m_graph.SetData(*m_pData);
    m_graph.Layout();
    m_graph.SetNotifyWindow(this);
    // These bring only this view up to date, so a window opened late catches up with the document
    // while the others stay as they are.
    RefreshChannelControls();
    RefreshLinkState();
    RefreshMeters();
}

void CDeviceView::OnClose() {
    setFocus();
    // True only for the last view. The link is closed while the view is still listed, because
    // ShowLinkState reaches the views through that list. With other views left, the link stays up
    // and RemoveView hands the editors over.
    if (m_doc.GetViews() == std::vector{this}) {
        m_doc.m_editors.CloseAll();
        CloseLink();
    }
    m_doc.RemoveView(*this);
    m_graph.StopTimer();
}

void CDeviceView::InitControls() {
    AddStatusLine();
    AddCommands();
    for (const Side side : kSides) AddStrips(side);
}

void CDeviceView::AddStatusLine() {
    AddStatusLabel(m_traits.idLabelId, 18, 42, "DeviceID:");
    // The asterisks stay until RefreshDeviceIdAndPort first replaces them.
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
    // A display is a button only for its looks. Disabled, it takes no clicks.
    display.setEnabled(false);
    return display;
}

void CDeviceView::AddCommands() {
    // Not an opener, since OnConnection sets the button's state itself: with a link up, a click
    // closes it and no dialog runs.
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
    // AddOpener passes an empty handler, because its own needs the button that is returned here,
    // and connects it afterwards.
    if (onClick) OnClick(button, std::move(onClick));
    return button;
}

void CDeviceView::AddOpener(CommandButton place, const QString& caption, void (CDeviceView::*runDialog)()) {
    // The DataView button sinks on every model and the Device button on none. The others follow
    // the model's sinksOpeners.
    const bool sinks = place.id == m_traits.dataView.id || (m_traits.sinksOpeners && place.id != m_traits.device.id);
    CStateButton& button = AddCommand(place, caption, {});
    OnClick(button, [this, &button, sinks, runDialog] {
        // False is the sunk state. The dialog is modal, so the button stays down until runDialog
        // returns and the last line raises it again.
        button.SetState(!sinks);
        (this->*runDialog)();
        button.SetState(true);
    });
}

void CDeviceView::AddStrips(Side side) {
    const bool inputs = side == Side::Input;
    const StripRow& row = m_traits.Row(side);
    AddGroup(row.groupId, row.group, inputs ? "INPUT" : "OUTPUT");

    const auto addMargin = [&](int id, int y, const char* text) {
        // The label ends five pixels left of the first button. With the group at 10 and the button
        // at 50, it starts at 12, is 50 - 10 - 7 = 33 wide and ends at 45.
        AddLabel(id, {row.group.x() + 2, y, row.buttonX[0] - row.group.x() - 7, 10}, text, Qt::AlignRight);
    };
    // Must keep the order of heights.rowLabels, since one index serves both, and the label ids
    // count up along with it.
    constexpr std::array kRowNames{"Polar", "EQ", "Curve", "Gain"};
    for (int i = 0; i < std::ssize(kRowNames); ++i) {
        addMargin(row.firstRowLabelId + i, m_traits.heights.rowLabels[i], kRowNames[i]);
    }
    for (int id = row.firstScaleId; const StripRow::ScaleMark& mark : row.scale) addMargin(id++, mark.y, mark.text);

    const EditorKind equalizer = inputs ? EditorKind::InputEq : EditorKind::OutputEq;
    const EditorKind editor = inputs ? EditorKind::InputData : EditorKind::OutputData;
    for (int index = 0; index < InfoOf(m_traits.kind).Channels(side); ++index) {
        // Everything but the view is captured by value, since the strip calls these long after the
        // loop's variables are gone.
        const ChannelStrip::Actions actions{
            .showChange = [this, side, index] { ShowChannel(side, index); },
            .openEqualizer = [this, equalizer, index] { m_doc.m_editors.Open(equalizer, index, AsEditorHost()); },
            .openEditor = [this, editor, index] { m_doc.m_editors.Open(editor, index, AsEditorHost()); },
        };
        // A deque leaves the strips already built where they are when another is added. Their
        // order is what Strip counts on.
        m_strips.emplace_back(*this, m_traits, m_pData->GetChannel(side, index), actions);
    }
}

ChannelStrip& CDeviceView::Strip(Side side, int index) {
    // With four inputs, output 2 is strip 4 + 2 = 6. The index must be below the side's channel
    // count: one too high for the inputs would land on an output's strip, and at() throws only
    // past the last strip of all.
    return m_strips.at(side == Side::Input ? index : InfoOf(m_traits.kind).inputs + index);
}

void CDeviceView::RefreshChannelControls() {
    for (ChannelStrip& strip : m_strips) strip.Refresh();
}

void CDeviceView::RefreshLinkState() {
    // A network link leaves the caption at "Connection" and the LED red, but the LED blinks for
    // either kind of link.
    m_connectionButton->setText(m_doc.m_bConnected && !m_doc.m_bNetwork ? "UnConnect" : "Connection");
    m_led->SetLED(m_doc.m_bConnected && !m_doc.m_bNetwork ? LedColor::Green : LedColor::Red, LedShape::Round,
                  kLedPeriod);
    m_led->SetBlink(m_doc.m_bConnected);
    // After a link has closed, the displays go on showing the ID and port that it had.
    if (m_doc.m_bConnected || m_doc.m_wasClosed) RefreshDeviceIdAndPort();
}

void CDeviceView::RefreshDeviceIdAndPort() {
    m_idDisplay->setText(QString::number(m_doc.m_nDeviceID));
    m_portDisplay->setText(QString::fromStdString(m_doc.m_strPortName));
}

void CDeviceView::RefreshMeters() {
    if (!m_doc.m_meters) return;
    for (const Side side : kSides) {
        // The levels have a fixed layout, with kInputCount slots for inputs before the first
        // output. A model with fewer inputs skips the slots between, whereas its strips follow
        // each other without a gap.
        const int firstSlot = side == Side::Input ? 0 : kInputCount;
        for (int index = 0; index < InfoOf(m_traits.kind).Channels(side); ++index) {
            Strip(side, index).SetLevelCode(m_doc.m_meters->at(firstSlot + index));
        }
    }
}

void CDeviceView::RedrawGraphs() {
    for (CDeviceView* view : m_doc.GetViews()) view->m_graph.Redraw();
}

void CDeviceView::ShowChannel(Side side, int index) {
    for (CDeviceView* view : m_doc.GetViews()) view->Strip(side, index).Refresh();
    RedrawGraphs();
}

void CDeviceView::ShowProgram() {
    for (CDeviceView* view : m_doc.GetViews()) view->RefreshChannelControls();
    // Once and not per view, as the editors belong to the document.
    m_doc.m_editors.ReloadAll();
    RedrawGraphs();
}

void CDeviceView::ShowLinkState() {
    for (CDeviceView* view : m_doc.GetViews()) view->RefreshLinkState();
}

void CDeviceView::ShowDeviceIdAndPort() {
    for (CDeviceView* view : m_doc.GetViews()) view->RefreshDeviceIdAndPort();
}

void CDeviceView::ShowLevels(const Levels& levels) {
    // Stored first, because RefreshMeters reads the levels from the document. A view opened later
    // starts from them too.
    m_doc.m_meters = levels;
    for (CDeviceView* view : m_doc.GetViews()) view->RefreshMeters();
}

void CDeviceView::paintEvent(QPaintEvent* /*event*/) {
    // Whole pixels: a height of 449 gives 224, less the model's panelRise. The fills below go from
    // back to front, each painting over the one before.
    const int panelTop = height() / 2 - m_traits.panelRise;
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.fillRect(ToQt(Rect{18, 5, width() - 105, 30}), kStatusStrip);
    painter.fillRect(ToQt(Rect{2, panelTop, width() - 15, height() - 10}), kDarkBackground);
    if (m_traits.bordered) DrawBevel(painter, rect(), Qt::black, Qt::black);
}

}  // namespace sonavel
