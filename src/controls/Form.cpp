#include "controls/Form.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>

#include "controls/SliderGeometry.h"

namespace sonavel {
namespace {

class InputFilter final : public QObject {
public:
    InputFilter(QWidget& window, Keys keys) : QObject(&window), m_window(window), m_keys(keys) {}

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) return IsStale(*static_cast<QMouseEvent*>(event));
        if (event->type() != QEvent::KeyPress || m_keys != Keys::Direct) return false;

        const auto& press = *static_cast<QKeyEvent*>(event);
        switch (press.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape: m_window.setFocus(); return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: return true;
            default: return WouldChoose(*watched, press);
        }
    }

    // A navigation key would press the next radio button. A closed list would pick another item on such a key, or on
    // a typed character that starts one: it takes a value only while open. Alt+Down, F4 and the space bar open it.
    static bool WouldChoose(const QObject& control, const QKeyEvent& press) {
        const int key = press.key();
        if (qobject_cast<const QAbstractButton*>(&control)) return IsNavigationKey(key);
        if (!qobject_cast<const QComboBox*>(&control)) return false;
        const bool opens = key == Qt::Key_Down && press.modifiers().testFlag(Qt::AltModifier);
        const bool types = !press.text().isEmpty() && key != Qt::Key_Space;
        return (IsNavigationKey(key) && !opens) || types;
    }

    // A press moves the focus before it is delivered. If the field that loses it opens "Out of Range", the press
    // arrives after the box, with the button long up, and a spin would wait for its release for ever.
    static bool IsStale(const QMouseEvent& press) {
        return press.spontaneous() && !QGuiApplication::mouseButtons().testFlag(press.button());
    }

    QWidget& m_window;
    Keys m_keys;
};

}  // namespace

Form::Form(QWidget& window, DialogFont units, Keys keys)
    : m_window(window), m_units(units), m_inputFilter(new InputFilter(window, keys)) {
    window.setFont(SansFont(units.heightOf8Units));
    if (window.windowType() == Qt::Dialog) {
        window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    window.installEventFilter(m_inputFilter);
    // Otherwise the first control would get the focus, and a stray key would edit it.
    if (keys == Keys::Direct) window.setFocus();
}

void Form::Adopt(QWidget& control, int id, const QRect& units) {
    if (id != kNoId) SetControlId(control, id);
    control.setGeometry(m_units.ToPixels(units));
    control.installEventFilter(m_inputFilter);
}

CTransparentStatic& Form::AddLabel(int id, const QRect& units, const QString& text, Qt::Alignment side) {
    auto& label = Add<CTransparentStatic>(id, units, text);
    label.setAlignment(side | Qt::AlignVCenter);
    return label;
}

CSxGroupBox& Form::AddGroup(int id, const QRect& units, const QString& title) {
    auto& group = Add<CSxGroupBox>(id, units, title);
    group.SetTitleColor(Qt::white);
    return group;
}

void Form::OnEdit(const QWidget& control, Handler handler) {
    m_editHandlers[ControlId(control)] = std::move(handler);
}

void Form::OnDrag(const QWidget& control, std::function<void(int)> handler) {
    m_dragHandlers[ControlId(control)] = std::move(handler);
}

void Form::OnClick(const QAbstractButton& button, Handler handler) {
    QObject::connect(&button, &QAbstractButton::clicked, &m_window, std::move(handler));
}

void Form::Dispatch(const Message& message) {
    const MessageId id = message.id;
    const bool isDrag = id == WM_FADER_MOVING || id == WM_KNOB_MOVING;
    const int control = message.wParam;
    if (id == WM_COMMAND && m_editHandlers.contains(control)) m_editHandlers.at(control)();
    if (isDrag && m_dragHandlers.contains(control)) m_dragHandlers.at(control)(message.lParam);
}

void Form::SetBackground(QColor color) {
    QPalette palette = m_window.palette();
    palette.setColor(QPalette::Window, color);
    m_window.setPalette(palette);
    m_window.setAutoFillBackground(true);
}

}  // namespace sonavel
