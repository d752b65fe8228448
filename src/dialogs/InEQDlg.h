// The editor of an input's 31-band graphic equalizer, the same on every model.
#pragma once

#include "controls/ValueFader.h"
#include "dialogs/ChannelEditor.h"

namespace sonavel {

class CInEQDlg : public ChannelEditor {
public:
    explicit CInEQDlg(const EditorContext& context);

    void Reload() override;
    void RefreshBand(int band);

private:
    CFilter& Band(int band) const { return Program().GetInput(GetChannel()).GetFilter(band); }
    void AddScale();
    void OnBandEdit(int band, int gainIndex);

    std::vector<ValueFader> m_bands;
};

}  // namespace sonavel
