// One frame on its way to a unit, with the state that the pump keeps for it. A plain value: the program's builders
// make it and the link's queue holds it.
#pragma once

#include <utility>

#include "base/Bytes.h"

namespace sonavel {

class CSendData {
public:
    CSendData() = default;
    explicit CSendData(Bytes bytes) : m_bytes(std::move(bytes)) {}

    const Bytes& GetBytes() const { return m_bytes; }
    void SetBytes(Bytes bytes) { m_bytes = std::move(bytes); }
    int GetLength() const { return static_cast<int>(m_bytes.size()); }

    /// Timer ticks since the frame was sent.
    int GetTicks() const { return m_ticks; }
    void SetTicks(int ticks) { m_ticks = ticks; }
    bool GetUnsent() const { return m_unsent; }
    void SetUnsent(bool unsent) { m_unsent = unsent; }
    /// Copies sent after the first. The unit may answer each of them.
    int GetResends() const { return m_resends; }
    void SetResends(int resends) { m_resends = resends; }

    /// Sending a bulk frame that is marked last ends its transfer.
    bool GetBulk() const { return m_bulk; }
    void SetBulk(bool bulk) { m_bulk = bulk; }
    bool GetLastOfRead() const { return m_lastOfRead; }
    void SetLastOfRead(bool last) { m_lastOfRead = last; }
    bool GetLastOfStore() const { return m_lastOfStore; }
    void SetLastOfStore(bool last) { m_lastOfStore = last; }

    /// An ID query either belongs to a search or checks the model of a unit that was just connected.
    int GetSearchId() const { return m_searchId; }
    void SetSearchId(int id) { m_searchId = id; }
    bool GetIdCheck() const { return m_idCheck; }
    void SetIdCheck(bool check) { m_idCheck = check; }

private:
    Bytes m_bytes;
    int m_ticks = 0;
    bool m_unsent = true;
    int m_resends = 0;
    bool m_bulk = false;
    bool m_lastOfRead = false;
    bool m_lastOfStore = false;
    int m_searchId = 0;
    bool m_idCheck = false;
};

}  // namespace sonavel
