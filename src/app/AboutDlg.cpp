/*
 * Fills the dialog with the icon, two lines of text and an OK button, all in its constructor.
 */
#include "app/AboutDlg.h"

#include "resources/Artwork.h"

namespace sonavel {

CAboutDlg::CAboutDlg(QWidget* parent) : ToolDialog(parent, {"About Sonavel", kSansSerif8, {235, 55}, Colors::System}) {
    auto& icon = Add<QLabel>(kNoId, {11, 17, 21, 20});
    icon.setPixmap(QPixmap::fromImage(Artwork(BitmapId::AppIcon)));
    // The picture is 64 pixels square and must shrink to fit the label.
    icon.setScaledContents(true);
    Add<QLabel>(kNoId, {40, 10, 130, 9}, "Sonavel Version 1.0");
    Add<QLabel>(kNoId, {40, 25, 190, 9}, "Control program for digital loudspeaker processors");
    AddOk({178, 7, 50, 14});
}

}  // namespace sonavel
