/*
 * Ties the controls of one band to the filter that Show was last given. A control's handler
 * compares the new value with the filter, stores it if it differs, refreshes the controls that
 * depend on it and reports the change. The Show methods read only the filter, so it stays the one
 * source of what is displayed. Show must run before any handler does, because the handlers use the
 * filter unchecked.
 */
#include "dialogs/EqualizerBand.h"

#include "dialogs/SpinField.h"

namespace sonavel {
namespace {

// The ids of band 0; the other bands' follow each.
enum : int {
    kGroup = 1216,
    kTypeList = 1222,
    kWidthUnit = 1240,
    kOctaveField = 1246,
    kGainField = 1252,
    kGainSpin = 1258,
    kGainUnit = 1264,
    kSlopeList = 1270,
    kFrequencyField = 2310,
    kFrequencySpin = 2320,
    kOctaveSpin = 2330,
    kQField = 2390,
    kQSpin = 2396,
    kQUnit = 2402,
    kFlatButton = 2610,
    kFrequencyKnob = 2660,
    kBandwidthKnob = 2670,
    kGainKnob = 2680,
};
// These ids do not run on from the first, so they are listed instead of computed from the band.
constexpr std::array<int, kParametricBandCount> kFrequencyUnits{1229, 1235, 1236, 1237, 1238, 1239};

constexpr int kTypeY = 14;
constexpr int kFrequencyY = 38;
constexpr int kOctaveY = 62;
constexpr int kQY = 78;
constexpr int kGainY = 104;

constexpr QColor kActiveFace{0, 141, 12};
constexpr QColor kFlatFace{187, 47, 35};

QRect FieldAt(int left, int y) {
    return {left + 4, y, 36, 12};
}

QRect UnitAt(int left, int y) {
    return {left + 42, y, 14, 12};
}

}  // namespace

// Bands stand side by side, 88 units apart: band 2 starts at 4 + 88 * 2 = 180, and its group of 85
// leaves a gap of 3. The handlers added here hold this object's address, so it must stay in place
// as long as the form can call them.
EqualizerBand::EqualizerBand(Form& form, int band, const ModelInfo& model, Form::Handler onChange)
    : m_band(band), m_left(4 + 88 * band), m_onChange(std::move(onChange)) {
    form.AddGroup(kGroup + band, {m_left, 2, 85, 127}, "EQ" + QString::number(band + 1));
    AddType(form);
    AddFrequency(form);
    AddBandwidth(form, model);
    AddGain(form);
}

void EqualizerBand::AddType(Form& form) {
    m_type = &form.Add<DropList>(kTypeList + m_band, {m_left + 4, kTypeY, 44, 12});
    m_type->addItems({"PEQ", "Lo_Shf", "Hi_Shf"});
    // The index in the list is taken as the BandType, so the items must keep the order of its
    // values.
    m_type->OnChoice([this](int type) { OnType(BandType{type}); });

    m_active = &form.Add<CStateButton>(kFlatButton + m_band, {m_left + 56, kTypeY, 25, 12});
    m_active->SetFaceColors(kActiveFace, kFlatFace);
    m_active->SetTextColors(Qt::white, Qt::white);
    form.OnClick(*m_active, [this] { OnFlat(); });
}

void EqualizerBand::AddFrequency(Form& form) {
    m_frequency =
        &AddSpinField(form, kFrequencyField + m_band, kFrequencySpin + m_band, FieldAt(m_left, kFrequencyY),
                      {ValueKind::Integer, kFrequencyRange}, [this](int hz) { OnFrequency(hz, From::Field); });
    form.AddLabel(kFrequencyUnits[m_band], UnitAt(m_left, kFrequencyY), "Hz");
    // The knob turns in logarithmic steps while the field counts in Hz, so a drag is converted
    // before it is stored.
    m_frequencyKnob = &AddKnob(form, kFrequencyKnob, kFrequencyY, kLogSteps);
    form.OnDrag(*m_frequencyKnob, [this](int step) { OnFrequency(LogStepToFreq(step), From::Knob); });
}

void EqualizerBand::AddBandwidth(Form& form, const ModelInfo& model) {
    using enum ValueKind;
    // Octaves and Q are two ways to write the same bandwidth index, so one handler serves both
    // fields.
    const auto store = [this](int index) { OnBandwidth(index, From::Field); };
    m_octaves = &AddSpinField(form, kOctaveField + m_band, kOctaveSpin + m_band, FieldAt(m_left, kOctaveY),
                              {model.fineSteps ? FineOctaves : CoarseOctaves, model.bandwidth}, store);
    m_q = &AddSpinField(form, kQField + m_band, kQSpin + m_band, FieldAt(m_left, kQY),
                        {model.fineSteps ? FineQ : CoarseQ, model.bandwidth}, store);
    m_widthUnit = &form.AddLabel(kWidthUnit + m_band, UnitAt(m_left, kOctaveY), {});
    form.AddLabel(kQUnit + m_band, UnitAt(m_left, kQY), "Q");
    // The knob serves both rows and stands midway between them, at (62 + 78) / 2 = 70.
    m_bandwidthKnob = &AddKnob(form, kBandwidthKnob, (kOctaveY + kQY) / 2, model.bandwidth);
    form.OnDrag(*m_bandwidthKnob, [this](int index) { OnBandwidth(index, From::Knob); });

    // Lies on the same spot as the octave field; ShowType hides one of the two.
    m_slope = &form.Add<DropList>(kSlopeList + m_band, FieldAt(m_left, kOctaveY));
    // The filter stores the index, so 0 stands for "6" and 1 for "12".
    m_slope->addItems({"6", "12"});
    m_slope->OnChoice([this](int slope) { OnSlope(slope); });
}

void EqualizerBand::AddGain(Form& form) {
    m_gain = &AddSpinField(form, kGainField + m_band, kGainSpin + m_band, FieldAt(m_left, kGainY),
                           {ValueKind::Scaled, kParametricGainRange, kDbPerStep, kParametricGainOffset},
                           [this](int index) { OnGain(index, From::Field); });
    form.AddLabel(kGainUnit + m_band, UnitAt(m_left, kGainY), "dB");
    m_gainKnob = &AddKnob(form, kGainKnob, kGainY, kParametricGainRange);
    form.OnDrag(*m_gainKnob, [this](int index) { OnGain(index, From::Knob); });
}

// The knob is taller than its row and starts 5 units above it, which centres it: for a row at 38
// it reaches from 33 to 56, around a field from 38 to 50.
CKbutsliderCtrl& EqualizerBand::AddKnob(Form& form, int firstId, int y, Range range) const {
    auto& knob = form.Add<CKbutsliderCtrl>(firstId + m_band, {m_left + 57, y - 5, 25, 23});
    knob.SetRange(range.min, range.max);
    return knob;
}

void EqualizerBand::Show(CFilter& filter) {
    m_filter = &filter;
    ShowType();
    ShowFrequency();
    ShowBandwidth();
    ShowGain();
}

// A shelf has a slope in place of a bandwidth. The slope list then replaces the octave controls
// and the unit changes with it, while Q stays visible but disabled.
void EqualizerBand::ShowType() {
    const bool shelf = m_filter->GetBandType() != BandType::Parametric;
    m_type->setCurrentIndex(static_cast<int>(m_filter->GetBandType()));
    m_slope->setCurrentIndex(m_filter->GetSlope());
    m_slope->setHidden(!shelf);
    m_octaves->setHidden(shelf);
    m_octaves->GetBuddy()->setHidden(shelf);
    m_bandwidthKnob->setHidden(shelf);
    m_widthUnit->setText(shelf ? "dB" : "Oct");
    m_q->setDisabled(shelf);
    m_q->GetBuddy()->setDisabled(shelf);
}

void EqualizerBand::ShowFrequency(From source) {
    m_frequency->SetPos(m_filter->GetFreq());
    if (source != From::Knob) m_frequencyKnob->SetLogValue(m_filter->GetFreq());
}

void EqualizerBand::ShowBandwidth(From source) {
    const int index = m_filter->GetBWIndex();
    m_octaves->SetPos(index);
    m_q->SetPos(index);
    if (source != From::Knob) m_bandwidthKnob->SetPos(index);
}

// The spin of a flat band keeps the gain that the band remembers, while field and knob show what is heard.
void EqualizerBand::ShowGain(From source) {
    const bool flat = m_filter->GetFlat();
    m_active->SetState(!flat);
    m_active->setText(flat ? "OFF" : "On");
    m_gain->SetPos(m_filter->GetGainIndex());
    // Written after SetPos, so that "0.0" is the last text the field gets.
    if (flat) m_gain->GetBuddy()->setText("0.0");
    if (source != From::Knob) m_gainKnob->SetPos(flat ? kParametricFlatIndex : m_filter->GetGainIndex());
}

// A low shelf has an upper frequency limit. A higher frequency is lowered before the type changes,
// and both steps are reported as one change. The old frequency is not kept, so going back to
// another type does not restore it.
void EqualizerBand::OnType(BandType type) {
    if (type == m_filter->GetBandType()) return;
    if (type == BandType::LowShelf && m_filter->GetFreq() > kMaxLowShelfFrequency) {
        m_filter->SetFreq(kMaxLowShelfFrequency);
        ShowFrequency();
    }
    m_filter->SetBandType(type);
    ShowType();
    m_onChange();
}

void EqualizerBand::OnSlope(int slope) {
    // The list already shows the choice, so a new slope needs no refresh.
    if (slope == m_filter->GetSlope()) return;
    m_filter->SetSlope(slope);
    m_onChange();
}

void EqualizerBand::OnFrequency(int frequency, From source) {
    const bool capped = m_filter->GetBandType() == BandType::LowShelf && frequency > kMaxLowShelfFrequency;
    // A value over the limit goes on even if the filter already holds it, so that it is brought
    // down and not left standing.
    if (!capped && frequency == m_filter->GetFreq()) return;
    m_filter->SetFreq(capped ? kMaxLowShelfFrequency : frequency);
    // After a cap the knob stands beyond the stored value. Passing Field makes ShowFrequency set
    // it back to the limit, even if the knob itself was the source.
    ShowFrequency(capped ? From::Field : source);
    m_onChange();
}

void EqualizerBand::OnBandwidth(int index, From source) {
    // The octave and Q fields share this index, so an edit of one must also move the other, which
    // ShowBandwidth does.
    if (index == m_filter->GetBWIndex()) return;
    m_filter->SetBWIndex(index);
    ShowBandwidth(source);
    m_onChange();
}

// Unlike the other handlers, this one refreshes even if nothing changed. A flat band shows 0.0 but
// remembers its gain, so entering just that gain changes nothing in the filter, yet the field must
// return to 0.0.
void EqualizerBand::OnGain(int index, From source) {
    if (index != m_filter->GetGainIndex()) {
        m_filter->SetGainIndex(index);
        m_onChange();
    }
    ShowGain(source);
}

void EqualizerBand::OnFlat() {
    // At the flat index, switching the band would make no difference to its gain, so the click
    // stores nothing. ShowGain still runs and sets the button from the filter.
    if (m_filter->GetGainIndex() != kParametricFlatIndex) {
        m_filter->SetFlat(!m_filter->GetFlat());
        m_onChange();
    }
    ShowGain();
}

}  // namespace sonavel
