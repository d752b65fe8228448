// Program and bank files, from the file dialog to the disk. Each function reports its own failure to the operator.
#pragma once

#include <QString>

#include "model/Orva48Doc.h"

namespace sonavel {

struct FileType {
    void (COrva48Doc::*serialize)(CArchive&);
    const char* pattern;
    const char* extension;  ///< Appended to a path that does not contain it anywhere.
};

// Both return an empty path if the operator backs out.
QString ChooseFileToOpen(const FileType& type);
QString ChooseFileToSave(const FileType& type);

/// After a failure the document is as it was.
bool LoadFile(COrva48Doc& document, const FileType& type, const QString& path);
/// After a failure the old file is as it was.
bool SaveFile(COrva48Doc& document, const FileType& type, const QString& path);

}  // namespace sonavel
