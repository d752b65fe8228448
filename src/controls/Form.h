// The part of a view or dialog that lays controls out in dialog units and hears from them. Qt owns the controls
// through the window.
#pragma once

#include <QAbstractButton>
#include <functional>
#include <map>

#include "controls/Statics.h"
#include "platform/Look.h"
#include "platform/Messaging.h"

namespace sonavel {

/// For controls that nothing needs to find.
inline constexpr int kNoId = -1;

enum class Keys {
    Dialog,  ///< Tab, Enter and Esc work as in any dialog.
    Direct,  ///< Keys act on the focused control alone. Enter and Esc only end the typing in a field.
};

class Form {
public:
    using Handler = std::function<void()>;

    template <class Control>
    Control& Add(int id, const QRect& units) {
        auto* control = new Control(&m_window);
        Adopt(*control, id, units);
        return *control;
    }

    template <class Control>
    Control& Add(int id, const QRect& units, const QString& text) {
        auto& control = Add<Control>(id, units);
        control.setText(text);
        return control;
    }

    /// One line of text, centred vertically.
    CTransparentStatic& AddLabel(int id, const QRect& units, const QString& text, Qt::Alignment side = Qt::AlignLeft);
    CSxGroupBox& AddGroup(int id, const QRect& units, const QString& title);

    /// Runs when a field or spin commits.
    void OnEdit(const QWidget& control, Handler handler);
    /// Runs for each step of a fader's or knob's drag, with its position. What they report on a key or a release is no
    /// edit: a knob's position is then that of the last click, and a fader's may be a value cut to its range.
    void OnDrag(const QWidget& control, std::function<void(int position)> handler);
    void OnClick(const QAbstractButton& button, Handler handler);

    const DialogFont& GetUnits() const { return m_units; }

protected:
    Form(QWidget& window, DialogFont units, Keys keys);
    ~Form() = default;

    void Dispatch(const Message& message);
    void SetBackground(QColor color);

private:
    void Adopt(QWidget& control, int id, const QRect& units);

    QWidget& m_window;
    DialogFont m_units;
    QObject* m_inputFilter;
    std::map<int, Handler> m_editHandlers;
    std::map<int, std::function<void(int)>> m_dragHandlers;
};

template <class Window>
class FormWindow : public Receiving<Window>, public Form {
public:
    void Receive(const Message& message) override { Dispatch(message); }

protected:
    FormWindow(QWidget* parent, DialogFont units, Keys keys) : Receiving<Window>(parent), Form(*this, units, keys) {}
};

}  // namespace sonavel
