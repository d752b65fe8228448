// Radio buttons that stand for the indexes 0, 1, ... in the order in which they are added.
#pragma once

#include <QButtonGroup>

#include "controls/Form.h"

namespace sonavel {

class RadioGroup {
public:
    explicit RadioGroup(Form& form) : m_form(form) {}

    /// The first button starts out chosen.
    void Add(int id, const QRect& units, const QString& text);
    /// With the caption as a label of its own beside the button.
    CTransparentStatic& Add(int id, const QRect& units, int labelId, const QString& text);
    /// Also runs for a click on the button that is chosen already.
    void OnClick(std::function<void(int index)> handler);

    int GetIndex() const { return m_buttons.checkedId(); }
    /// An index without a button chooses none.
    void SetIndex(int index);
    void Enable(bool enabled);

private:
    Form& m_form;
    QButtonGroup m_buttons;
};

}  // namespace sonavel
