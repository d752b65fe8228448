// A numeric field and an upright fader that show one value and keep each other in step. The form owns both controls;
// this only refers to them, and may be copied.
#pragma once

#include "controls/BitmapSlider.h"
#include "controls/Form.h"
#include "controls/NumEdit.h"

namespace sonavel {

enum class FaderLook { Gain, Editor, Slope, Band };

/// The fader takes the size of its bitmap.
CBitmapSlider& AddFader(Form& form, int id, QPoint units, FaderLook look, Range positions);

class ValueFader {
public:
    struct Layout {
        int fieldId;
        QRect field;
        int faderId;
        QPoint fader;
        FaderLook look;
    };

    /// `store` gets every value that the operator sets with either control.
    ValueFader(Form& form, const Layout& layout, const ValueScale& scale, const std::function<void(int)>& store);

    void Show(int value) const;
    void Enable(bool enabled) const;
    CNumEdit& GetField() const { return *m_field; }

private:
    CNumEdit* m_field;
    CBitmapSlider* m_fader;
};

}  // namespace sonavel
