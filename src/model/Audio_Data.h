// One program of one unit: its twelve channels, the unit-wide settings, and the builders of every frame that the PC
// sends. Copy assignment keeps references to channels and filters valid; setting the 4x8 model replaces the inputs'
// filters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/Audio_InData.h"
#include "model/Audio_OutData.h"
#include "wire/Frame.h"
#include "wire/SendData.h"

namespace sonavel {

inline constexpr int kAnalogSource = 0;
inline constexpr int kDigitalSource = 1;

class CAudio_Data {
public:
    using TextBlock = std::array<std::string, kTextLineCount>;

    CAudio_Data();

    /// Resets every gain to 0 dB and hides the channels that the model lacks. The 4x8 model also resets the
    /// graphic equalizers.
    void SetModel(ModelKind kind);
    ModelKind GetModel() const { return m_model; }
    const ModelInfo& GetModelInfo() const { return InfoOf(m_model); }

    CAudio_InData& GetInput(int index) { return m_inputs.at(index); }
    const CAudio_InData& GetInput(int index) const { return m_inputs.at(index); }
    CAudio_OutData& GetOutput(int index) { return m_outputs.at(index); }
    const CAudio_OutData& GetOutput(int index) const { return m_outputs.at(index); }
    CAudio_Channel& GetChannel(Side side, int index);
    const CAudio_Channel& GetChannel(Side side, int index) const;
    static constexpr int GetInputCount() { return kInputCount; }
    static constexpr int GetOutputCount() { return kOutputCount; }

    // The unit-wide settings have no change flags: each reaches the unit only when its frame is asked for.
    void SetName(std::string_view name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    /// Every frame is addressed to this ID. It is 0 until a window has chosen one.
    void SetDeviceId(int id) { m_deviceId = id; }
    int GetDeviceId() const { return m_deviceId; }
    void SetInputSource(int source) { m_inputSource = source; }
    int GetInputSource() const { return m_inputSource; }
    std::string GetInputSourceText() const { return m_inputSource == kAnalogSource ? "Analog" : "Digital"; }
    void SetSystemValue(int value);
    int GetSystemValue() const { return m_systemValue; }
    /// In degrees Celsius, for showing delays as distances.
    void SetTemperature(int temperature) { m_temperature = temperature; }
    int GetTemperature() const { return m_temperature; }
    /// 0 keeps the unit's display lit, 1 lets it time out.
    void SetBacklight(int choice) { m_backlight = choice; }
    int GetBacklight() const { return m_backlight; }
    void SetSub4Value(int value) { m_sub4Value = value; }
    int GetSub4Value() const { return m_sub4Value; }
    void SetSpare(int value) { m_spare = value; }
    int GetSpare() const { return m_spare; }
    void SetShortText(std::string_view text) { m_shortText = text; }
    const std::string& GetShortText() const { return m_shortText; }

    // Lines 2 and 3 of block B are the interface texts.
    void SetTextA1(std::string_view text) { m_textA[0] = text; }
    void SetTextA2(std::string_view text) { m_textA[1] = text; }
    void SetTextA3(std::string_view text) { m_textA[2] = text; }
    void SetTextA4(std::string_view text) { m_textA[3] = text; }
    const std::string& GetTextA1() const { return m_textA[0]; }
    const std::string& GetTextA2() const { return m_textA[1]; }
    const std::string& GetTextA3() const { return m_textA[2]; }
    const std::string& GetTextA4() const { return m_textA[3]; }
    void SetTextB1(std::string_view text) { m_textB[0] = text; }
    void SetTextB2(std::string_view text) { m_textB[1] = text; }
    void SetTextB3(std::string_view text) { m_textB[2] = text; }
    void SetTextB4(std::string_view text) { m_textB[3] = text; }
    const std::string& GetTextB1() const { return m_textB[0]; }
    const std::string& GetTextB2() const { return m_textB[1]; }
    const std::string& GetTextB3() const { return m_textB[2]; }
    const std::string& GetTextB4() const { return m_textB[3]; }

    /// Takes over the name and the unit-wide settings, but neither the model nor the device ID.
    void CopySettingsFrom(const CAudio_Data& other);

    void SetGraphRect(const Rect& plot);

    /// Lowers every flag, except that a crossover in the middle of a sweep takes one step and stays changed.
    void ClearChangeFlags();
    /// Counts every crossover as having reached its frequency.
    void EndCrossoverSweeps();

    void LoadFromBankRecord(const BankRecord& record);
    /// A failed load leaves the program half loaded; the document guards against that.
    void Serialize(CArchive& archive);

    /// Lowers the first raised flag and returns its frame, or a level request if nothing has changed.
    CSendData GetNextChangeFrame();

    CSendData BuildInputNameFrame(int input) const;
    CSendData BuildInputMainFrame(int input) const;
    CSendData BuildInputGateFrame(int input) const;
    /// Carries the whole group of four that `band` belongs to.
    CSendData BuildInputGeqFrame(int input, int band) const;
    CSendData BuildInputBlockFrame(int program, int input) const;

    CSendData BuildOutputNameFrame(int output) const;
    CSendData BuildOutputMainFrame(int output) const;
    CSendData BuildOutputBandFrame(int output, int band) const;
    /// Carries the sent frequencies, whereas the whole block carries the set ones.
    CSendData BuildOutputCrossoverFrame(int output) const;
    CSendData BuildOutputCompressorFrame(int output) const;
    CSendData BuildOutputBlockFrame(int program, int output) const;

    CSendData BuildChannelReadFrame(int program, FrameGroup group, int channel, int parameter) const;
    CSendData BuildSystemReadFrame(SubCode code, int program) const;
    CSendData BuildLevelRequestFrame() const;

    CSendData BuildProgramNameFrame(int program) const;
    CSendData BuildSourceFrame() const;
    CSendData BuildSystemFillFrame(SubCode code, int value, int program) const;
    CSendData BuildTextAFrame() const;
    CSendData BuildTextBFrame() const;
    CSendData BuildShortTextFrame() const;
    CSendData BuildBacklightFrame() const;
    CSendData BuildTemperatureFrame() const;
    /// With `read`, asks whether a unit has that ID; without, tells this program's unit to take it.
    CSendData BuildDeviceIdFrame(int id, bool read) const;

private:
    void ApplyModel4x8();
    void HideMissingChannels();
    std::array<CAudio_Channel*, kInputCount + kOutputCount> AllChannels();

    std::optional<CSendData> NextInputChange(int index);
    std::optional<CSendData> NextOutputChange(int index);
    CSendData WriteChannel(const CAudio_Channel& channel, int parameter, ByteView payload,
                           int program = kLiveProgram) const;
    CSendData WriteSystem(SubCode code, ByteView payload, int program = kLiveProgram) const;

    ModelKind m_model = ModelKind::Model4x8;
    int m_deviceId = 0;
    std::string m_name = "NewProgram";
    std::array<CAudio_InData, kInputCount> m_inputs;
    std::array<CAudio_OutData, kOutputCount> m_outputs;

    int m_inputSource = kAnalogSource;
    int m_systemValue = 1000;
    int m_temperature = 25;
    int m_backlight = 0;
    int m_sub4Value = 20;
    int m_spare = 0;
    TextBlock m_textA;
    TextBlock m_textB;
    std::string m_shortText;
};

}  // namespace sonavel
