// Fonts, dialog units and the fixed look. Nothing here depends on the desktop's theme or on the installed fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace sonavel {

inline constexpr QColor kDarkBackground{48, 54, 68};
inline constexpr QColor kButtonFace{240, 240, 240};
inline constexpr QColor kButtonShadow{160, 160, 160};
inline constexpr QColor kButtonHighlight{255, 255, 255};
inline constexpr QColor kGreyText{109, 109, 109};

/// The font of a window's layout, which gives its dialog units their size.
struct DialogFont {
    int widthOf4Units = 0;
    int heightOf8Units = 0;  ///< Also the height of a line of text.

    constexpr int X(int units) const { return (units * widthOf4Units + 2) / 4; }
    constexpr int Y(int units) const { return (units * heightOf8Units + 4) / 8; }
    constexpr QSize ToPixels(QSize units) const { return {X(units.width()), Y(units.height())}; }
    constexpr QRect ToPixels(const QRect& units) const {
        return {{X(units.x()), Y(units.y())}, ToPixels(units.size())};
    }
};

inline constexpr DialogFont kSansSerif8{6, 13};
inline constexpr DialogFont kArial9{7, 15};
inline constexpr DialogFont kArial10{7, 16};
inline constexpr DialogFont kSystem10{8, 16};

/// The program's typeface, in the size whose lines are `lineHeight` pixels high.
QFont SansFont(int lineHeight, QFont::Weight weight = QFont::Normal);

/// Call once, before the first window is made.
void ApplyLook();

}  // namespace sonavel
