/*
 * Keeps ID n in bit n - 1 of one shared bit set, which is why SetListed checks the range before it
 * computes the bit.
 */
#include "link/DeviceIdTable.h"

namespace sonavel {

DeviceIdTable& DeviceIdTable::Instance() {
    static DeviceIdTable table;
    return table;
}

void DeviceIdTable::SetListed(int id, bool listed) {
    if (kDeviceIds.Contains(id)) m_listed.set(id - 1, listed);
}

std::vector<int> DeviceIdTable::GetListed() const {
    std::vector<int> ids;
    for (int id = kDeviceIds.min; id <= kDeviceIds.max; ++id) {
        if (m_listed.test(id - 1)) ids.push_back(id);
    }
    return ids;
}

}  // namespace sonavel
