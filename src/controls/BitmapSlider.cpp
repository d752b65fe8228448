/*
 * Turns mouse drags into positions and paints them from a channel and a thumb bitmap. GetTrack()
 * derives the geometry anew from range, size, margins and thumb, so dragging and painting agree
 * without a cache to refresh. SetPos() clamps to the range in force, so the range must be set
 * before the position.
 */
#include "controls/BitmapSlider.h"

#include <QKeyEvent>

#include "controls/Painting.h"
#include "platform/Messaging.h"

namespace sonavel {
namespace {

QImage MakeMask(const QImage& bitmap, const CBitmapSlider::KeyColor& key) {
    if (bitmap.isNull() || std::holds_alternative<std::monostate>(key)) return bitmap;
    const auto* pixel = std::get_if<QPoint>(&key);
    // A QColor's rgb() has full alpha, and the comparison below covers alpha too, so only opaque
    // pixels of exactly this colour match it.
    const QRgb transparent = pixel ? bitmap.pixel(*pixel) : std::get<QColor>(key).rgb();

    QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        // Zero is fully transparent in the premultiplied format.
        std::replace(row, row + masked.width(), transparent, QRgb{0});
    }
    return masked;
}

}  // namespace

bool CBitmapSlider::Bitmaps::Load(BitmapId normalId, BitmapId activeId, const KeyColor& key) {
    normal = MakeMask(Artwork(normalId), key);
    active = MakeMask(Artwork(activeId), key);
    // A missing active bitmap is a failure only if one was asked for. On failure both images are
    // dropped, so a half-loaded pair is never kept; asking for no normal bitmap clears the pair
    // and counts as success.
    if (!normal.isNull() && (activeId == BitmapId::None || !active.isNull())) return true;
    *this = {};
    return normalId == BitmapId::None;
}

CBitmapSlider::CBitmapSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

bool CBitmapSlider::SetChannelBitmaps(BitmapId normal, BitmapId active, const KeyColor& key) {
    const bool loaded = m_channel.Load(normal, active, key);
    if (!m_channel.normal.isNull()) resize(m_channel.normal.size());
    update();
    return loaded;
}

bool CBitmapSlider::SetThumbBitmaps(BitmapId normal, BitmapId active, const KeyColor& key) {
    update();
    return m_thumb.Load(normal, active, key);
}

void CBitmapSlider::SetRange(int min, int max) {
    m_range = {min, max};
    update();
}

void CBitmapSlider::SetPos(int position) {
    m_position = m_range.Clamp(position);
    update();
}

FaderTrack CBitmapSlider::GetTrack() const {
    if (m_vertical) return {m_range, height(), m_margins.top, m_margins.bottom, m_thumb.normal.height()};
    return {m_range, width(), m_margins.left, m_margins.right, m_thumb.normal.width()};
}

void CBitmapSlider::Report(MessageId message) {
    PostToParent(*this, {message, ControlId(*this), m_position});
}

void CBitmapSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const FaderTrack track = GetTrack();
    const int distance = Along(event->pos()) - track.PosToPixel(m_position);
    // A press on the thumb keeps its distance from the centre, so the thumb does not jump. With a
    // thumb of 20 centred at 50, a press at 56 keeps 6, while one at 70 gives 0 and centres the
    // thumb there.
    m_grabOffset = std::abs(distance) > track.thumbLength / 2 ? 0 : distance;
    m_dragging = true;
    // Runs a first drag step, so a press on the channel moves the thumb at once.
    mouseMoveEvent(event);
    update();
}

void CBitmapSlider::mouseMoveEvent(QMouseEvent* event) {
    // A message box can swallow the release, so the button itself has the last word.
    if (event->type() == QEvent::MouseMove && !event->buttons().testFlag(Qt::LeftButton)) m_dragging = false;
    if (!m_dragging) return;
    const FaderTrack track = GetTrack();
    const int pixel = track.Pixels().Clamp(Along(event->pos()) - m_grabOffset);
    // Compares pixels because one pixel may stand for several positions. Converting back could
    // alter the value, so pressing the thumb without moving it leaves the position alone and posts
    // nothing.
    if (pixel == track.PosToPixel(m_position)) return;
    SetPos(track.PixelToPos(pixel));
    Report(WM_FADER_MOVING);
}

void CBitmapSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_dragging = false;
    update();
    // Reported even if the drag changed nothing.
    if (m_notifyOnRelease) Report(WM_FADER_MOVED);
}

void CBitmapSlider::keyPressEvent(QKeyEvent* event) {
    if (IsNavigationKey(event->key())) {
        // The key does not move the fader; the current position is reported as it stands.
        Report(WM_FADER_MOVED);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CBitmapSlider::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const FaderTrack track = GetTrack();
    const int centre = track.PosToPixel(m_position);

    QRect passed;
    if (!m_channel.active.isNull()) passed = m_vertical ? QRect(0, 0, width(), centre) : QRect(0, 0, centre, height());
    // The two clips complement each other, so the normal channel does not show through transparent
    // parts of the active one. Without an active bitmap the passed part stays empty and the normal
    // channel is drawn whole.
    painter.setClipRegion(QRegion(rect()) - passed);
    painter.drawImage(0, 0, m_channel.normal);
    painter.setClipRect(passed);
    painter.drawImage(0, 0, m_channel.active);
    painter.setClipping(false);

    const int start = centre - track.thumbLength / 2;
    // The thumb is centred on the position along the track; across it, the margin alone places it.
    painter.drawImage(m_vertical ? QPoint(m_margins.left, start) : QPoint(start, m_margins.top),
                      m_dragging && !m_thumb.active.isNull() ? m_thumb.active : m_thumb.normal);
    if (hasFocus()) DrawFocusRect(painter, rect());
}

}  // namespace sonavel
