// The link lamp. What it shows changes only on the ticks of its timer, and before the first it shows nothing.
#pragma once

#include <QWidget>

#include "platform/Timer.h"

namespace sonavel {

enum class LedColor { Red = 2001, Green, Blue, Yellow };
enum class LedShape { Round = 3001, Square };

class CDynamicLED : public QWidget {
public:
    explicit CDynamicLED(QWidget* parent) : QWidget(parent) {}

    /// Starts alternating between the dark and the bright shade. A period of 0 never draws.
    void SetLED(LedColor color, LedShape shape, std::chrono::milliseconds period);
    /// Without blinking, the next tick is the last; the SetLED after that blinks again.
    void SetBlink(bool blink) { m_blink = blink; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTimer();

    LedColor m_color = LedColor::Red;
    LedShape m_shape = LedShape::Round;
    bool m_blink = true;
    bool m_brightNext = false;
    QColor m_shownColor;
    LedShape m_shownShape = LedShape::Round;
    Timer m_timer{[this] { OnTimer(); }};
};

}  // namespace sonavel
