// What inputs and outputs have in common. Owned by the program. A setter for something the unit needs to know raises
// a change flag and sends nothing; the program's change scan makes the frame later. Setters do not check ranges.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "model/EQ.h"

namespace sonavel {

class CAudio_Channel {
public:
    /// Keeps the first eight bytes.
    void SetName(std::string_view name);
    const std::string& GetName() const { return m_name; }
    /// Padded with zeros.
    std::array<std::uint8_t, kChannelNameLength> GetNameBytes() const;
    bool GetNameFlag() const { return m_nameFlag; }
    void SetNameFlag(bool raised) { m_nameFlag = raised; }

    // The main block.
    void SetOn(bool on) { Edit(m_on, on, m_mainFlag); }
    void SetPolarity(bool inverted) { Edit(m_inverted, inverted, m_mainFlag); }
    void SetDelay(int steps) { Edit(m_delay, steps, m_mainFlag); }
    void SetGain(int index);
    bool GetOn() const { return m_on; }
    bool GetPolarity() const { return m_inverted; }
    int GetDelay() const { return m_delay; }
    int GetGain() const { return m_gain; }
    bool GetMainFlag() const { return m_mainFlag; }
    void SetMainFlag(bool raised) { m_mainFlag = raised; }

    /// Also sets the gain to the model's 0 dB, without raising a flag.
    void SetModel(ModelKind kind);
    Side GetSide() const { return m_side; }
    void SetChannelIndex(int index) { m_channelIndex = index; }
    int GetChannelIndex() const { return m_channelIndex; }

    CEQ& GetEQ() { return m_eq; }
    const CEQ& GetEQ() const { return m_eq; }
    int GetFilterCount() const { return m_eq.GetCount(); }
    CFilter& GetFilter(int position) { return m_eq.GetFilter(position); }
    const CFilter& GetFilter(int position) const { return m_eq.GetFilter(position); }
    CFilter& GetHPF() { return m_eq.GetHPF(); }
    const CFilter& GetHPF() const { return m_eq.GetHPF(); }
    CFilter& GetLPF() { return m_eq.GetLPF(); }
    const CFilter& GetLPF() const { return m_eq.GetLPF(); }

    /// Whether the graph's overview shows this channel.
    void SetVisible(bool visible) { m_visible = visible; }
    bool GetVisible() const { return m_visible; }
    void SetColor(Color color) { m_color = color; }
    Color GetColor() const { return m_color; }
    /// Which channels the graph shows behind this one while it is being edited.
    void SetInputOverlay(int input, bool shown) { m_inputOverlay.set(input, shown); }
    void SetOutputOverlay(int output, bool shown) { m_outputOverlay.set(output, shown); }
    bool GetInputOverlay(int input) const { return m_inputOverlay.test(input); }
    bool GetOutputOverlay(int output) const { return m_outputOverlay.test(output); }

    void SetGraphRect(const Rect& plot);
    /// The equalizer's curve, shifted by the gain. An input's crossovers are left out.
    void RecalcCurve();
    const Curve& GetCurve() const { return m_curve; }

    std::string GetNameText() const { return m_name; }
    std::string GetMuteText() const { return m_on ? "On" : "Mute"; }
    std::string GetPolarityText() const { return m_inverted ? "-Invert" : "+Normal"; }
    std::string GetGainText() const;
    std::string GetDelayText() const;

protected:
    CAudio_Channel(Side side, int filterCount);

    template <class Value>
    static void Edit(Value& field, Value value, bool& flag) {
        field = value;
        flag = true;
    }

    // None of these raises a flag.
    void CopyMainBlock(const CAudio_Channel& other);
    void LoadMainBlock(const BankChannelRecord& record);
    void SerializeName(CArchive& archive);

    bool m_on = true;
    bool m_inverted = false;
    int m_delay = 0;
    int m_gain = InfoOf(ModelKind::Model4x8).unityGain;
    bool m_mainFlag = false;

private:
    double GainDb() const;

    Side m_side;
    ModelKind m_model = ModelKind::Model4x8;
    int m_channelIndex = 0;
    std::string m_name;
    bool m_nameFlag = false;
    CEQ m_eq;

    bool m_visible = true;
    Color m_color;
    std::bitset<kInputCount> m_inputOverlay;
    std::bitset<kOutputCount> m_outputOverlay;
    int m_graphHeight = 0;
    Curve m_curve;
};

}  // namespace sonavel
