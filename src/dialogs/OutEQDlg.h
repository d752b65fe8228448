// The editor of an output's six parametric bands.
#pragma once

#include <deque>

#include "dialogs/ChannelEditor.h"
#include "dialogs/EqualizerBand.h"

namespace sonavel {

class COutEQDlg : public ChannelEditor {
public:
    explicit COutEQDlg(const EditorContext& context);

    void Reload() override;
    void RefreshBand(int band);

private:
    std::deque<EqualizerBand> m_bands;
};

}  // namespace sonavel
