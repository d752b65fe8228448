// The controls of one parametric band: a peak with a bandwidth, or a shelf with a slope.
#pragma once

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/KbutsliderCtrl.h"
#include "controls/Lists.h"
#include "controls/NumSpin.h"
#include "model/Filter.h"

namespace sonavel {

class EqualizerBand {
public:
    /// `onChange` runs after every change of the filter.
    EqualizerBand(Form& form, int band, const ModelInfo& model, Form::Handler onChange);
    EqualizerBand(const EqualizerBand&) = delete;
    EqualizerBand& operator=(const EqualizerBand&) = delete;

    /// Edits go to this filter from now on.
    void Show(CFilter& filter);

private:
    /// A knob that is being turned is not set from the value it gave, which would pull it back.
    enum class From { Field, Knob };

    void AddType(Form& form);
    void AddFrequency(Form& form);
    void AddBandwidth(Form& form, const ModelInfo& model);
    void AddGain(Form& form);
    CKbutsliderCtrl& AddKnob(Form& form, int firstId, int y, Range range) const;

    void ShowType();
    void ShowFrequency(From source = From::Field);
    void ShowBandwidth(From source = From::Field);
    void ShowGain(From source = From::Field);

    void OnType(BandType type);
    void OnSlope(int slope);
    void OnFrequency(int frequency, From source);
    void OnBandwidth(int index, From source);
    void OnGain(int index, From source);
    void OnFlat();

    int m_band;
    int m_left;
    Form::Handler m_onChange;
    CFilter* m_filter = nullptr;

    DropList* m_type = nullptr;
    DropList* m_slope = nullptr;
    CNumSpin* m_frequency = nullptr;
    CNumSpin* m_octaves = nullptr;
    CNumSpin* m_q = nullptr;
    CNumSpin* m_gain = nullptr;
    CKbutsliderCtrl* m_frequencyKnob = nullptr;
    CKbutsliderCtrl* m_bandwidthKnob = nullptr;
    CKbutsliderCtrl* m_gainKnob = nullptr;
    CTransparentStatic* m_widthUnit = nullptr;
    CStateButton* m_active = nullptr;
};

}  // namespace sonavel
