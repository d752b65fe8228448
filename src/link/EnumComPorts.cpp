/*
 * Finds the ports in one of three ways: from the device list, as a fixed row of names, or from the
 * registry. The system's version decides which. Each way fills different fields of an entry, so
 * CompleteNames runs over the whole list at the end and supplies the texts still lacking. Ports
 * that cannot be opened are removed before that, if the caller wants it. Failed system calls and
 * unreadable keys leave through an exception.
 */
#include "link/EnumComPorts.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sonavel {
namespace {

using Ports = std::vector<ComPortInfo>;

constexpr int kFirstVersionWithDeviceList = 5;
constexpr int kNt4PortCount = 16;

// Call this straight after the failed call, before another one can replace the reason.
[[noreturn]] void Fail(const std::string& text, PortSystem& system) {
    // Two hex digits for each byte hold any code. to_chars writes no terminating zero, so the text
    // is built up to `end`; code 31 gives "(err=1f)".
    std::array<char, 2 * sizeof(unsigned long)> code{};
    char* end = std::to_chars(code.data(), code.data() + code.size(), system.GetLastError(), 16).ptr;
    throw PortEnumerationError(text + " (err=" + std::string(code.data(), end) + ")");
}

std::unique_ptr<RegistryKey> Readable(std::unique_ptr<RegistryKey> key, const std::string& pathBelowEnum) {
    if (!key) throw PortEnumerationError("Could not read from HKLM\\Enum" + pathBelowEnum);
    return key;
}

ComPortInfo NamedPort(const std::string& name) {
    ComPortInfo port;
    // Windows needs this prefix to open COM10 and above, and accepts it for the lower ports too.
    port.devicePath = R"(\\.\)" + name;
    port.portName = name;
    return port;
}

// "Serial Port (COM3)" gives "COM3". If either parenthesis is missing the result is empty, because
// a search that starts at npos finds nothing.
std::string BetweenParentheses(const std::string& text) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')', open);
    return close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
}

void EnumPortsSetupDi(PortSystem& system, Ports& ports) {
    using Property = DeviceList::Property;
    const auto devices = system.OpenDeviceList();
    if (!devices) Fail("SetupDiGetClassDevs failed.", system);

    // The count is not known beforehand, so the loop runs until the list reports its end or a call
    // fails.
    for (int index = 0;; ++index) {
        const DeviceList::Lookup lookup = devices->FindInterface(index);
        if (lookup == DeviceList::Lookup::NoMoreItems) return;
        if (lookup == DeviceList::Lookup::Failed) Fail("SetupDiEnumDeviceInterfaces failed.", system);
        const auto path = devices->GetDevicePath(index);
        if (!path) Fail("SetupDiGetDeviceInterfaceDetail failed.", system);

        const std::string name = BetweenParentheses(devices->GetProperty(index, Property::FriendlyName).value_or(""));
        const auto description = devices->GetProperty(index, Property::Description);
        // A device whose friendly name has no port name in parentheses, or that has no
        // description, is left out without an error.
        if (name.empty() || !description) continue;
        const bool usb = devices->GetProperty(index, Property::Location).value_or("").find("USB") != std::string::npos;
        ports.push_back({*path, "", name, usb, *description});
    }
}

void EnumPortsNt4(Ports& ports) {
    // Nothing here checks that these ports exist. Absent ones drop out only if the caller has busy
    // ports removed, since they cannot be opened either.
    for (int n = 1; n <= kNt4PortCount; ++n) ports.push_back(NamedPort("COM" + std::to_string(n)));
}

void EnumPortsWin9xDevice(RegistryKey& device, bool usb, Ports& ports) {
    for (const std::string& instanceName : device.ListSubkeys()) {
        const auto instance = Readable(device.OpenSubkey(instanceName), R"(\...\)" + instanceName);
        const auto name = instance->GetValue("PORTNAME");
        if (!name) continue;

        ComPortInfo port = NamedPort(*name);
        port.friendlyName = instance->GetValue("FRIENDLYNAME").value_or("");
        port.usb = usb;
        // A port name found again overwrites its earlier entry in place, so each name is listed
        // once, with the data read last.
        const auto listed = std::ranges::find(ports, *name, &ComPortInfo::portName);
        (listed != ports.end() ? *listed : ports.emplace_back()) = port;
    }
}

void EnumPortsWin9x(PortSystem& system, Ports& ports) {
    const auto root = Readable(system.OpenMachineKey("Enum"), "");
    for (const std::string& enumeratorName : root->ListSubkeys()) {
        const auto enumerator = Readable(root->OpenSubkey(enumeratorName), "\\" + enumeratorName);
        const std::string path = "\\" + enumeratorName + "\\";
        const bool usb = enumeratorName == "USBPORTS";
        for (const std::string& id : enumerator->ListSubkeys()) {
            // Below USBPORTS every device counts. Elsewhere only the plug and play IDs of standard
            // PC serial ports do.
            if (!usb && id != "*PNP0500" && id != "*PNP0501") continue;
            EnumPortsWin9xDevice(*Readable(enumerator->OpenSubkey(id), path + id), usb, ports);
        }
    }
}

void CompleteNames(ComPortInfo& port) {
    // This comes first because the description may be derived from the friendly name.
    if (port.friendlyName.empty()) port.friendlyName = port.portName;
    if (!port.description.empty()) return;

    const std::string& name = port.friendlyName;
    const std::size_t suffix = name.find(" (");
    // "Modem (COM3)" gives the description "Modem". A name whose first closing parenthesis is not
    // its last character is used whole, and so is one that starts with the suffix, which would
    // otherwise leave nothing.
    const bool endsInPortName = suffix != 0 && name.find(')') == name.size() - 1;
    port.description = endsInPortName ? name.substr(0, suffix) : name;
}

}  // namespace

void EnumComPorts(PortSystem& system, Ports& ports, bool leaveOutBusy) {
    ports.clear();
    const auto version = system.GetVersion();
    if (!version) Fail("Could not get OS version.", system);

    if (version->major >= kFirstVersionWithDeviceList) {
        EnumPortsSetupDi(system, ports);
    } else if (version->ntPlatform) {
        EnumPortsNt4(ports);
    } else {
        EnumPortsWin9x(system, ports);
    }

    if (leaveOutBusy) std::erase_if(ports, [&](const ComPortInfo& port) { return !system.CanOpen(port.devicePath); });
    for (ComPortInfo& port : ports) CompleteNames(port);
}

}  // namespace sonavel
