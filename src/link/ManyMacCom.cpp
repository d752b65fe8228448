/*
 * Searches the registered entries for those that hold the port, and sends each holder other than
 * the calling view a message to release it.
 */
#include "link/ManyMacCom.h"

#include <algorithm>

namespace sonavel {

CManyMacCom& CManyMacCom::Instance() {
    static CManyMacCom list;
    return list;
}

bool CManyMacCom::HoldsPort(const MessageReceiver* view) const {
    return std::ranges::any_of(m_items, [view](const CMacComItem* item) {
        return item->GetHoldsPort() && (!view || item->GetView() == view);
    });
}

void CManyMacCom::ReleaseOthers(const MessageReceiver& view) const {
    for (const CMacComItem* item : m_items) {
        // An entry that holds the port must have a view, because the message goes through it.
        if (item->GetHoldsPort() && item->GetView() != &view) item->GetView()->Receive({WM_RELEASE_PORT});
    }
}

}  // namespace sonavel
