/*
 * Keeps three spin fields and a fader on one delay, which is counted in steps. An edit on any of
 * them goes through Store, which writes the channel and then has Show set all four again from what
 * the channel holds. Show must have named a channel before the first edit, since Store uses it
 * unchecked.
 */
#include "dialogs/DelayGroup.h"

#include "controls/ValueFader.h"
#include "dialogs/SpinField.h"

namespace sonavel {

DelayGroup::DelayGroup(Form& form, const Layout& layout, const CAudio_Data& program) {
    using enum ValueKind;
    const ModelInfo& model = program.GetModelInfo();
    const std::array kinds = model.fineSteps ? std::array{LongDelayTime, LongDelayMetres, LongDelayFeet}
                                             : std::array{ShortDelayTime, ShortDelayMetres, ShortDelayFeet};
    const std::array units{layout.timeUnit, "Meter", "Feet"};
    const int left = layout.box.x();
    const int right = left + layout.box.width();

    form.AddGroup(layout.groupId, layout.box, "Delay");
    for (int row = 0; row < std::ssize(m_spins); ++row) {
        const int y = 26 + 24 * row;
        // All three rows share the range in steps and differ only in how a step is written, so
        // their edits need no conversion.
        const ValueScale scale{.kind = kinds[row], .range = model.delay, .temperature = program.GetTemperature()};
        m_spins[row] = &AddSpinField(form, layout.firstFieldId + row, layout.firstSpinId + row, {left + 5, y, 50, 12},
                                     scale, [this](int steps) { Store(steps); });
        form.AddLabel(layout.firstLabelId + row, {left + 57, y, 24, 12}, units[row]);
    }
    form.AddLabel(layout.faderLabelId, {right - 24, 26, 22, 9}, "Time", Qt::AlignHCenter);
    m_fader = &AddFader(form, layout.faderId, {right - 20, 37}, FaderLook::Gain, model.delay);
    // The fader counts the other way round, so its inverted position is read instead of the one
    // handed over.
    form.OnDrag(*m_fader, [this](int /*position*/) { Store(m_fader->GetPosInverted()); });
}

void DelayGroup::Show(CAudio_Channel& channel) {
    m_channel = &channel;
    const int steps = channel.GetDelay();
    for (CNumSpin* spin : m_spins) {
        // A file of the 4x8 model can bring a small model more steps than it has.
        spin->SetPos(spin->GetRange32().Clamp(steps));
        // The field gets the steps unclamped, so it shows the stored delay even where the spin had
        // to stop at its limit.
        spin->GetBuddy()->ShowValue(steps);
    }
    m_fader->SetPosInverted(steps);
}

void DelayGroup::Store(int steps) {
    m_channel->SetDelay(steps);
    Show(*m_channel);
}

}  // namespace sonavel
