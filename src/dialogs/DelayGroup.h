// A channel's delay as a time, in metres, in feet and on a fader. The distances use the temperature that the program
// had when the group was made.
#pragma once

#include "controls/BitmapSlider.h"
#include "controls/Form.h"
#include "controls/NumSpin.h"
#include "model/Audio_Data.h"

namespace sonavel {

class DelayGroup {
public:
    struct Layout {
        QRect box;
        const char* timeUnit;
        int groupId, firstFieldId, firstSpinId, firstLabelId, faderId, faderLabelId;
    };

    DelayGroup(Form& form, const Layout& layout, const CAudio_Data& program);

    /// Edits go to this channel from now on.
    void Show(CAudio_Channel& channel);

private:
    void Store(int steps);

    CAudio_Channel* m_channel = nullptr;
    std::array<CNumSpin*, 3> m_spins{};
    CBitmapSlider* m_fader = nullptr;
};

}  // namespace sonavel
