// A fader painted from bitmaps. Position 0 is at its top or left. Its parent is posted WM_FADER_MOVING during a drag,
// and WM_FADER_MOVED on release and for navigation keys; the setters post nothing.
#pragma once

#include <QWidget>
#include <variant>

#include "base/Messages.h"
#include "controls/SliderGeometry.h"
#include "resources/Artwork.h"

namespace sonavel {

class CBitmapSlider : public QWidget {
public:
    /// What is transparent in a bitmap: nothing, a colour, or the colour of one of its pixels.
    using KeyColor = std::variant<std::monostate, QColor, QPoint>;

    explicit CBitmapSlider(QWidget* parent);

    /// The fader takes the bitmap's size. The active bitmap shows between the minimum and the thumb.
    bool SetChannelBitmaps(BitmapId normal, BitmapId active = BitmapId::None, const KeyColor& key = {});
    /// The active bitmap shows during a drag.
    bool SetThumbBitmaps(BitmapId normal, BitmapId active = BitmapId::None, const KeyColor& key = {});
    void SetMargins(int left, int top, int right, int bottom) { m_margins = {left, top, right, bottom}; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    void SetNotifyOnRelease(bool notify) { m_notifyOnRelease = notify; }
    void Enable(bool enabled) { setEnabled(enabled); }

    /// The position is left as it is.
    void SetRange(int min, int max);
    void SetRangeMin(int min) { SetRange(min, m_range.max); }
    void SetRangeMax(int max) { SetRange(m_range.min, max); }

    void SetPos(int position);
    int GetPos() const { return m_position; }
    // For values that grow upwards.
    void SetPosInverted(int value) { SetPos(Truncate(static_cast<double>(m_range.max) - value)); }
    int GetPosInverted() const { return m_range.max - m_position; }
    void SetLogFreq(int frequency) { SetPosInverted(FreqToLogStep(frequency)); }
    int GetLogFreq() const { return LogStepToFreq(GetPosInverted()); }

    FaderTrack GetTrack() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Bitmaps {
        QImage normal;
        QImage active;

        bool Load(BitmapId normalId, BitmapId activeId, const KeyColor& key);
    };

    int Along(QPoint point) const { return m_vertical ? point.y() : point.x(); }
    void Report(MessageId message);

    Bitmaps m_channel;
    Bitmaps m_thumb;
    Rect m_margins;
    Range m_range{0, 100};
    int m_position = 0;
    int m_grabOffset = 0;
    bool m_vertical = false;
    bool m_notifyOnRelease = true;
    bool m_dragging = false;
};

}  // namespace sonavel
