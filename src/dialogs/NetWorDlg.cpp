#include "dialogs/NetWorDlg.h"

#include <QRegularExpressionValidator>

namespace sonavel {
namespace {

enum : int { kAddressField = 1812, kUnusedList = 1814 };

// Any of the four numbers may be missing, or one in the middle could not be replaced.
constexpr const char* kAddressBeingTyped = R"((25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])?(\.(?1)?){0,3})";

}  // namespace

CNetWorDlg::CNetWorDlg(QWidget* parent, const QString& address)
    : ToolDialog(parent, {"Net Connect", kSystem10, {187, 82}, Colors::System}),
      m_address(&Add<QLineEdit>(kAddressField, {39, 16, 100, 15}, address)) {
    m_address->setValidator(new QRegularExpressionValidator(QRegularExpression(kAddressBeingTyped), this));
    m_address->setAlignment(Qt::AlignCenter);
    m_address->selectAll();
    AddLabel(kNoId, {25, 19, 12, 9}, "IP").SetTextColor(Qt::black);
    AddList(kUnusedList, {60, 39}, 48).hide();
    AddOk({60, 64, 50, 14});
}

}  // namespace sonavel
