/*
 * Loads and saves the recent files and the device address through short-lived QSettings objects,
 * which find their storage by the organization name that SetRegistryKey sets.
 */
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QSettings>

namespace sonavel {
namespace {

constexpr int kRecentFileCount = 4;
constexpr const char* kRecentFilesKey = "RecentFiles";
constexpr const char* kDeviceAddressKey = "DefaultDeviceAddress";

}  // namespace

void SetRegistryKey(const QString& key) {
    QCoreApplication::setOrganizationName(key);
}

QStringList GetRecentFiles() {
    return QSettings().value(kRecentFilesKey).toStringList().mid(0, kRecentFileCount);
}

void AddRecentFile(const QString& path) {
    QStringList paths = GetRecentFiles();
    // Taking the path out first avoids duplicates: adding b to a, b, c gives b, a, c.
    paths.removeAll(path);
    paths.prepend(path);
    QSettings().setValue(kRecentFilesKey, paths.mid(0, kRecentFileCount));
}

void RemoveRecentFile(const QString& path) {
    QStringList paths = GetRecentFiles();
    // Nothing is written if the path was not listed.
    if (paths.removeAll(path) > 0) QSettings().setValue(kRecentFilesKey, paths);
}

QString GetDefaultDeviceAddress() {
    return QSettings().value(kDeviceAddressKey, "192.168.1.100").toString();
}

}  // namespace sonavel
