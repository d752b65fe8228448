// The editor of an output's routing, delay, crossover and compressor. On the small models it ends after the release.
#pragma once

#include "dialogs/ChannelEditor.h"
#include "dialogs/CompressorGroup.h"
#include "dialogs/CrossoverColumn.h"
#include "dialogs/DelayGroup.h"

namespace sonavel {

class COutDataDlg : public ChannelEditor {
public:
    explicit COutDataDlg(const EditorContext& context);

    /// Also puts right a limiter with automatic times, which then goes to the unit.
    void SetChannel(int channel) override;
    void Reload() override;
    void RefreshCrossoverFreq();

private:
    CAudio_OutData& Output() const { return Program().GetOutput(GetChannel()); }
    void AddSource(int input);
    void ShowSources();
    void OnSourceButton(int input, bool feeds);
    void OnCrossoverChanged();

    std::array<CStateButton*, kInputCount> m_sourceButtons{};
    std::array<CButtonRadio*, kInputCount> m_sourceBoxes{};
    DelayGroup m_delay;
    CrossoverColumn m_highPass;
    CrossoverColumn m_lowPass;
    CompressorGroup m_compressor{*this};
};

}  // namespace sonavel
