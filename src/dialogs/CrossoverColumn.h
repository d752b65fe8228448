// The controls of an output's high-pass or low-pass. They never let the high-pass rise above the low-pass.
#pragma once

#include "controls/Buttons.h"
#include "controls/Lists.h"
#include "controls/ValueFader.h"
#include "model/Audio_OutData.h"

namespace sonavel {

class CrossoverColumn {
public:
    struct Layout {
        BandType type;
        QRect box;
        QColor idleFace;
        QColor chosenFace;
        int groupId, frequencyFieldId, frequencyUnitId, frequencyFaderId;
        std::array<int, kCharacteristicNames.size()> characteristicIds;
        int slopeFieldId, slopeUnitId, slopeFaderId, characteristicListId, slopeListId;
    };

    /// `onChange` runs after every change of the filter.
    CrossoverColumn(Form& form, const Layout& layout, Form::Handler onChange);

    /// Edits go to this output from now on.
    void Show(CAudio_OutData& output);

private:
    CFilter& Filter() const { return m_highPass ? m_output->GetHPF() : m_output->GetLPF(); }
    void AddFrequency(Form& form, const Layout& layout);
    void AddCharacteristics(Form& form, const Layout& layout);
    void AddHiddenLists(Form& form, const Layout& layout);
    void ShowFrequency();
    void ShowShape();

    void OnFrequencyFader(int position);
    void StoreFrequency(int wanted);
    void OnCharacteristicButton(Characteristic characteristic);
    void StoreSlope(int slope);

    bool m_highPass;
    Form::Handler m_onChange;
    CAudio_OutData* m_output = nullptr;
    CNumEdit* m_frequencyField = nullptr;
    CBitmapSlider* m_frequencyFader = nullptr;
    std::array<CStateButton*, kCharacteristicNames.size()> m_characteristics{};
    ValueFader m_slope;
    DropList* m_characteristicList = nullptr;
    DropList* m_slopeList = nullptr;
};

}  // namespace sonavel
