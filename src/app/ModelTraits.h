// What differs between the three processors' windows. Positions are in dialog units.
#pragma once

#include <QRect>
#include <array>
#include <span>

#include "app/DocumentFiles.h"

namespace sonavel {

inline constexpr std::string_view kProductName = "Sonavel";

/// The strips of the inputs, or of the outputs.
struct StripRow {
    /// The first channel's; the others follow each.
    struct Ids {
        int channel, polarity, eq, curve, gainField, fader, meter, mute, name, unit;
    };
    using Columns = std::array<int, kOutputCount>;
    struct ScaleMark {
        const char* text;
        int y;
    };

    Ids ids;
    int groupId;
    int firstRowLabelId;
    int firstScaleId;
    QRect group;
    Columns buttonX, faderX, meterX, muteX, unitX, nameX;
    Columns muteY;
    std::span<const ScaleMark> scale;
};

/// The heights that the strips of both sides share.
struct StripHeights {
    std::array<int, 5> buttons;  ///< Channel, polarity, EQ, Curve, gain field.
    std::array<int, 4> rowLabels;
    int fader, meter, meterHeight, unit, name;
    QSize unitSize;
};

struct CommandButton {
    int id;
    int y;
};

struct ModelTraits {
    ModelKind kind;

    int graphId, ledId, idLabelId, idDisplayId, portLabelId, portDisplayId, linkDisplayId;
    int commandX;
    CommandButton connection, dataView, device, program, copy, interfaceSettings, boxName, escape;
    StripRow inputs;
    StripRow outputs;
    StripHeights heights;
    int panelRise;  ///< The dark panel starts this many pixels above the middle of the window.
    bool bordered;

    int resendTicks;  ///< An unanswered frame goes out once more on this tick.
    int giveUpTicks;
    bool resendResetsParser;
    bool sinksOpeners;  ///< A button stays down while its dialog is open.

    const char* liveCaptionJoint;  ///< Between the model and the name of a program that came from the unit.
    const char* storeCaption;      ///< These two are followed by the program's name.
    const char* fileCaption;
    FileType programFile;
    FileType bankFile;

    const StripRow& Row(Side side) const { return side == Side::Input ? inputs : outputs; }
};

const ModelTraits& TraitsOf(ModelKind kind);

/// "Sonavel 4080"
std::string ModelCaption(ModelKind kind);

}  // namespace sonavel
