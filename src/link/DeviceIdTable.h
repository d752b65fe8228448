// Which device IDs the dialogs offer: all of them until a search has found out which units exist. One table serves
// the whole program. IDs that no unit can have are ignored.
#pragma once

#include <bitset>
#include <vector>

#include "wire/Frame.h"

namespace sonavel {

class DeviceIdTable {
public:
    static DeviceIdTable& Instance();

    void ListAll() { m_listed.set(); }
    void SetListed(int id, bool listed);
    /// In rising order.
    std::vector<int> GetListed() const;

private:
    std::bitset<kDeviceIds.max> m_listed;
};

}  // namespace sonavel
