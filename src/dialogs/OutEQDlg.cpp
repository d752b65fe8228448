/*
 * Keeps an EqualizerBand for each parametric band, has its edits redraw the graphs, and refills
 * the bands from the current channel's filters, singly or all together.
 */
#include "dialogs/OutEQDlg.h"

namespace sonavel {
namespace {

constexpr int kFirstChannelButton = 2300;

}  // namespace

COutEQDlg::COutEQDlg(const EditorContext& context)
    : ChannelEditor(context, {"EQ>>OUT", Side::Output, GraphMode::OutputEq, kArial9, {535, 132}, 450}) {
    AddChannelButtons(kFirstChannelButton, "Out", true);
    for (int band = 0; band < kParametricBandCount; ++band) {
        // A deque leaves the bands already added where they are as it grows, so references to them
        // stay valid.
        m_bands.emplace_back(*this, band, Program().GetModelInfo(), [this] { View().RedrawGraphs(); });
    }
}

void COutEQDlg::Reload() {
    for (int band = 0; band < kParametricBandCount; ++band) RefreshBand(band);
}

void COutEQDlg::RefreshBand(int band) {
    m_bands.at(band).Show(Program().GetOutput(GetChannel()).GetFilter(band));
}

}  // namespace sonavel
