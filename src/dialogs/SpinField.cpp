/*
 * Splits the given area between a field and its spin, links the two, and passes edits of either to
 * the same store function.
 */
#include "dialogs/SpinField.h"

namespace sonavel {

CNumSpin& AddSpinField(Form& form, int fieldId, int spinId, const QRect& units, const ValueScale& scale,
                       const std::function<void(int)>& store) {
    constexpr int kSpinWidth = 8;
    const int fieldWidth = units.width() - kSpinWidth;
    auto& field = form.Add<CNumEdit>(fieldId, {units.x(), units.y(), fieldWidth, units.height()});
    auto& spin = form.Add<CNumSpin>(spinId, {units.x() + fieldWidth, units.y(), kSpinWidth, units.height()});
    field.SetScale(scale);
    spin.SetBuddy(field);
    spin.SetRange(scale.range.min, scale.range.max);

    // The value is read from the spin even when the field was edited. `store` is captured by copy,
    // since the caller's function may be gone by the time of an edit.
    const auto commit = [&spin, store] { store(spin.GetPos()); };
    form.OnEdit(field, commit);
    form.OnEdit(spin, commit);
    return spin;
}

}  // namespace sonavel
