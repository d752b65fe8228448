// All that the program remembers between runs.
#pragma once

#include <QStringList>

namespace sonavel {

/// Call once, before any setting is used.
void SetRegistryKey(const QString& key);

/// At most four, the latest first.
QStringList GetRecentFiles();
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

/// What the network dialog offers until the operator types another.
QString GetDefaultDeviceAddress();

}  // namespace sonavel
