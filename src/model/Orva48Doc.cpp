#include "model/Orva48Doc.h"

namespace sonavel {

void COrva48Doc::Serialize(CArchive& archive) {
    CAudio_Data scratch = m_program;
    scratch.Serialize(archive);
    // Copied, not moved, because the graph may be pointing at a filter.
    if (archive.IsLoading()) m_program = scratch;
}

void COrva48Doc::SerializeBank(CArchive& archive) {
    Bank scratch = m_bank;
    for (BankRecord& record : scratch) record.Serialize(archive);
    if (archive.IsLoading()) m_bank = scratch;
}

}  // namespace sonavel
