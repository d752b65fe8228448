/*
 * Checks how serial ports are listed on three generations of Windows without needing any of them.
 * The fixture is itself the system that EnumComPorts asks: it supplies the version, the device
 * list, the registry and the answer to whether a port opens. The version decides which source is
 * read, so a test sets it first, fills the matching source and compares the resulting list.
 * Failures come back as the text of the exception.
 */
#include "link/EnumComPorts.h"

#include <gmock/gmock.h>

#include <map>

namespace sonavel::test {
namespace {

using testing::ElementsAre;
using Text = std::optional<std::string>;

// A missing optional stands for a property that cannot be read, which is not the same as an empty
// text.
struct Device {
    Text path, friendlyName, description, location;
};

/// Values by their full path. A key whose name starts with '!' cannot be opened.
using Registry = std::map<std::string, std::string>;

// One key is a prefix of the full paths, either empty for the root or ending in a slash. The map
// is held by reference and must outlive the key.
struct FakeKey : RegistryKey {
    FakeKey(const Registry& registry, std::string path) : registry(registry), path(std::move(path)) {}

    std::vector<std::string> ListSubkeys() override {
        std::vector<std::string> names;
        for (const auto& [name, value] : registry) {
            const std::size_t end = name.find('/', path.size());
            if (name.starts_with(path) && end != std::string::npos) {
                names.push_back(name.substr(path.size(), end - path.size()));
            }
        }
        // unique() drops only neighbours. That is enough, because the map is sorted and entries
        // with a common prefix stand together.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }
    std::unique_ptr<RegistryKey> OpenSubkey(const std::string& name) override {
        // An empty registry opens nothing at all. Otherwise any name without the mark opens, even
        // if nothing lies below it.
        if (registry.empty() || name.starts_with('!')) return nullptr;
        return std::make_unique<FakeKey>(registry, path + name + "/");
    }
    Text GetValue(const std::string& name) override {
        return registry.contains(path + name) ? Text(registry.at(path + name)) : Text();
    }

    const Registry& registry;
    std::string path;
};

struct FakeDevices : DeviceList {
    // Past the last device the answer is atEnd, which a test can set to Failed to break the
    // listing off.
    Lookup FindInterface(int index) override { return index < std::ssize(devices) ? Lookup::Found : atEnd; }
    Text GetDevicePath(int index) override { return devices[index].path; }
    Text GetProperty(int index, Property property) override {
        const Device& device = devices[index];
        // The order in the array has to match the numeric values of Property.
        return std::array{device.friendlyName, device.description, device.location}[static_cast<int>(property)];
    }

    std::vector<Device> devices;
    Lookup atEnd = Lookup::NoMoreItems;
};

class EnumPorts : public testing::Test, public PortSystem {
protected:
    std::optional<SystemVersion> GetVersion() override { return version; }
    // Appears in the messages as err=1f.
    unsigned long GetLastError() override { return 0x1F; }
    std::unique_ptr<DeviceList> OpenDeviceList() override {
        return listOpens ? std::make_unique<FakeDevices>(list) : nullptr;
    }
    std::unique_ptr<RegistryKey> OpenMachineKey(const std::string& name) override {
        return FakeKey(registry, "").OpenSubkey(name);
    }
    // Of COM1 to COM16 this lets only COM2 and COM12 open.
    bool CanOpen(const std::string& path) override { return path.ends_with('2'); }

    std::vector<ComPortInfo> Ports(bool leaveOutBusy = false) {
        // Begins with one blank entry, so the comparisons also show that old content is cleared.
        std::vector<ComPortInfo> ports(1);
        EnumComPorts(*this, ports, leaveOutBusy);
        return ports;
    }

    std::string Failure() {
        try {
            Ports();
        } catch (const PortEnumerationError& error) {
            return error.what();
        }
        return "none";
    }

    std::optional<SystemVersion> version = SystemVersion{5, true};
    FakeDevices list;
    bool listOpens = true;
    Registry registry;
};

// Modem names no port, COM8 lacks its closing bracket and COM9 has no description to read, so
// three devices drop out. For the last one the empty description is replaced by the port's name,
// and a missing location just means that it is not USB.
TEST_F(EnumPorts, ACurrentSystemListsDevicesThatNameTheirPort) {
    list.devices = {{"p1", "Serial Port (COM7)", "Adapter", "USB hub 2"},
                    {"p2", "Modem", "Modem", ""},
                    {"p3", "Broken (COM8", "x", ""},
                    {"p4", "Port (COM9)", {}, ""},
                    {"p5", "Port (COM1) (old)", "", {}}};
    EXPECT_THAT(Ports(), ElementsAre(ComPortInfo{"p1", "", "COM7", true, "Adapter"},
                                     ComPortInfo{"p5", "", "COM1", false, "COM1"}));
}

// No devices are set up here: this version gets the fixed names COM1 to COM16, and CanOpen matters
// only when busy ports are to be left out.
TEST_F(EnumPorts, Nt4ListsSixteenPortsUnlessBusyOnesAreLeftOut) {
    version = {4, true};
    EXPECT_EQ(Ports().size(), 16U);
    EXPECT_THAT(Ports(true), ElementsAre(ComPortInfo{R"(\\.\COM2)", "COM2", "COM2", false, "COM2"},
                                         ComPortInfo{R"(\\.\COM12)", "COM12", "COM12", false, "COM12"}));
}

// LPT1 is no COM port, and an entry without PORTNAME is skipped. COM3 occurs twice but is listed
// once, as USB and with the friendly name found there. Its description loses the "(COM3)" at the
// end, whereas "(COM1) x" stays because the bracket is not last.
TEST_F(EnumPorts, TheOldestSystemsAreReadFromTheRegistry) {
    version = {4, false};
    registry = {{"Enum/BIOS/*PNP0400/0/PORTNAME", "LPT1"},
                {"Enum/BIOS/*PNP0500/0/PORTNAME", "COM1"},
                {"Enum/BIOS/*PNP0500/0/FRIENDLYNAME", "Example Port (COM1) x"},
                {"Enum/BIOS/*PNP0501/0/PORTNAME", "COM3"},
                {"Enum/BIOS/*PNP0501/1/FRIENDLYNAME", "No port"},
                {"Enum/USBPORTS/ANY/0/PORTNAME", "COM3"},
                {"Enum/USBPORTS/ANY/0/FRIENDLYNAME", "Example Port (COM3)"}};
    EXPECT_THAT(Ports(),
                ElementsAre(ComPortInfo{R"(\\.\COM1)", "COM1", "Example Port (COM1) x", false, "Example Port (COM1) x"},
                            ComPortInfo{R"(\\.\COM3)", "COM3", "Example Port (COM3)", true, "Example Port"}));
}

// The faults pile up from the last stage to the first. Each new one is met earlier than those
// already set, so its own text must come out.
TEST_F(EnumPorts, EachFailureHasItsText) {
    list.atEnd = DeviceList::Lookup::Failed;
    EXPECT_EQ(Failure(), "SetupDiEnumDeviceInterfaces failed. (err=1f)");
    list.devices = {Device{}};
    EXPECT_EQ(Failure(), "SetupDiGetDeviceInterfaceDetail failed. (err=1f)");
    listOpens = false;
    EXPECT_EQ(Failure(), "SetupDiGetClassDevs failed. (err=1f)");
    version.reset();
    EXPECT_EQ(Failure(), "Could not get OS version. (err=1f)");

    version = {4, false};
    EXPECT_EQ(Failure(), R"(Could not read from HKLM\Enum)");
    // The mark sits one level deeper each time. The third text shows dots in place of the upper
    // keys.
    for (const auto& [key, shown] : {std::pair{"Enum/!A/x", R"(\!A)"},
                                     {"Enum/USBPORTS/!B/x", R"(\USBPORTS\!B)"},
                                     {"Enum/USBPORTS/B/!C/x", R"(\...\!C)"}}) {
        registry = {{key, ""}};
        EXPECT_EQ(Failure(), std::string(R"(Could not read from HKLM\Enum)") + shown);
    }
}

}  // namespace
}  // namespace sonavel::test
