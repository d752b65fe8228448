/*
 * Edits one input's delay and gate, together with a source that the whole program shares. Every
 * control is created for every model, and on the small models the window is then cut off to the
 * right of the delay. Reload can therefore fill all of them without asking for the model. Delay
 * and gate edits go to the input that is current at that moment, while the source goes to the
 * program and on to the view.
 */
#include "dialogs/InDataDlg.h"

namespace sonavel {
namespace {

enum : int {
    kSourceGroup = 1137,
    kGateGroup = 1311,
    kThresholdGroup = 1312,
    kThresholdField = 1316,
    kThresholdFader = 1318,
    kGateOff = 1319,
    kGateOn = 1320,
    kAnalog = 1321,
    kDigital = 1322,
    kSourceLabel = 1403,
    kThresholdUnit = 1404,
    kGateOffLabel = 1586,
    kGateOnLabel = 1587,
    kAnalogLabel = 1588,
    kDigitalLabel = 1589,
    kFirstChannelButton = 2130,
};

constexpr DelayGroup::Layout kDelay{.box = {3, 2, 112, 106},
                                    .timeUnit = "mS",
                                    .groupId = 1310,
                                    .firstFieldId = 1313,
                                    .firstSpinId = 1613,
                                    .firstLabelId = 1400,
                                    .faderId = 1317,
                                    .faderLabelId = 1108};
// Lies between the delay group, which ends at 3 + 112 = 115, and the gate group, which starts at
// 122.
constexpr int kSmallModelWidth = 118;

}  // namespace

CInDataDlg::CInDataDlg(const EditorContext& context)
    : ChannelEditor(context, {"CH ", Side::Input, GraphMode::Overview, kArial10, {283, 111}, 450}),
      m_delay(*this, kDelay, Program()),
      m_threshold(*this, {kThresholdField, {131, 23, 28, 11}, kThresholdFader, {138, 36}, FaderLook::Editor},
                  {ValueKind::Scaled, kGateThresholdRange, 1.0, kGateThresholdOffset},
                  [this](int threshold) { Input().SetGateThreshold(threshold); }) {
    AddChannelButtons(kFirstChannelButton, "CH ");
    AddGate();
    AddSource();
    if (IsSmallModel()) CutOffAt(kSmallModelWidth);
}

void CInDataDlg::AddGate() {
    AddGroup(kGateGroup, {122, 2, 106, 106}, "Noisegate");
    AddGroup(kThresholdGroup, {126, 12, 54, 93}, "Threshold");
    AddLabel(kThresholdUnit, {161, 23, 18, 11}, "dBu");
    // Off is added first and so has index 0, which the click handler and ShowGate both rely on.
    m_gate.Add(kGateOff, {185, 44, 41, 10}, kGateOffLabel, "Disble");
    m_gate.Add(kGateOn, {185, 64, 41, 10}, kGateOnLabel, "Enable");
    m_gate.OnClick([this](int on) {
        // The model stores whether the gate is disabled, the reverse of the button's index:
        // Enable, index 1, stores 0.
        Input().SetGateDisabled(on == 0 ? 1 : 0);
        ShowGate();
    });
}

void CInDataDlg::AddSource() {
    AddGroup(kSourceGroup, {232, 2, 46, 106}, "Input");
    AddLabel(kSourceLabel, {232, 26, 46, 9}, "Source", Qt::AlignHCenter);
    m_source.Add(kAnalog, {236, 44, 41, 10}, kAnalogLabel, "Analog");
    m_source.Add(kDigital, {236, 64, 41, 10}, kDigitalLabel, "Digital");
    // The small models keep the buttons but get no handler, so nothing here can change their
    // source.
    if (IsSmallModel()) return;
    m_source.OnClick([this](int source) {
        Program().SetInputSource(source);
        // The view shows the new source in the document's windows and, because of the true, also
        // sends it.
        View().ShowInputSource(source, true);
    });
}

void CInDataDlg::Reload() {
    m_delay.Show(Input());
    ShowGate();
    RefreshInputSource();
}

void CInDataDlg::ShowGate() {
    const bool on = Input().GetGateDisabled() == 0;
    m_gate.SetIndex(on ? 1 : 0);
    // The threshold can be moved only while the gate is on, but its value is shown either way.
    m_threshold.Enable(on);
    m_threshold.Show(Input().GetGateThreshold());
}

// Only marks the button; storing and sending belong to the click handler.
void CInDataDlg::RefreshInputSource() {
    m_source.SetIndex(Program().GetInputSource());
}

}  // namespace sonavel
