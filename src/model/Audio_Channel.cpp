#include "model/Audio_Channel.h"

namespace sonavel {

CAudio_Channel::CAudio_Channel(Side side, int filterCount) : m_side(side) {
    m_eq.Build(side, filterCount);
    m_inputOverlay.set();
    m_outputOverlay.set();
}

void CAudio_Channel::SetName(std::string_view name) {
    Edit(m_name, std::string(name.substr(0, kChannelNameLength)), m_nameFlag);
}

std::array<std::uint8_t, kChannelNameLength> CAudio_Channel::GetNameBytes() const {
    std::array<std::uint8_t, kChannelNameLength> bytes{};
    std::ranges::copy(m_name, bytes.begin());
    return bytes;
}

void CAudio_Channel::SetGain(int index) {
    Edit(m_gain, index, m_mainFlag);
    RecalcCurve();
}

void CAudio_Channel::SetModel(ModelKind kind) {
    m_model = kind;
    m_gain = InfoOf(kind).unityGain;
}

void CAudio_Channel::SetGraphRect(const Rect& plot) {
    m_graphHeight = plot.Height();
    m_eq.SetRect(plot);
    RecalcCurve();
}

void CAudio_Channel::RecalcCurve() {
    if (m_side == Side::Input) {
        m_eq.CurveBands();
    } else {
        m_eq.CurveAll();
    }
    const int shift = DbToY(GainDb(), m_graphHeight) - DbToY(0.0, m_graphHeight);
    m_curve = m_eq.GetCurve();
    for (Point& point : m_curve) point.y += shift;
}

double CAudio_Channel::GainDb() const {
    return m_gain * kDbPerStep - InfoOf(m_model).GainOffset();
}

std::string CAudio_Channel::GetGainText() const {
    return FormatFixed(GainDb(), 1);
}

std::string CAudio_Channel::GetDelayText() const {
    return (InfoOf(m_model).fineSteps ? LongDelayText(m_delay) : ShortDelayText(m_delay)) + "ms";
}

void CAudio_Channel::CopyMainBlock(const CAudio_Channel& other) {
    m_name = other.m_name;
    m_on = other.m_on;
    m_inverted = other.m_inverted;
    m_delay = other.m_delay;
    m_gain = other.m_gain;
}

void CAudio_Channel::LoadMainBlock(const BankChannelRecord& record) {
    m_name = record.name.substr(0, kChannelNameLength);
    m_on = record.on;
    m_inverted = record.polarity;
    m_delay = record.delay;
    m_gain = record.gain;
}

void CAudio_Channel::SerializeName(CArchive& archive) {
    std::string name = m_name;
    archive.Text(name);
    m_name = name.substr(0, kChannelNameLength);
}

}  // namespace sonavel
