// The response graph's layout and drawing. Dragging is in CFStaticMouse.cpp.

#include "controls/CFStatic.h"

#include <QPaintEvent>

#include "controls/Painting.h"
#include "platform/Convert.h"

namespace sonavel {
namespace {

constexpr int kRightMargin = 10;
constexpr int kBottomMargin = 20;
constexpr int kGridRows = 12;
constexpr int kLabelHeight = 15;
constexpr std::chrono::milliseconds kReportPeriod{300};

constexpr QColor kFrameColor{100, 100, 100};
constexpr QColor kGridColor{149, 149, 149};

/// The small models offer all graphic bands in their editor, but not the top two in the graph.
constexpr int kSmallModelGraphicBands = 29;
/// From here on a crossover's handle hangs half outside the plot.
constexpr int kPinnedMarkerFrequency = 28000;

// Draws the text inside the filter's main handle. At the ends of the scale part of the handle lies
// outside the plot, where the clip would cut the text, so the text moves to the inner side:
// right-aligned at the lowest frequency, left-aligned at the right edge.
void DrawMarker(QPainter& painter, const CFilter& filter, const QString& text, bool atRightEdge) {
    Qt::Alignment side = filter.GetFreq() <= kFrequencyRange.min ? Qt::AlignRight : Qt::AlignHCenter;
    if (atRightEdge) side = Qt::AlignLeft;
    const QRect handle = ToQt(filter.GetHandles().main.rect);
    const int flags = (side | Qt::AlignTop).toInt();
    // The black patch is cut to the handle and keeps grid lines from running through the text;
    // curves are painted later and may still cross it.
    painter.fillRect(painter.boundingRect(handle, flags, text) & handle, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(handle, flags, text);
}

void DrawCurve(QPainter& painter, CAudio_Channel& channel) {
    // The curve is computed afresh for every paint, so a changed filter needs nothing more than a
    // Redraw to show.
    channel.RecalcCurve();
    std::array<QPoint, kCurvePoints> points;
    std::ranges::transform(channel.GetCurve(), points.begin(), [](Point point) { return QPoint(point.x, point.y); });
    painter.setPen(ToQt(channel.GetColor()));
    painter.drawPolyline(points.data(), kCurvePoints);
}

}  // namespace

CCFStatic::CCFStatic(QWidget* parent) : QWidget(parent) {
    // Qt then leaves the old pixels in place, so paintEvent has to fill whatever it is asked to
    // repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(SansFont(kLabelHeight, QFont::Bold));
}

void CCFStatic::SetData(CAudio_Data& program) {
    Deselect();
    m_program = &program;
}

void CCFStatic::Layout() {
    m_plot = {kPlotOrigin.x, kPlotOrigin.y, width() - kRightMargin, height() - kBottomMargin};
    m_gridX.clear();
    for (int decade = kFrequencyRange.min; decade < kFrequencyRange.max; decade *= 10) {
        // Steps by the decade's own size: 100, 200 and so on to 900, after which the outer loop
        // starts at 1000. The strict bound keeps 1000 from being pushed twice.
        for (int f = decade; f < 10 * decade && f <= kFrequencyRange.max; f += decade) {
            m_gridX.push_back(FreqToX(f, m_plot.Width()) + m_plot.left);
        }
    }
    m_program->SetGraphRect(m_plot);
    m_reportTimer.Start(kReportPeriod);
    update();
}

void CCFStatic::SelectInput(int index) {
    Deselect();
    // Changed only after Deselect, so that a receiver of its last report that calls GetEditedIndex
    // still gets the channel that was dragged.
    m_inputIndex = index;
    Redraw();
}

void CCFStatic::SelectOutput(int index) {
    Deselect();
    m_outputIndex = index;
    m_program->GetOutput(index).SetGraphRect(m_plot);
    Redraw();
}

void CCFStatic::SetMode(GraphMode mode) {
    Deselect();
    // Report sends m_mode along, so Deselect has to run before this assignment, or a due edit
    // would be reported under the new mode.
    m_mode = mode;
    Redraw();
}

// Invalidates the plot alone, which lets paintEvent skip the frame and its labels.
void CCFStatic::Redraw() {
    update(ToQt(m_plot));
}

CAudio_Channel& CCFStatic::EditedChannel() const {
    if (m_mode == GraphMode::InputEq) return m_program->GetInput(m_inputIndex);
    return m_program->GetOutput(m_outputIndex);
}

std::span<CFilter> CCFStatic::OfferedBands() const {
    const std::span<CFilter> bands = EditedChannel().GetEQ().GetBands();
    const bool shortened = m_mode == GraphMode::InputEq && m_program->GetModel() != ModelKind::Model4x8;
    return shortened ? bands.first(kSmallModelGraphicBands) : bands;
}

// In Overview, edited is null and each channel's own visibility decides. Otherwise the edited
// channel's overlay flags choose the others, and the edited one is left out of the loop and
// appended last, so that it is drawn once and on top.
std::vector<CAudio_Channel*> CCFStatic::ShownChannels() const {
    CAudio_Channel* edited = m_mode == GraphMode::Overview ? nullptr : &EditedChannel();
    const auto isBehindEdited = [edited](Side side, int index) {
        return side == Side::Input ? edited->GetInputOverlay(index) : edited->GetOutputOverlay(index);
    };

    std::vector<CAudio_Channel*> channels;
    for (const Side side : kSides) {
        for (int index = 0; index < ChannelCount(side); ++index) {
            CAudio_Channel& channel = m_program->GetChannel(side, index);
            const bool shown = edited ? isBehindEdited(side, index) : channel.GetVisible();
            if (shown && &channel != edited) channels.push_back(&channel);
        }
    }
    if (edited) channels.push_back(edited);
    return channels;
}

void CCFStatic::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect plot = ToQt(m_plot);
    // Before Layout there are no grid positions, and the size minus one in DrawGrid would wrap
    // round on an empty vector.
    if (m_gridX.empty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    if (!plot.contains(event->rect())) DrawFrame(painter);

    // Set after DrawFrame, which paints outside the plot; from here on handles and curves cannot
    // spill over the labels.
    painter.setClipRect(plot);
    DrawGrid(painter);
    if (m_mode == GraphMode::InputEq || m_mode == GraphMode::OutputEq) DrawBandNumbers(painter);
    if (m_mode == GraphMode::OutputEq) DrawBandwidthHandles(painter);
    if (m_mode == GraphMode::Crossover) DrawCrossoverMarkers(painter);
    for (CAudio_Channel* channel : ShownChannels()) DrawCurve(painter, *channel);
}

void CCFStatic::DrawFrame(QPainter& painter) const {
    painter.fillRect(rect(), Qt::black);
    DrawBevel(painter, rect(), kFrameColor, kFrameColor);

    const int w = m_plot.Width();
    const int h = m_plot.Height();
    // Twelve rows span +20 to -40 dB, 5 dB each, so a level label falls on every second row. With
    // h at 360, row is 30 and the 0dB label starts at 4 * 30 + 3 = 123.
    const int row = h / kGridRows;
    const int third = w / 3;
    const int ascent = fontMetrics().ascent();
    const std::pair<const char*, int> levels[] = {{"+20", 5},
                                                  {"+10", 2 * row + 3},
                                                  {"0dB", 4 * row + 3},
                                                  {"-10", 6 * row + 5},
                                                  {"-20", 8 * row + 9},
                                                  {"-30", 10 * row + 9},
                                                  {"-40", h}};
    const std::pair<const char*, int> frequencies[] = {{"10", 30},
                                                       {"20", third - 186},
                                                       {"50", third - 85},
                                                       {"100", third - 18},
                                                       {"200", 2 * third - 230},
                                                       {"500", 2 * third - 132},
                                                       {"1K", 2 * third - 51},
                                                       {"2K", 2 * third + 22},
                                                       {"5K", w - 165},
                                                       {"10K", w - 98},
                                                       {"20K", w - 23},
                                                       {"30K", w + 15}};
    painter.setPen(kFrameColor);
    for (const auto& [text, y] : levels) painter.drawText(6, y + ascent, text);
    for (const auto& [text, x] : frequencies) painter.drawText(x, m_plot.bottom + ascent, text);
}

void CCFStatic::DrawGrid(QPainter& painter) const {
    painter.fillRect(ToQt(m_plot), Qt::black);
    DrawBevel(painter, ToQt(m_plot), Qt::white, Qt::white);
    // Entry 0 is the scale's lower end and is skipped by the loop; the last entry gets a line only
    // in Crossover mode.
    const std::size_t end = m_gridX.size() - (m_mode == GraphMode::Crossover ? 0 : 1);
    for (std::size_t i = 1; i < end; ++i) painter.fillRect(m_gridX[i], m_plot.top, 1, m_plot.Height(), kGridColor);
    for (int row = 1; row <= kGridRows; ++row) {
        // Dividing as double spreads the remainder over the rows: at a height of 400, row 7 lies
        // 233 pixels down, whereas a whole-number step of 33 would give 231.
        const int y = m_plot.top + Truncate(m_plot.Height() / double{kGridRows} * row);
        painter.fillRect(m_plot.left, y, m_plot.Width(), 1, kGridColor);
    }
}

// Backwards, so that of two bands on one spot the one that a click takes is on top.
void CCFStatic::DrawBandNumbers(QPainter& painter) const {
    const std::span<CFilter> bands = OfferedBands();
    // Counts from the size down to 1, since an unsigned index could not fall below 0 to end the
    // loop; band number n is bands[n - 1].
    for (std::size_t number = bands.size(); number > 0; --number) {
        const CFilter& band = bands[number - 1];
        DrawMarker(painter, band, QString::number(number), band.GetHandles().main.rect.right >= m_plot.right);
    }
}

void CCFStatic::DrawBandwidthHandles(QPainter& painter) const {
    if (!m_selected || m_selected->GetBandType() != BandType::Parametric) return;
    const QColor color = ToQt(EditedChannel().GetColor());
    for (const Handle& handle : {m_selected->GetHandles().left, m_selected->GetHandles().right}) {
        painter.fillRect(ToQt(handle.rect), Qt::black);
        DrawBevel(painter, ToQt(handle.rect), color, color);
    }
}

void CCFStatic::DrawCrossoverMarkers(QPainter& painter) const {
    const CAudio_Channel& output = EditedChannel();
    for (const auto& [filter, text] : {std::pair{&output.GetHPF(), "H"}, {&output.GetLPF(), "L"}}) {
        if (filter->GetShown()) DrawMarker(painter, *filter, text, filter->GetFreq() >= kPinnedMarkerFrequency);
    }
}

}  // namespace sonavel
