// A button drawn entirely from bitmaps and shaped by a mask. It works as a push button, a check box or a radio button.
#pragma once

#include <QAbstractButton>

#include "platform/Messaging.h"
#include "resources/Artwork.h"

namespace sonavel {

struct Skin {
    enum class DrawMode { OwnSize, Stretched, Tiled };

    BitmapId normal = BitmapId::None;
    BitmapId down = BitmapId::None;
    BitmapId over = BitmapId::None;
    BitmapId disabled = BitmapId::None;  ///< Without one, the normal face.
    BitmapId focus = BitmapId::None;
    BitmapId mask = BitmapId::None;  ///< With faces at their own size, the button also takes the mask's size.
    DrawMode drawMode = DrawMode::Stretched;
    bool border = false;
    int focusMargin = 0;  ///< The inset of the focus rectangle; 0 for none.
};

class CxSkinButton : public Receiving<QAbstractButton> {
public:
    enum class Kind { Push, CheckBox, Radio };

    /// A radio button that becomes checked unchecks its siblings of the same `group`.
    explicit CxSkinButton(QWidget* parent, Kind kind = Kind::Push, int group = 0);

    void SetSkin(const Skin& skin);
    /// Returns the previous colour.
    QColor SetTextColor(QColor color);
    void SetToolTipText(const QString& text) { setToolTip(text); }
    /// Does nothing before there is a tool tip.
    void SetToolTipColors(QColor text, QColor background);

    void Receive(const Message& message) override;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void UncheckGroup();
    void SetHover(bool hover);
    BitmapId CurrentFace() const;
    void DrawFace(QPainter& painter, const QImage& face) const;

    Kind m_kind;
    int m_group;
    Skin m_skin;
    QColor m_textColor = Qt::black;
    bool m_hover = false;
};

}  // namespace sonavel
