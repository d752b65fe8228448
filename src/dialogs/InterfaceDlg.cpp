/*
 * Fills the dialog with two drop lists and two text fields that start from the values in
 * m_program. Each edit takes the same road: the handler first writes the new value to m_program,
 * then asks the view to send the request for that setting. The request is given only a code and no
 * value, so the store has to come first.
 */
#include "dialogs/InterfaceDlg.h"

#include "platform/Convert.h"

namespace sonavel {
namespace {

enum : int {
    kFirstText = 1095,
    kSecondText = 1098,
    kSendTexts = 1392,
    kTextsTitle = 1393,
    kFirstTextLabel = 1394,
    kSecondTextLabel = 1395,
    kBacklightLabel = 1434,
    kBacklightList = 1435,
    kTemperatureLabel = 1436,
    kTemperatureList = 1437,
};

constexpr int kMaxTemperature = 50;

}  // namespace

CInterfaceDlg::CInterfaceDlg(QWidget* parent, DeviceViewInterface& view, CAudio_Data& program)
    : ToolDialog(parent, {"Interface", kArial10, {251, 95}}), m_view(view), m_program(program) {
    AddBacklight();
    AddTemperature();
    AddTexts();
}

void CInterfaceDlg::AddBacklight() {
    AddLabel(kBacklightLabel, {10, 13, 60, 9}, "BackLight");
    // Only the caption depends on the model. What is stored is the row index, 0 for "Keep On" and
    // 1 for the timed entry.
    const char* timed = m_program.GetModel() == ModelKind::Model4x8 ? "25s" : "10s";
    DropList& list = AddList(kBacklightList, {7, 25}, 48, {"Keep On", timed});
    // Set before OnChoice is attached, so that opening the dialog sends nothing.
    list.setCurrentIndex(m_program.GetBacklight());
    list.OnChoice([this](int index) {
        m_program.SetBacklight(index);
        m_view.SendRequest(SubCode::Backlight);
    });
}

void CInterfaceDlg::AddTemperature() {
    AddLabel(kTemperatureLabel, {10, 49, 60, 9}, "Tmpterature");
    DropList& list = AddList(kTemperatureList, {7, 62}, 48);
    // The rows start at 0 and have no gaps, so the row index is the temperature itself: picking
    // "25C" stores 25.
    for (int degrees = 0; degrees <= kMaxTemperature; ++degrees) list.addItem(QString::number(degrees) + "C");
    list.setCurrentIndex(m_program.GetTemperature());
    list.OnChoice([this](int degrees) {
        m_program.SetTemperature(degrees);
        m_view.SendRequest(SubCode::Temperature);
    });
}

void CInterfaceDlg::AddTexts() {
    AddLabel(kTextsTitle, {139, 9, 100, 9}, "Interface Information");
    AddLabel(kFirstTextLabel, {90, 28, 45, 9}, "Interface1 :");
    AddLabel(kSecondTextLabel, {90, 54, 45, 9}, "Interface2 :");
    CCharEdit& first = AddTextField(kFirstText, {135, 27, 107, 12}, m_program.GetTextB2());
    CCharEdit& second = AddTextField(kSecondText, {135, 53, 106, 12}, m_program.GetTextB3());
    // One request serves both texts, so both are stored before it is sent.
    AddButton(kSendTexts, {142, 71, 50, 14}, "OK", [this, &first, &second] {
        m_program.SetTextB2(FromQt(first.text()));
        m_program.SetTextB3(FromQt(second.text()));
        m_view.SendRequest(SubCode::TextB);
    });
}

CCharEdit& CInterfaceDlg::AddTextField(int id, const QRect& units, const std::string& text) {
    auto& field = Add<CCharEdit>(id, units, ToQt(text));
    field.setMaxLength(m_program.GetModelInfo().displayWidth);
    return field;
}

}  // namespace sonavel
