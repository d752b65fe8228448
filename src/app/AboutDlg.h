// The About box.
#pragma once

#include "dialogs/ToolDialog.h"

namespace sonavel {

class CAboutDlg : public ToolDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

}  // namespace sonavel
