/*
 * Saves and loads documents through archives, and asks the operator for paths. The member function
 * named by the FileType serves both directions: an archive built on bytes feeds the document, and
 * an empty one collects what the document stores.
 */
#include "app/DocumentFiles.h"

#include <QFileInfo>

#include "platform/Files.h"
#include "platform/Prompts.h"
#include "platform/Service.h"

namespace sonavel {
namespace {

bool Load(COrva48Doc& document, const FileType& type, ByteView bytes) {
    try {
        CArchive archive(bytes);
        (document.*type.serialize)(archive);
        // ArchiveError ends here, so LoadFile treats malformed content just like a file that could
        // not be read.
        return true;
    } catch (const ArchiveError&) {
        return false;
    }
}

}  // namespace

QString ChooseFileToOpen(const FileType& type) {
    return Service<Prompts>::Get().ChooseFile(FileUse::Open, type.pattern);
}

QString ChooseFileToSave(const FileType& type) {
    Prompts& prompts = Service<Prompts>::Get();
    QString path = prompts.ChooseFile(FileUse::Save, type.pattern);
    if (path.isEmpty() || path.contains(type.extension)) return path;

    // The dialog has only asked about the name as it was typed.
    path += type.extension;
    // Declining to overwrite gives the same empty path as backing out of the dialog, so callers
    // have one case to test.
    return !QFileInfo::exists(path) || prompts.ConfirmOverwrite(path) ? path : QString();
}

bool LoadFile(COrva48Doc& document, const FileType& type, const QString& path) {
    const auto bytes = ReadWholeFile(path);
    if (bytes && Load(document, type, *bytes)) return true;
    ShowMessage("File read Error");
    return false;
}

bool SaveFile(COrva48Doc& document, const FileType& type, const QString& path) {
    CArchive archive;
    (document.*type.serialize)(archive);
    if (WriteFileSafely(path, archive.GetStored())) return true;
    ShowMessage("MusicFile Write Error");
    return false;
}

}  // namespace sonavel
