// The box that stands while a transfer runs. It closes itself once the flag that it watches has fallen; the operator
// cannot close it. The same box serves one transfer after another.
#pragma once

#include "dialogs/ToolDialog.h"
#include "platform/Timer.h"

namespace sonavel {

class CDisplayDlg : public ToolDialog {
public:
    /// The flag must outlive the box.
    CDisplayDlg(QWidget* parent, const bool& transferRunning);

    int exec() override;
    void reject() override {}

private:
    void OnTimer();

    const bool& m_transferRunning;
    CFontStatic* m_text;
    bool m_blue = true;
    Timer m_timer{[this] { OnTimer(); }};
};

}  // namespace sonavel
