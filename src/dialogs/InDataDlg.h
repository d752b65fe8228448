// The editor of an input's delay and noise gate, and of the program's input source. The small models have the delay
// only.
#pragma once

#include "controls/RadioGroup.h"
#include "controls/ValueFader.h"
#include "dialogs/ChannelEditor.h"
#include "dialogs/DelayGroup.h"

namespace sonavel {

class CInDataDlg : public ChannelEditor {
public:
    explicit CInDataDlg(const EditorContext& context);

    void Reload() override;
    void RefreshInputSource();

private:
    CAudio_InData& Input() const { return Program().GetInput(GetChannel()); }
    void AddGate();
    void AddSource();
    void ShowGate();

    DelayGroup m_delay;
    ValueFader m_threshold;
    RadioGroup m_gate{*this};
    RadioGroup m_source{*this};
};

}  // namespace sonavel
