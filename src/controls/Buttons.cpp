/*
 * Paints each button from the colours or bitmaps it holds, choosing between two looks by a flag of
 * its own. In CStateButton a click reaches that flag through nextCheckState(); in CXPButton and
 * CXPStyleButton only the setters change it. CButtonRadio leaves its checked state to Qt and its
 * drawing to the style.
 */
#include "controls/Buttons.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/Painting.h"

namespace sonavel {
namespace {

constexpr int kCaptionHeight = 16;

constexpr QColor Grey(int level) {
    return {level, level, level};
}

}  // namespace

CXPButton::CXPButton(QWidget* parent) : QAbstractButton(parent) {
    setFont(SansFont(kCaptionHeight));
    setCursor(Qt::PointingHandCursor);
}

void CXPButton::paintEvent(QPaintEvent* /*event*/) {
    // The extra bitmap is never drawn, but the button stays blank until it is set.
    if (m_normal == BitmapId::None || m_active == BitmapId::None || m_extra == BitmapId::None) return;
    QPainter painter(this);
    painter.drawImage(rect(), Artwork(m_isActive ? m_active : m_normal));
    DrawCaption(painter, rect().adjusted(5, 0, -5, 0), m_isActive ? m_activeTextColor : m_textColor, text());
}

CXPStyleButton::CXPStyleButton(QWidget* parent) : QAbstractButton(parent) {
    setFont(SansFont(kCaptionHeight, QFont::Black));
}

void CXPStyleButton::SetTextColors(QColor highlighted, QColor plain) {
    m_highlighted.text = highlighted;
    m_plain.text = plain;
    update();
}

void CXPStyleButton::SetFaceColors(QColor highlighted, QColor plain) {
    m_highlighted.face = highlighted;
    m_plain.face = plain;
}

void CXPStyleButton::SetHighlight(bool highlight) {
    m_highlight = highlight;
    update();
}

void CXPStyleButton::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    const ButtonColors& colors = m_highlight ? m_highlighted : m_plain;
    // The bools count as 0 or 1, so the caption moves one pixel right and down while the button is
    // pressed.
    const QRect caption = rect().translated(isDown(), isDown());
    QPainter painter(this);
    painter.fillRect(rect(), colors.face);
    if (isEnabled()) {
        painter.setPen(colors.text);
        painter.drawText(caption, kFlags, text());
    } else {
        // A disabled button keeps its face colour, but its text colour is not used.
        DrawEmbossed(painter, caption, kFlags, text());
    }
}

CStateButton::CStateButton(QWidget* parent) : QAbstractButton(parent) {
    setFont(SansFont(kCaptionHeight));
}

void CStateButton::SetState(bool raised) {
    m_isRaised = raised;
    update();
}

// Requests no repaint, so new colours appear with the next one, such as SetState() brings.
void CStateButton::SetFaceColors(QColor raised, QColor sunken) {
    m_raised.face = raised;
    m_sunken.face = sunken;
}

void CStateButton::SetTextColors(QColor raised, QColor sunken) {
    m_raised.text = raised;
    m_sunken.text = sunken;
}

void CStateButton::paintEvent(QPaintEvent* /*event*/) {
    const ButtonColors& colors = m_isRaised ? m_raised : m_sunken;
    // Swapping light and dark turns the relief over: raised has near edges of 200 and 240 against
    // a far edge of 60, sunken has 60 and 80 against 220.
    const QColor farEdge = Grey(m_isRaised ? 60 : 220);
    QPainter painter(this);
    painter.fillRect(rect(), colors.face);
    DrawBevel(painter, rect(), Grey(m_isRaised ? 200 : 60), farEdge);
    // Moves in by one pixel at the left and top only; the right and bottom edges stay where the
    // first bevel had them.
    DrawBevel(painter, rect().adjusted(1, 1, 0, 0), Grey(m_isRaised ? 240 : 80), farEdge);
    DrawCaption(painter, rect(), colors.text, text());
}

CButtonRadio::CButtonRadio(QWidget* parent) : QRadioButton(parent) {
    QPalette colors = palette();
    // Palette groups are separate, so both are set to keep the caption white when the window loses
    // focus. The disabled group keeps its own caption colour and gets a grey indicator background
    // instead.
    colors.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    colors.setColor(QPalette::Disabled, QPalette::Base, kGreyText);
    setPalette(colors);
}

void CButtonRadio::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Auto-exclusivity doubles as the kind of button: MakeCheckBox() clears it, and the same
    // option is then drawn as a check box. QRadioButton's own painting would draw a radio button
    // in either case.
    QStylePainter(this).drawControl(autoExclusive() ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, option);
}

}  // namespace sonavel
