#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sonavel {
namespace {

// Far more than any file of ours needs, and small enough that picking a recording by mistake does no harm.
constexpr qint64 kLongestRead = 16 << 20;

}  // namespace

std::optional<Bytes> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(std::min(file.size(), kLongestRead));
    if (file.error() != QFileDevice::NoError) return {};
    return Bytes(bytes.begin(), bytes.end());
}

bool WriteFileSafely(const QString& path, ByteView bytes) {
    // A device or a pipe would be replaced, not written to.
    if (const QFileInfo old(path); old.exists() && !old.isFile()) return false;
    QSaveFile file(path);
    // Flushed by hand, because commit() overlooks a disk that fills up during its own flush.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) == std::ssize(bytes) &&
           file.flush() && file.commit();
}

}  // namespace sonavel
