// Presents this machine's serial ports as the device list of a current system, each under a name that opens it.
// Reached through Service<MachinePorts>.
#pragma once

#include "link/PortSystem.h"

namespace sonavel {

class MachinePorts : public PortSystem {
public:
    struct Port {
        std::string name;
        std::string path;
        std::string description;
        bool usb = false;
    };

    std::optional<SystemVersion> GetVersion() override;
    unsigned long GetLastError() override { return 0; }
    std::unique_ptr<DeviceList> OpenDeviceList() override;
    /// Only systems without a device list are asked for their registry.
    std::unique_ptr<RegistryKey> OpenMachineKey(const std::string& /*name*/) override { return nullptr; }
    bool CanOpen(const std::string& devicePath) override;

private:
    virtual std::vector<Port> ListPorts();
};

}  // namespace sonavel
