// The four plain buttons of the dark look. Their owners choose the colours and hear of clicks through Qt's signal.
#pragma once

#include <QRadioButton>

#include "platform/Look.h"
#include "resources/Artwork.h"

namespace sonavel {

/// A push button whose face is one of two bitmaps, stretched to fit. It draws nothing until it has all three.
class CXPButton : public QAbstractButton {
public:
    explicit CXPButton(QWidget* parent);

    void SetNormalBitmap(BitmapId id) { Set(m_normal, id); }
    void SetActiveBitmap(BitmapId id) { Set(m_active, id); }
    void SetExtraBitmap(BitmapId id) { Set(m_extra, id); }
    /// A click does not change the state; the owner does.
    void SetState(bool active) { Set(m_isActive, active); }
    bool GetState() const { return m_isActive; }

    void SetTextColor(QColor color) { Set(m_textColor, color); }
    QColor GetTextColor() const { return m_textColor; }
    void SetActiveTextColor(QColor color) { Set(m_activeTextColor, color); }
    QColor GetActiveTextColor() const { return m_activeTextColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class Value>
    void Set(Value& field, Value value) {
        field = value;
        update();
    }

    BitmapId m_normal = BitmapId::None;
    BitmapId m_active = BitmapId::None;
    BitmapId m_extra = BitmapId::None;
    bool m_isActive = false;
    QColor m_textColor = Qt::white;
    QColor m_activeTextColor = Qt::red;
};

struct ButtonColors {
    QColor face;
    QColor text;
};

/// A flat push button in one of two pairs of colours.
class CXPStyleButton : public QAbstractButton {
public:
    explicit CXPStyleButton(QWidget* parent);

    void SetTextColors(QColor highlighted, QColor plain);
    void SetFaceColors(QColor highlighted, QColor plain);
    void SetHighlight(bool highlight);
    bool GetHighlight() const { return m_highlight; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonColors m_highlighted{Qt::blue, Qt::black};
    ButtonColors m_plain{Qt::black, Qt::white};
    bool m_highlight = true;
};

/// Raised or sunken. A click flips the state before the owner hears of it. Disabled, it serves as a text display.
class CStateButton : public QAbstractButton {
public:
    explicit CStateButton(QWidget* parent);

    void SetState(bool raised);
    bool GetState() const { return m_isRaised; }
    void SetFaceColors(QColor raised, QColor sunken);
    void SetTextColors(QColor raised, QColor sunken);

protected:
    void nextCheckState() override { SetState(!m_isRaised); }
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonColors m_raised{kDarkBackground, Qt::white};
    ButtonColors m_sunken{{207, 207, 215}, Qt::red};
    bool m_isRaised = true;
};

/// A radio button, or a check box, with a white caption on whatever lies behind it.
class CButtonRadio : public QRadioButton {
public:
    explicit CButtonRadio(QWidget* parent);

    void MakeCheckBox() { setAutoExclusive(false); }

protected:
    /// All of it, because some captions are labels that lie over the button.
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sonavel
