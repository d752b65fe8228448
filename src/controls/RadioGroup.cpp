/*
 * Keeps a set of radio buttons in step with their indexes: each button's id in the Qt group is its
 * index, which selecting and click reports both use.
 */
#include "controls/RadioGroup.h"

#include "controls/Buttons.h"

namespace sonavel {

void RadioGroup::Add(int id, const QRect& units, const QString& text) {
    const int index = static_cast<int>(m_buttons.buttons().size());
    auto& button = m_form.Add<CButtonRadio>(id, units, text);
    m_buttons.addButton(&button, index);
    if (index == 0) button.setChecked(true);
}

CTransparentStatic& RadioGroup::Add(int id, const QRect& units, int labelId, const QString& text) {
    constexpr int kIndicatorWidth = 10;
    Add(id, units, {});
    return m_form.AddLabel(labelId, units.adjusted(kIndicatorWidth, 0, 0, 0), text);
}

void RadioGroup::OnClick(std::function<void(int)> handler) {
    QObject::connect(&m_buttons, &QButtonGroup::idClicked, std::move(handler));
}

void RadioGroup::SetIndex(int index) {
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
    // here; otherwise an index without a button, such as -1, could not clear the choice.
    m_buttons.setExclusive(false);
    for (QAbstractButton* button : m_buttons.buttons()) button->setChecked(m_buttons.id(button) == index);
    m_buttons.setExclusive(true);
}

void RadioGroup::Enable(bool enabled) {
    for (QAbstractButton* button : m_buttons.buttons()) button->setEnabled(enabled);
}

}  // namespace sonavel
