// Labels and the group box. Their text is never taken as markup, and the mouse passes through them.
#pragma once

#include <QLabel>

namespace sonavel {

/// A label on whatever lies behind it. Horizontal alignment is Qt's; centred vertically, it is a single line.
class CTransparentStatic : public QLabel {
public:
    explicit CTransparentStatic(QWidget* parent);

    void SetTextColor(QColor color);
    /// A light face whose lines are `height` pixels high.
    void SetFontSize(int height);
    /// For names: an ampersand is shown instead of underlining the next character.
    void SetNoPrefix(bool noPrefix) { m_noPrefix = noPrefix; }
    /// Keeps the text on one line and cuts it to fit.
    void SetEllipsis(Qt::TextElideMode mode) { m_ellipsis = mode; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_textColor = Qt::white;
    bool m_noPrefix = false;
    Qt::TextElideMode m_ellipsis = Qt::ElideNone;
};

/// A label with font attributes of its own. It has no background until it is given one.
class CFontStatic : public QLabel {
public:
    enum Style {
        Bold = 0x01,
        Italic = 0x02,
        Underline = 0x04,
        StrikeOut = 0x08,
        Antialiased = 0x10,
        Centre = 0x20,
        Left = 0x40,
        Right = 0x80,
    };

    explicit CFontStatic(QWidget* parent);

    void SetTextEx(const QString& text, int height, QColor color, int style);
    void SetText(const QString& text) { setText(text); }
    void SetTextColor(QColor color);
    void SetBackground(QColor color);
    /// Attributes add to those set before; the alignment replaces the last.
    void SetFontStyle(int style);

private:
    void SetColor(QPalette::ColorRole role, QColor color);

    int m_height = 8;
    int m_attributes = 0;
};

/// An etched frame with its text as the title, which Qt's horizontal alignment places.
class CSxGroupBox : public QLabel {
public:
    /// Window edges that the frame keeps clear of.
    enum Edge { ModalFrame = 0x1, ClientEdge = 0x200, StaticEdge = 0x20000 };

    explicit CSxGroupBox(QWidget* parent);

    void SetTitleColor(QColor color);
    void SetTitleHidden(bool hidden) { m_titleHidden = hidden; }
    void SetEdges(int edges) { m_edges = edges; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect FrameRect() const;
    int TitleLeft(const QRect& frame, int titleWidth) const;

    QColor m_titleColor = Qt::black;
    bool m_titleHidden = false;
    int m_edges = 0;
};

}  // namespace sonavel
