// The services of the operating system that port enumeration is written against. A call that fails returns nothing
// and leaves its reason in GetLastError. Lists and keys release what they hold when destroyed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sonavel {

struct SystemVersion {
    int major = 0;
    bool ntPlatform = false;
};

/// The present devices that offer a COM port.
class DeviceList {
public:
    enum class Lookup { Found, NoMoreItems, Failed };
    enum class Property { FriendlyName, Description, Location };

    virtual ~DeviceList() = default;
    virtual Lookup FindInterface(int index) = 0;
    virtual std::optional<std::string> GetDevicePath(int index) = 0;
    virtual std::optional<std::string> GetProperty(int index, Property property) = 0;
};

class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    virtual std::vector<std::string> ListSubkeys() = 0;
    virtual std::unique_ptr<RegistryKey> OpenSubkey(const std::string& name) = 0;
    virtual std::optional<std::string> GetValue(const std::string& name) = 0;
};

class PortSystem {
public:
    virtual ~PortSystem() = default;
    virtual std::optional<SystemVersion> GetVersion() = 0;
    virtual unsigned long GetLastError() = 0;
    virtual std::unique_ptr<DeviceList> OpenDeviceList() = 0;
    /// A key directly below HKEY_LOCAL_MACHINE.
    virtual std::unique_ptr<RegistryKey> OpenMachineKey(const std::string& name) = 0;
    /// Opens the port for reading and writing, unshared, and closes it again.
    virtual bool CanOpen(const std::string& devicePath) = 0;
};

}  // namespace sonavel
