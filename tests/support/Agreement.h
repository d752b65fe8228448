// Compares what the operator sees with what a unit holds.
#pragma once

#include "app/DeviceView.h"
#include "support/unit/SimulatedUnit.h"

namespace sonavel::test {

/// A line for each channel of the model in which `program` is not what the unit has as `held`.
std::vector<std::string> Differences(const CAudio_Data& program, const UnitProgram& held);

/// The same for a window's program and the unit's live one, and a line for each strip and each open editor that does
/// not show its program. Afterwards the editors do.
std::vector<std::string> Differences(const CDeviceView& view, const SimulatedUnit& unit);

}  // namespace sonavel::test
