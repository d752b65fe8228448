// The document behind a window: the program being edited and the PC's copies of the unit's 30 stored programs.
// Shared by the windows that show it. Nothing ever marks it as modified.
#pragma once

#include <string>

#include "model/Audio_Data.h"

namespace sonavel {

class COrva48Doc {
public:
    CAudio_Data& GetProgram() { return m_program; }
    Bank& GetBank() { return m_bank; }

    /// The file that the menu's Save writes to, in UTF-8. Empty for a new document, and once another program has taken
    /// the file's place.
    const std::string& GetPath() const { return m_path; }
    void SetPath(const std::string& path) { m_path = path; }
    void ForgetPath() { m_path.clear(); }

    // The program file and the bank file. A load is all or nothing: after an ArchiveError the document is exactly as
    // it was. Loading raises no change flag.
    void Serialize(CArchive& archive);
    void SerializeBank(CArchive& archive);

private:
    CAudio_Data m_program;
    Bank m_bank;
    std::string m_path;
};

}  // namespace sonavel
