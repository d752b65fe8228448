// A numeric field with its spin at its right.
#pragma once

#include "controls/Form.h"
#include "controls/NumSpin.h"

namespace sonavel {

/// `units` holds both. `store` gets every value that either commits.
CNumSpin& AddSpinField(Form& form, int fieldId, int spinId, const QRect& units, const ValueScale& scale,
                       const std::function<void(int)>& store);

}  // namespace sonavel
