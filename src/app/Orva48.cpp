/*
 * Sets the application's name, settings key, look and icon, then creates the main window.
 */
#include "app/Orva48.h"

#include <QApplication>

#include "app/ModelTraits.h"
#include "platform/Convert.h"
#include "platform/Settings.h"
#include "resources/Artwork.h"

namespace sonavel {

void COrva48App::InitInstance() {
    QApplication::setApplicationName(ToQt(kProductName));
    SetRegistryKey("Local AppWizard-Generated Applications");
    ApplyLook();
    QApplication::setWindowIcon(QPixmap::fromImage(Artwork(BitmapId::AppIcon)));

    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->OpenWindow(ViewClass::StartPage, MenuId::StartPage);
    // Comes last, so that the main window first appears with the start page already in it.
    m_mainFrame->show();
}

}  // namespace sonavel
