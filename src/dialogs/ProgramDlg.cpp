/*
 * Offers two groups of radio buttons, each with its own OK that carries out the chosen action. The
 * device group works on m_slot, which follows the list and decides the number and name shown above
 * it. Names are read from the view's list, which is indexed by slot, from 1. Once the dialog is
 * built, m_slot changes only in ShowSlot, so number, name and slot stay together.
 */
#include "dialogs/ProgramDlg.h"

#include "base/Trim.h"
#include "platform/Convert.h"
#include "platform/Prompts.h"

namespace sonavel {
namespace {

enum : int {
    kDeviceGroup = 1089,
    kPcGroup = 1090,
    kSlotList = 1097,
    kRecallRadio = 1384,
    kStoreRadio = 1385,
    kPcOk = 1388,
    kDeviceOk = 1389,
    kNameField = 1390,
    kSlotLabel = 1391,
    kFirstPcRadio = 2408,
};

// GetIndex() is cast straight to these values, so their order has to match the order in which the
// radio buttons are added.
enum class DeviceAction { Recall, Store };
// This order also has to match kPcActionNames, entry for entry.
enum class PcAction { SaveProgram, OpenProgram, SendBank, ReadBank };
constexpr std::array kPcActionNames{"Store Program to PC", "Recall Program From PC", "Recall  all Program From PC",
                                    "Store all Program to PC "};

}  // namespace

CProgramDlg::CProgramDlg(QWidget* parent, DeviceViewInterface& view, CAudio_Data& program)
    : ToolDialog(parent, {"Program", kArial10, {209, 253}}), m_view(view), m_program(program) {
    AddDeviceGroup();
    AddPcGroup();
    // Needs the name field, the slot label and the list from AddDeviceGroup, as it ends in
    // ShowSlot.
    FillList();
    m_list->selectRow(m_slot - 1);
}

void CProgramDlg::AddDeviceGroup() {
    AddGroup(kDeviceGroup, {5, 3, 198, 161}, "Program");
    m_deviceAction.Add(kRecallRadio, {13, 15, 106, 10}, "Recall program from Device ");
    m_deviceAction.Add(kStoreRadio, {13, 27, 103, 10}, "Store program to Device");
    // Going back to recall discards a name typed for storing and shows the listed one again.
    m_deviceAction.OnClick([this](int) {
        m_name->setReadOnly(!IsStoring());
        if (!IsStoring()) ShowSlot(m_slot);
    });
    m_name = &Add<CCharEdit>(kNameField, {119, 19, 65, 12});
    m_name->setMaxLength(kProgramNameLength);
    m_name->setReadOnly(true);
    m_slotLabel = &AddLabel(kSlotLabel, {185, 21, 14, 8}, {}, Qt::AlignHCenter);

    m_list = &Add<ReportList>(kSlotList, {16, 38, 162, 106});
    m_list->AddColumn("Program", 70);
    m_list->AddColumn("Name", 195);
    // Following the keyboard too, or the row that is highlighted would not be the slot that is overwritten.
    connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row) { ShowSlot(std::max(row, 0) + 1); });
    // This also fires when the clicked row is already the current one, which currentCellChanged
    // does not.
    connect(m_list, &QTableWidget::cellClicked, this, [this](int row) {
        ShowSlot(row + 1);
        m_name->setFocus();
    });
    AddButton(kDeviceOk, {74, 148, 36, 10}, "OK", [this] { OnDeviceOk(); });
}

void CProgramDlg::AddPcGroup() {
    AddGroup(kPcGroup, {5, 172, 200, 74}, "PC Program");
    for (int i = 0; i < std::ssize(kPcActionNames); ++i) {
        m_pcAction.Add(kFirstPcRadio + i, {17, 181 + 13 * i, 130, 10}, kPcActionNames[i]);
    }
    AddButton(kPcOk, {77, 232, 36, 10}, "OK", [this] { OnPcOk(); });
}

void CProgramDlg::FillList() {
    for (int slot = 1; slot <= kStoredProgramCount; ++slot) {
        // Slots count from 1 and rows from 0: slot 30 is in row 29.
        m_list->SetCell(slot - 1, 0, QString::number(slot));
        m_list->SetCell(slot - 1, 1, ToQt(m_view.GetProgramNames()[slot]));
    }
    ShowSlot(m_slot);
}

void CProgramDlg::ShowSlot(int slot) {
    m_slot = slot;
    m_slotLabel->setNum(slot);
    m_name->setText(ToQt(m_view.GetProgramNames()[slot]));
}

bool CProgramDlg::IsStoring() const {
    return DeviceAction{m_deviceAction.GetIndex()} == DeviceAction::Store;
}

void CProgramDlg::OnDeviceOk() {
    if (!m_view.IsConnected()) {
        ShowMessage("Please to Open COM-Port");
        return;
    }
    // A reference, so that storing a program below changes the view's own list.
    std::string& listedName = m_view.GetProgramNames()[m_slot];
    if (!IsStoring()) {
        m_program.SetName(listedName);
        m_view.RecallProgram(m_slot);
        return;
    }

    // A name of nothing but spaces becomes empty here and is refused. The text is copied out
    // before FillList rewrites the field.
    const std::string name = TrimLeft(FromQt(m_name->text()));
    if (name.empty()) {
        ShowMessage("Program Name is not empty");
        return;
    }
    listedName = name;
    m_program.SetName(name);
    // Puts the trimmed name into the list and, through ShowSlot, into the field as well.
    FillList();
    m_view.StoreProgram(m_slot);
}

void CProgramDlg::OnPcOk() {
    switch (PcAction{m_pcAction.GetIndex()}) {
        case PcAction::SaveProgram: m_view.SaveProgramFile(); break;
        case PcAction::OpenProgram: m_view.OpenProgramFile(); break;
        case PcAction::SendBank:
            m_view.SendBankFromFile();
            // The view's names may have been replaced by then, so the list is read again.
            FillList();
            break;
        case PcAction::ReadBank: m_view.ReadBank(); break;
    }
}

}  // namespace sonavel
