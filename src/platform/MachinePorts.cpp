/*
 * Presents the serial ports that Qt finds as a device list whose entries are looked up by index.
 * Opening the list takes a snapshot, so a port plugged in later appears only in a list opened
 * after that. Trying a port is separate and needs just its device path.
 */
#include "platform/MachinePorts.h"

#include <QSerialPort>
#include <QSerialPortInfo>

namespace sonavel {
namespace {

class PortList final : public DeviceList {
public:
    explicit PortList(std::vector<MachinePorts::Port> ports) : m_ports(std::move(ports)) {}

    Lookup FindInterface(int index) override {
        // This is what ends an enumeration. The getters below use at(), which throws for an index
        // past the end, so ask here first.
        return index < std::ssize(m_ports) ? Lookup::Found : Lookup::NoMoreItems;
    }
    std::optional<std::string> GetDevicePath(int index) override { return m_ports.at(index).path; }

    std::optional<std::string> GetProperty(int index, Property property) override {
        const MachinePorts::Port& port = m_ports.at(index);
        switch (property) {
            // Not from the description, whose own parentheses would be taken for the port's name.
            case Property::FriendlyName: return "Serial Port (" + port.name + ")";
            case Property::Description: return port.description;
            case Property::Location: return port.usb ? "USB" : "";
        }
        return {};
    }

private:
    std::vector<MachinePorts::Port> m_ports;
};

}  // namespace

std::optional<SystemVersion> MachinePorts::GetVersion() {
    // A fixed answer; the system is not queried.
    return SystemVersion{.major = 10, .ntPlatform = true};
}

std::unique_ptr<DeviceList> MachinePorts::OpenDeviceList() {
    return std::make_unique<PortList>(ListPorts());
}

bool MachinePorts::CanOpen(const std::string& devicePath) {
    // The port object is a temporary, so a port that opens is closed again before the function
    // returns.
    return QSerialPort(QString::fromStdString(devicePath)).open(QIODevice::ReadWrite);
}

std::vector<MachinePorts::Port> MachinePorts::ListPorts() {
    std::vector<Port> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // A PCI card has a vendor too, but on Linux its ports are named like the built-in ones.
        const bool usb = info.hasVendorIdentifier() && !info.portName().startsWith("ttyS");
        ports.push_back({info.portName().toStdString(), info.systemLocation().toStdString(),
                         info.description().toStdString(), usb});
    }
    return ports;
}

}  // namespace sonavel
