/*
 * Derives font sizes from line heights and sets the style, palette and default font of the whole
 * application.
 */
#include "platform/Look.h"

#include <QApplication>
#include <QPalette>

namespace sonavel {

QFont SansFont(int lineHeight, QFont::Weight weight) {
    // Where there is no Arial, the font configuration substitutes Liberation Sans, which has the same widths.
    QFont font(QStringLiteral("Arial"));
    // Five sixths of the line height, rounded: 15 gives 12 and 16 gives 13. Qt refuses pixel sizes
    // below 1.
    font.setPixelSize(std::max((lineHeight * 5 + 1) / 6, 1));
    font.setWeight(weight);
    return font;
}

void ApplyLook() {
    QApplication::setStyle("Fusion");
    QPalette palette(Qt::black, kButtonFace, kButtonHighlight, kGreyText, kButtonShadow, Qt::black, Qt::white,
                     Qt::white, kButtonFace);
    palette.setColor(QPalette::Highlight, QColor(6, 144, 221));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The constructor above gives all colour groups the same text colour, so disabled text needs
    // its own.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, kButtonShadow);
    }
    QApplication::setPalette(palette);
    QApplication::setFont(SansFont(kArial9.heightOf8Units));
}

}  // namespace sonavel
