// Asks for the unit's IPv4 address. What it returns may still be incomplete.
#pragma once

#include <QLineEdit>

#include "dialogs/ToolDialog.h"

namespace sonavel {

class CNetWorDlg : public ToolDialog {
public:
    CNetWorDlg(QWidget* parent, const QString& address);

    QString GetAddress() const { return m_address->text(); }

private:
    QLineEdit* m_address;
};

}  // namespace sonavel
