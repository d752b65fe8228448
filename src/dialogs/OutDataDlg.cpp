/*
 * Builds the controls for an output and ties them to the program data of the current channel.
 * Reload copies that data into the controls. A click on a source goes through OnSourceButton into
 * the output's source mask, while an edit in a crossover column comes back through
 * OnCrossoverChanged. Showing and editing the crossover both end in an update of the compressor's
 * automatic times.
 */
#include "dialogs/OutDataDlg.h"

#include "platform/Convert.h"

namespace sonavel {
namespace {

enum : int {
    kSourceGroup = 1107,
    kFirstSourceBox = 2140,
    kFirstChannelButton = 2150,
    kFirstSourceLabel = 2600,
    kFirstSourceButton = 2604,
};

constexpr QColor kSourceOn{0, 148, 65};

constexpr DelayGroup::Layout kDelay{.box = {59, 2, 102, 106},
                                    .timeUnit = "Ms",
                                    .groupId = 1106,
                                    .firstFieldId = 2160,
                                    .firstSpinId = 1610,
                                    .firstLabelId = 1108,
                                    .faderId = 1111,
                                    .faderLabelId = 1609};

constexpr CrossoverColumn::Layout kHighPass{.type = BandType::HighPass,
                                            .box = {164, 2, 100, 106},
                                            .idleFace = {119, 196, 238},
                                            .chosenFace = {14, 123, 164},
                                            .groupId = 1112,
                                            .frequencyFieldId = 1100,
                                            .frequencyUnitId = 1113,
                                            .frequencyFaderId = 1121,
                                            .characteristicIds = {1617, 1618, 1086},
                                            .slopeFieldId = 1616,
                                            .slopeUnitId = 1620,
                                            .slopeFaderId = 1619,
                                            .characteristicListId = 1333,
                                            .slopeListId = 1334};

constexpr CrossoverColumn::Layout kLowPass{.type = BandType::LowPass,
                                           .box = {267, 2, 98, 106},
                                           .idleFace = {235, 156, 162},
                                           .chosenFace = {219, 115, 26},
                                           .groupId = 1114,
                                           .frequencyFieldId = 1115,
                                           .frequencyUnitId = 1119,
                                           .frequencyFaderId = 1122,
                                           .characteristicIds = {1623, 1624, 1622},
                                           .slopeFieldId = 1621,
                                           .slopeUnitId = 1626,
                                           .slopeFaderId = 1625,
                                           .characteristicListId = 1118,
                                           .slopeListId = 1117};

}  // namespace

// The crossover callbacks reach m_compressor, which is constructed after both columns, so they
// must not run before construction is done.
COutDataDlg::COutDataDlg(const EditorContext& context)
    : ChannelEditor(context, {"Out", Side::Output, GraphMode::Crossover, kArial10, {722, 110}, 450}),
      m_delay(*this, kDelay, Program()),
      m_highPass(*this, kHighPass, [this] { OnCrossoverChanged(); }),
      m_lowPass(*this, kLowPass, [this] { OnCrossoverChanged(); }) {
    AddChannelButtons(kFirstChannelButton, "Out");
    AddGroup(kSourceGroup, {4, 2, 52, 106}, "In Source");
    // Sources are created up to kInputCount even if the model has fewer inputs, so that
    // ShowSources finds a control behind every pointer.
    for (int input = 0; input < kInputCount; ++input) AddSource(input);
    if (IsSmallModel()) CutOffAt(CompressorGroup::kClipLimitX);
}

void COutDataDlg::AddSource(int input) {
    // Rows are 22 units apart: input 0 sits at 19, input 2 at 63.
    const int y = 19 + 22 * input;
    const bool missing = input >= Program().GetModelInfo().inputs;
    AddLabel(kFirstSourceLabel + input, {9, y, 18, 12}, "IN " + QString::number(input + 1)).setHidden(missing);

    auto& button = Add<CStateButton>(kFirstSourceButton + input, {27, y, 24, 12});
    button.setHidden(missing);
    if (!IsSmallModel()) {
        button.SetFaceColors(kSourceOn, Qt::red);
        button.SetTextColors(Qt::white, Qt::white);
    }
    OnClick(button, [this, input, &button] { OnSourceButton(input, button.GetState()); });
    m_sourceButtons[input] = &button;

    // The check box covers the same area as the label and the button together and reports to the
    // same handler, but starts hidden.
    auto& box =
        Add<CButtonRadio>(kFirstSourceBox + input, {9, y, 42, 12}, ToQt("CH " + ChannelSymbol(Side::Input, input)));
    box.MakeCheckBox();
    box.hide();
    OnClick(box, [this, input, &box] { OnSourceButton(input, box.isChecked()); });
    m_sourceBoxes[input] = &box;
}

void COutDataDlg::SetChannel(int channel) {
    // Looked up by the argument, because Output() goes by GetChannel(), which still names the
    // previous channel until the base call.
    CAudio_OutData& output = Program().GetOutput(channel);
    if (!output.IsCompressor() && output.IsAutomatic()) output.SetAuto(0);
    ChannelEditor::SetChannel(channel);
}

// The compressor is shown before RefreshCrossoverFreq, whose last step updates the automatic times
// and so works on the output now on display.
void COutDataDlg::Reload() {
    ShowSources();
    m_delay.Show(Output());
    m_compressor.Show(Output());
    RefreshCrossoverFreq();
}

void COutDataDlg::RefreshCrossoverFreq() {
    m_highPass.Show(Output());
    m_lowPass.Show(Output());
    m_compressor.UpdateAutoTimes();
}

// Takes the state from the stored mask, not from the click, and sets button and box alike.
void COutDataDlg::ShowSources() {
    for (int input = 0; input < kInputCount; ++input) {
        const bool feeds = Output().IsFedBy(input);
        m_sourceButtons[input]->SetState(feeds);
        m_sourceButtons[input]->setText(feeds ? "ON" : "OFF");
        m_sourceBoxes[input]->setChecked(feeds);
    }
}

void COutDataDlg::OnSourceButton(int input, bool feeds) {
    const int bit = 1 << input;
    // With mask 5 (inputs 0 and 2), switching input 1 on gives 5 | 2 = 7, and switching input 2
    // off gives 5 & ~4 = 1. With mask 1, switching input 0 off gives 0, which the small models
    // refuse.
    const int mask = (Output().GetSourceMask() & ~bit) | (feeds ? bit : 0);
    // Only the 4x8 model lets an output go without any input.
    if (mask != 0 || !IsSmallModel()) Output().SetSourceMask(mask);
    // Needed after a refusal too: the mask has not changed, so the button that was clicked goes
    // back to "ON".
    ShowSources();
}

// Unlike RefreshCrossoverFreq, this does not show the columns again, since the change came from
// one of them.
void COutDataDlg::OnCrossoverChanged() {
    m_compressor.UpdateAutoTimes();
    View().RedrawGraphs();
}

}  // namespace sonavel
