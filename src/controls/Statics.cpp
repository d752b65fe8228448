/*
 * Sets up and draws two kinds of label and an etched group box, all made inert by MakeInert.
 * CTransparentStatic and CSxGroupBox paint themselves from the colours they store, so a new colour
 * has to ask for a repaint. CFontStatic leaves the painting to QLabel and works through its
 * palette, font and alignment instead.
 */
#include "controls/Statics.h"

#include <QPainter>

#include "platform/Look.h"

namespace sonavel {
namespace {

constexpr int kLineHeight = 16;
constexpr int kTitleMargin = 8;

void MakeInert(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

CTransparentStatic::CTransparentStatic(QWidget* parent) : QLabel(parent) {
    MakeInert(*this);
    setFont(SansFont(kLineHeight, QFont::Black));
}

void CTransparentStatic::SetTextColor(QColor color) {
    m_textColor = color;
    update();
}

void CTransparentStatic::SetFontSize(int height) {
    setFont(SansFont(height, QFont::Light));
}

void CTransparentStatic::paintEvent(QPaintEvent* /*event*/) {
    // Text that is centred vertically or may be shortened stays on one line; other text wraps.
    // With ElideNone, elidedText gives the text back whole.
    const bool oneLine = alignment().testFlag(Qt::AlignVCenter) || m_ellipsis != Qt::ElideNone;
    const int flags = alignment().toInt() | (oneLine ? Qt::TextSingleLine : Qt::TextWordWrap) |
                      (m_noPrefix ? 0 : Qt::TextShowMnemonic);
    QPainter painter(this);
    painter.setPen(m_textColor);
    painter.drawText(rect(), flags, fontMetrics().elidedText(text(), m_ellipsis, width()));
}

CFontStatic::CFontStatic(QWidget* parent) : QLabel(parent) {
    MakeInert(*this);
    setWordWrap(true);
    SetTextColor(Qt::black);
    SetFontStyle(Left);
}

void CFontStatic::SetTextEx(const QString& text, int height, QColor color, int style) {
    // The height has to be stored before SetFontStyle runs, because that builds the font from it.
    m_height = height;
    SetText(text);
    SetTextColor(color);
    SetFontStyle(style);
}

void CFontStatic::SetTextColor(QColor color) {
    SetColor(QPalette::WindowText, color);
}

void CFontStatic::SetBackground(QColor color) {
    SetColor(QPalette::Window, color);
    setAutoFillBackground(true);
}

void CFontStatic::SetColor(QPalette::ColorRole role, QColor color) {
    // A changed copy of the palette keeps the colour of the other role, so text and background can
    // be set in either order.
    QPalette colors = palette();
    colors.setColor(role, color);
    setPalette(colors);
}

void CFontStatic::SetFontStyle(int style) {
    m_attributes |= style;
    QFont face = SansFont(m_height, m_attributes & Bold ? QFont::Black : QFont::Normal);
    face.setItalic(m_attributes & Italic);
    face.setUnderline(m_attributes & Underline);
    face.setStrikeOut(m_attributes & StrikeOut);
    face.setStyleStrategy(m_attributes & Antialiased ? QFont::PreferAntialias : QFont::PreferDefault);
    setFont(face);

    // The side comes from `style` and not from m_attributes, which would still hold the Centre of
    // an earlier call. Centre wins over Right, and a style with neither goes left, even if it only
    // adds Bold.
    const Qt::Alignment side = style & Right ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(Qt::AlignTop | (style & Centre ? Qt::AlignHCenter : side));
}

CSxGroupBox::CSxGroupBox(QWidget* parent) : QLabel(parent) {
    MakeInert(*this);
    setFont(SansFont(kLineHeight, QFont::Bold));
}

void CSxGroupBox::SetTitleColor(QColor color) {
    m_titleColor = color;
    update();
}

QRect CSxGroupBox::FrameRect() const {
    QRect frame = rect();
    // The left side moves one pixel less than the others. With ModalFrame and ClientEdge together,
    // the left moves by 3 + 2 = 5, top and bottom by 7, and the right by 7 - 1 = 6.
    const auto keepClear = [&](int inset) { frame.adjust(inset - 1, inset, -inset, -inset); };
    if (m_edges & ModalFrame) keepClear(4);
    if (m_edges & ClientEdge) keepClear(3);
    if ((m_edges & ClientEdge) && (m_edges & ModalFrame)) frame.adjust(0, 0, 1, 0);
    if (m_edges & StaticEdge) keepClear(2);
    return frame;
}

int CSxGroupBox::TitleLeft(const QRect& frame, int titleWidth) const {
    if (alignment().testFlag(Qt::AlignHCenter)) return (frame.width() - titleWidth) / 2;
    if (alignment().testFlag(Qt::AlignRight)) return frame.x() + frame.width() - kTitleMargin - titleWidth;
    return frame.x() + kTitleMargin;
}

void CSxGroupBox::paintEvent(QPaintEvent* /*event*/) {
    // The spaces are measured with the title, so the gap in the frame is a little wider than the
    // words.
    const QString title = ' ' + text() + ' ';
    const QRect frame = FrameRect();
    const int titleWidth = fontMetrics().horizontalAdvance(title);
    const int x0 = TitleLeft(frame, titleWidth);
    const int x1 = x0 + titleWidth;
    const int left = frame.x();
    // `right` and `bottom` lie one past the last pixel of the frame, unlike QRect::right() and
    // bottom(), hence the - 1 in the dark line.
    const int right = left + frame.width();
    const int top = frame.y() + kLineHeight / 2 - 1;
    const int bottom = frame.y() + frame.height();

    QPainter painter(this);
    painter.setPen(kButtonShadow);
    // Runs from the title's left end round the frame to its right end, which leaves the gap open.
    // The light line follows one pixel to the right and below, and the pair looks etched.
    painter.drawPolyline(
        QPolygon({{x0, top}, {left, top}, {left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top}, {x1, top}}));
    // The light line's right and bottom sides fall outside the control unless it keeps clear of an edge.
    painter.setPen(kButtonHighlight);
    painter.drawPolyline(QPolygon({{x0, top + 1}, {left + 1, top + 1}, {left + 1, bottom - 2}}));
    painter.drawPolyline(QPolygon({{left + 1, bottom}, {right, bottom}, {right, top + 1}}));
    // A title that reaches this far right leaves no room, and the line would run back through it.
    if (x1 < right - 2) painter.drawLine(right - 2, top + 1, x1, top + 1);

    if (m_titleHidden || !isEnabled()) return;
    painter.setPen(m_titleColor);
    // The box is centred on the frame's top line, so the title is too, whatever the height of its
    // font.
    painter.drawText(QRect(x0, top - kLineHeight, titleWidth, 2 * kLineHeight),
                     Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, title);
}

}  // namespace sonavel
