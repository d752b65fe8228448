// Lists the machine's serial ports, in the way that suits the system's version.
#pragma once

#include <stdexcept>

#include "link/PortSystem.h"

namespace sonavel {

struct ComPortInfo {
    std::string devicePath;
    std::string portName;      ///< Only the older systems give one.
    std::string friendlyName;  ///< What the operator chooses from.
    bool usb = false;
    std::string description;

    friend bool operator==(const ComPortInfo&, const ComPortInfo&) = default;
};

/// Its text is meant for the operator.
struct PortEnumerationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws PortEnumerationError, after which `ports` holds what was found so far.
void EnumComPorts(PortSystem& system, std::vector<ComPortInfo>& ports, bool leaveOutBusy);

}  // namespace sonavel
