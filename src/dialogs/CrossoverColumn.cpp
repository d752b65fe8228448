/*
 * Edits one filter of an output, the high-pass or the low-pass as the layout says, and keeps
 * several controls for the same value in step. Field, fader, buttons and hidden lists all store
 * through StoreFrequency, StoreSlope or OnCharacteristicButton, which tell the owner through its
 * handler. Show has to come first, since the edits work on the output it was given.
 */
#include "dialogs/CrossoverColumn.h"

namespace sonavel {

// The handlers registered here hold `this`, so the column must not be moved or copied to another
// place afterwards.
CrossoverColumn::CrossoverColumn(Form& form, const Layout& layout, Form::Handler onChange)
    : m_highPass(layout.type == BandType::HighPass),
      m_onChange(std::move(onChange)),
      m_slope(form,
              {layout.slopeFieldId,
               {layout.box.x() + 64, 15, 18, 12},
               layout.slopeFaderId,
               {layout.box.x() + 74, 37},
               FaderLook::Slope},
              {ValueKind::Slope, kCrossoverSlopeRange}, [this](int slope) { StoreSlope(slope); }) {
    form.AddGroup(layout.groupId, layout.box, m_highPass ? "HPF" : "LPF");
    form.AddLabel(layout.slopeUnitId, {layout.box.x() + 84, 15, 12, 12}, "dB");
    m_slope.GetField().setReadOnly(true);
    AddFrequency(form, layout);
    AddCharacteristics(form, layout);
    AddHiddenLists(form, layout);
}

void CrossoverColumn::AddFrequency(Form& form, const Layout& layout) {
    const int x = layout.box.x();
    m_frequencyField = &form.Add<CNumEdit>(layout.frequencyFieldId, {x + 5, 15, 30, 12});
    m_frequencyField->SetScale({m_highPass ? ValueKind::HighPassHz : ValueKind::LowPassHz, kFrequencyRange});
    form.AddLabel(layout.frequencyUnitId, {x + 37, 15, 12, 12}, "Hz");
    form.OnEdit(*m_frequencyField, [this] {
        StoreFrequency(m_frequencyField->GetValue());
        // The other filter may have limited what was typed, so the stored frequency is put back
        // into the field.
        ShowFrequency();
    });

    m_frequencyFader = &AddFader(form, layout.frequencyFaderId, {x + 10, 37}, FaderLook::Editor, kLogSteps);
    // The scale is coarser than a typed frequency, so a mere click on the thumb, or a key, would otherwise lower it.
    m_frequencyFader->SetNotifyOnRelease(false);
    form.OnDrag(*m_frequencyFader, [this](int position) { OnFrequencyFader(position); });
}

void CrossoverColumn::AddCharacteristics(Form& form, const Layout& layout) {
    constexpr std::array kCaptions{"L__R", "Bessel", "BTWorth"};
    // A button's place is the code it stores: the second one, at y 42 + 21 = 63, stands for code
    // 1. Captions, IDs and the names in the hidden list must keep the same order.
    for (int code = 0; code < std::ssize(kCaptions); ++code) {
        auto& button = form.Add<CStateButton>(layout.characteristicIds[code],
                                              {layout.box.x() + 30, 42 + 21 * code, 38, 14}, kCaptions[code]);
        button.SetFaceColors(layout.idleFace, layout.chosenFace);
        button.SetTextColors(Qt::black, Qt::black);
        form.OnClick(button, [this, code] { OnCharacteristicButton(Characteristic{code}); });
        m_characteristics[code] = &button;
    }
}

void CrossoverColumn::AddHiddenLists(Form& form, const Layout& layout) {
    const auto add = [&](int id, const auto& names) {
        auto& list = form.Add<DropList>(id, {layout.box.x() + 30, 28, 38, 12});
        list.addItems({names.begin(), names.end()});
        list.hide();
        return &list;
    };
    m_characteristicList = add(layout.characteristicListId, kCharacteristicNames);
    m_characteristicList->OnChoice([this](int code) { OnCharacteristicButton(Characteristic{code}); });
    m_slopeList = add(layout.slopeListId, kSlopeNames);
    m_slopeList->OnChoice([this](int slope) { StoreSlope(slope); });
}

void CrossoverColumn::Show(CAudio_OutData& output) {
    m_output = &output;
    ShowFrequency();
    ShowShape();
}

void CrossoverColumn::ShowFrequency() {
    m_frequencyField->SetValue(Filter().GetFreq());
    m_frequencyFader->SetLogFreq(Filter().GetFreq());
}

void CrossoverColumn::ShowShape() {
    const int chosen = static_cast<int>(Filter().GetCharacteristic());
    // The state is inverted: the chosen button gets false and the others true. With code 1 chosen,
    // the three get true, false, true.
    for (int code = 0; CStateButton * button : m_characteristics) button->SetState(code++ != chosen);
    m_characteristicList->setCurrentIndex(chosen);
    m_slope.Show(Filter().GetSlope());
    m_slopeList->setCurrentIndex(Filter().GetSlope());
}

// Putting the fader back loses a step, so reading it anew for each waiting message would let the frequency creep down.
void CrossoverColumn::OnFrequencyFader(int position) {
    // The fader counts against the scale: position 0 is the highest step, and position
    // kLogSteps.max is step 0.
    const int wanted = LogStepToFreq(kLogSteps.max - position);
    if (wanted == Filter().GetFreq()) return;
    StoreFrequency(wanted);
    // A low-pass that took the value leaves the fader where it was dragged and renews only the
    // field. If the high-pass held it back, the fader returns to the stored frequency.
    if (m_highPass || Filter().GetFreq() != wanted) {
        ShowFrequency();
    } else {
        m_frequencyField->SetValue(wanted);
    }
}

// Against the other filter itself and not its field, which lags behind a drag in the graph.
void CrossoverColumn::StoreFrequency(int wanted) {
    // Keeps the two from crossing, though they may meet. With the low-pass at 2000, a high-pass of
    // 3000 is stored as 2000; with the high-pass at 800, a low-pass of 500 is stored as 800.
    // Callers must therefore read the filter again for the value that was stored.
    Filter().SetFreq(m_highPass ? std::min(wanted, m_output->GetLPF().GetFreq())
                                : std::max(wanted, m_output->GetHPF().GetFreq()));
    m_onChange();
}

void CrossoverColumn::OnCharacteristicButton(Characteristic characteristic) {
    if (characteristic != Filter().GetCharacteristic()) {
        Filter().SetCharacteristic(characteristic);
        m_onChange();
    }
    // Runs for a repeated choice too, so buttons and list match the filter after every click.
    ShowShape();
}

void CrossoverColumn::StoreSlope(int slope) {
    Filter().SetSlope(slope);
    // The slope can come from the fader or from the hidden list, and this brings the other one
    // into line before the owner is told.
    ShowShape();
    m_onChange();
}

}  // namespace sonavel
