// The program's pictures. Artwork.cpp is their source: each is painted when it is first asked for.
#pragma once

#include <QImage>

namespace sonavel {

enum class BitmapId {
    None = 0,
    AppIcon = 128,
    EqFace = 136,
    EqFaceOver = 137,
    EqFaceDown = 138,
    SkinMask = 139,  ///< White is outside the button.
    GainTrack = 141,
    GainThumb = 142,  ///< In every thumb, the colour of the top-left pixel is transparent.
    CurveFace = 143,
    CurveFaceOver = 144,
    CurveFaceDown = 145,
    EditorTrack = 151,
    Muted = 156,
    Sounding = 157,
    EditorThumb = 158,
    Logo = 160,
    SlopeTrack = 164,
    BandTrack = 168,
    BandThumb = 169,
};

/// A null image if there is no such picture.
QImage Artwork(BitmapId id);

}  // namespace sonavel
