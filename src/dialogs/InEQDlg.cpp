/*
 * Lays out one fader with a field for each graphic band and a dB scale at the left edge. A moved
 * fader stores its gain index in its band and has the graphs redrawn. Reload and RefreshBand go
 * the other way and set the faders from the stored gains.
 */
#include "dialogs/InEQDlg.h"

namespace sonavel {
namespace {

enum : int {
    kGainUnit = 1924,
    kFrequencyUnit = 1925,
    kFirstFader = 1926,
    kFirstScaleLabel = 1957,
    kFirstField = 3050,
    kFirstCentreLabel = 3100,
};

constexpr std::array<const char*, kGraphicBandCount> kCentreNames{
    "20",    "25",  "31.5", "40",   "50",  "63",  "80",    "100",   "125",  "160", "200",
    "250",   "315", "400",  "500",  "630", "800", "1K",    "1.25K", "1.6K", "2K",  "2.5K",
    "3.15K", "4K",  "5K",   "6.3K", "8K",  "10K", "12.5K", "16K",   "20K"};

constexpr int kFieldY = 5;
constexpr int kFaderY = 22;
constexpr int kCentreY = 136;

}  // namespace

CInEQDlg::CInEQDlg(const EditorContext& context)
    : ChannelEditor(context, {"GEQ>>CH", Side::Input, GraphMode::InputEq, kArial9, {766, 154}, 320}) {
    const ValueScale scale{ValueKind::Scaled, kGraphicGainRange, kDbPerStep, kGraphicGainOffset};
    for (int band = 0; band < kGraphicBandCount; ++band) {
        // Columns are 24 units apart: band 0 stands at 18, band 1 at 42, and band 30 at 738, whose
        // field ends at 761 within the width of 766.
        const int x = 18 + 24 * band;
        const ValueFader::Layout layout{
            kFirstField + band, {x, kFieldY, 23, 12}, kFirstFader + band, {x + 3, kFaderY}, FaderLook::Band};
        // The band is captured by value, because the handler runs long after the loop variable is
        // gone.
        m_bands.emplace_back(*this, layout, scale, [this, band](int index) { OnBandEdit(band, index); });
        AddLabel(kFirstCentreLabel + band, {x - 1, kCentreY, 25, 10}, kCentreNames[band], Qt::AlignHCenter);
    }
    AddScale();
}

void CInEQDlg::AddScale() {
    AddLabel(kGainUnit, {2, kFieldY, 14, 12}, "dB", Qt::AlignRight);
    AddLabel(kFrequencyUnit, {2, kCentreY, 14, 10}, "Hz", Qt::AlignRight);

    // In pixels, so that each label stands at the tick of the track that it names.
    constexpr int kFirstTick = 12;
    constexpr int kTickPitch = 18;
    // Gives 11 labels from 15 down to -15, so the ids run from 1957 to 1967.
    for (int tick = 0, db = 15; db >= -15; ++tick, db -= 3) {
        auto& label = AddLabel(kFirstScaleLabel + tick, {2, 0, 16, 8}, QString::number(db), Qt::AlignRight);
        // Half the label's height is taken off to centre it on its tick. The label for 0 dB is
        // tick 5, so its middle lies 12 + 5 * 18 = 102 pixels below the top of the fader.
        label.move(label.x(), GetUnits().Y(kFaderY) + kFirstTick + tick * kTickPitch - label.height() / 2);
    }
}

void CInEQDlg::Reload() {
    for (int band = 0; band < kGraphicBandCount; ++band) RefreshBand(band);
}

void CInEQDlg::RefreshBand(int band) {
    // The bounds check of at() makes a band number outside the faders throw.
    m_bands.at(band).Show(Band(band).GetGainIndex());
}

void CInEQDlg::OnBandEdit(int band, int gainIndex) {
    // An unchanged gain is neither stored nor drawn, which spares a redraw of the graphs in every
    // window.
    if (gainIndex == Band(band).GetGainIndex()) return;
    Band(band).SetGainIndex(gainIndex);
    View().RedrawGraphs();
}

}  // namespace sonavel
