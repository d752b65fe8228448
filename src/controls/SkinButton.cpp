/*
 * Draws a button from the bitmaps of its skin and keeps radio buttons of one group exclusive.
 * Mouse and check events only change state; each repaint then asks CurrentFace for the bitmap that
 * fits the state, draws it with DrawFace, and puts border, focus rectangle and caption on top. A
 * radio button that becomes checked posts a message to its siblings, which uncheck themselves in
 * Receive.
 */
#include "controls/SkinButton.h"

#include <QBitmap>
#include <QMouseEvent>

#include "controls/Painting.h"

namespace sonavel {

CxSkinButton::CxSkinButton(QWidget* parent, Kind kind, int group) : Receiving(parent), m_kind(kind), m_group(group) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setCheckable(kind != Kind::Push);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        // Siblings that get unchecked also emit toggled, but with false, so the messages do not go
        // round in circles.
        if (checked && m_kind == Kind::Radio) UncheckGroup();
    });
}

void CxSkinButton::SetSkin(const Skin& skin) {
    m_skin = skin;
    m_skin.focusMargin = std::max(skin.focusMargin, 0);
    if (skin.disabled == BitmapId::None) m_skin.disabled = skin.normal;
    update();

    const QImage mask = Artwork(skin.mask);
    if (mask.isNull()) return;
    setMask(QBitmap::fromImage(mask.createMaskFromColor(QColor(Qt::white).rgb())));
    if (skin.drawMode == Skin::DrawMode::OwnSize) resize(mask.size());
}

QColor CxSkinButton::SetTextColor(QColor color) {
    return std::exchange(m_textColor, color);
}

void CxSkinButton::SetToolTipColors(QColor text, QColor background) {
    if (toolTip().isEmpty()) return;
    setStyleSheet(QString("QToolTip { color: %1; background-color: %2 }").arg(text.name(), background.name()));
}

void CxSkinButton::Receive(const Message& message) {
    if (message.id == WM_SKIN_UNCHECK) setChecked(false);
}

void CxSkinButton::UncheckGroup() {
    if (!parent()) return;
    for (QObject* sibling : parent()->children()) {
        auto* other = dynamic_cast<CxSkinButton*>(sibling);
        // Only the group number is compared, and it is 0 by default, so separate choices under one
        // parent need different numbers.
        if (other && other != this && other->m_group == m_group) other->Post({WM_SKIN_UNCHECK});
    }
}

void CxSkinButton::nextCheckState() {
    // A click on a checked radio button leaves it checked, while a check box flips. A push button
    // is not checkable, so setChecked does nothing to it.
    setChecked(m_kind == Kind::Radio || !isChecked());
}

void CxSkinButton::SetHover(bool hover) {
    if (std::exchange(m_hover, hover) != hover) update();
}

void CxSkinButton::mousePressEvent(QMouseEvent* event) {
    SetHover(false);
    QAbstractButton::mousePressEvent(event);
}

void CxSkinButton::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton)) SetHover(true);
    QAbstractButton::mouseMoveEvent(event);
}

void CxSkinButton::leaveEvent(QEvent* /*event*/) {
    SetHover(false);
}

BitmapId CxSkinButton::CurrentFace() const {
    // The order sets the priority: disabled, then pressed or checked, then hover, then focus.
    // Without a normal face, the hover and focus faces are not used either.
    if (!isEnabled()) return m_skin.disabled;
    if (isDown() || isChecked()) return m_skin.down;
    if (m_skin.normal == BitmapId::None) return BitmapId::None;
    if (m_hover && m_skin.over != BitmapId::None) return m_skin.over;
    if (hasFocus() && m_skin.focus != BitmapId::None) return m_skin.focus;
    return m_skin.normal;
}

void CxSkinButton::DrawFace(QPainter& painter, const QImage& face) const {
    if (face.isNull()) {
        painter.fillRect(rect(), kButtonFace);
        return;
    }
    switch (m_skin.drawMode) {
        case Skin::DrawMode::OwnSize: painter.drawImage(0, 0, face); break;
        case Skin::DrawMode::Stretched: painter.drawImage(rect(), face); break;
        case Skin::DrawMode::Tiled: painter.fillRect(rect(), QBrush(face)); break;
    }
}

void CxSkinButton::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kFlags = Qt::AlignCenter | Qt::TextSingleLine;
    QPainter painter(this);
    DrawFace(painter, Artwork(CurrentFace()));

    const bool pushed = isDown() || isChecked();
    const bool sunken = pushed && isEnabled();
    if (m_skin.border) {
        DrawBevel(painter, rect(), sunken ? kGreyText : kButtonHighlight, sunken ? kButtonHighlight : kGreyText);
    }

    const int margin = m_skin.focusMargin;
    // `pushed` counts as 0 or 1 pixel, so the caption moves right and down by one while the button
    // is pressed or checked. With a focus margin of 3, the text keeps 5 pixels clear on either
    // side.
    const QRect caption = rect().adjusted(margin + 2, 0, -margin - 2, 0).translated(pushed, pushed);
    if (!isEnabled()) {
        DrawEmbossed(painter, caption.translated(-1, -1), kFlags, text());
        return;
    }
    if (hasFocus() && margin > 0) DrawFocusRect(painter, rect().adjusted(margin, margin, -margin, -margin));
    painter.setPen(m_textColor);
    painter.drawText(caption, kFlags, text());
}

}  // namespace sonavel
