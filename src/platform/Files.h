// Whole files, in and out.
#pragma once

#include <QString>
#include <optional>

#include "base/Bytes.h"

namespace sonavel {

std::optional<Bytes> ReadWholeFile(const QString& path);

/// Replaces the file only once the new one is completely on the disk. After a failure the old one is untouched.
bool WriteFileSafely(const QString& path, ByteView bytes);

}  // namespace sonavel
