// The application: its look, its settings and its main window. Needs a QApplication that outlives it.
#pragma once

#include <memory>

#include "app/MainFrm.h"

namespace sonavel {

class COrva48App {
public:
    /// Shows the main window with the start page. The command line is not acted on.
    void InitInstance();
    CMainFrame& GetMainFrame() const { return *m_mainFrame; }

private:
    std::unique_ptr<CMainFrame> m_mainFrame;
};

}  // namespace sonavel
