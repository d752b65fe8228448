// Several 4x8 windows can talk to units on one serial line, but only one at a time can have its port open. This
// program-wide list says which. Each document owns one entry for all its views, and takes it out of the list in time.
#pragma once

#include <vector>

#include "base/Messages.h"

namespace sonavel {

class CMacComItem {
public:
    void SetView(MessageReceiver* view) { m_view = view; }
    MessageReceiver* GetView() const { return m_view; }
    void SetNumber(int number) { m_number = number; }
    int GetNumber() const { return m_number; }
    void SetHoldsPort(bool holds) { m_holdsPort = holds; }
    bool GetHoldsPort() const { return m_holdsPort; }
    /// Whether the view has queued its after-connect requests for the present link.
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    bool GetLoaded() const { return m_loaded; }
    void Clear() { m_holdsPort = m_loaded = false; }

private:
    MessageReceiver* m_view = nullptr;
    int m_number = 0;
    bool m_holdsPort = false;
    bool m_loaded = false;
};

class CManyMacCom {
public:
    static CManyMacCom& Instance();

    void Add(CMacComItem& item) { m_items.push_back(&item); }
    void Remove(CMacComItem& item) { std::erase(m_items, &item); }
    int GetCount() const { return static_cast<int>(m_items.size()); }

    /// Without a view: whether any view does.
    bool HoldsPort(const MessageReceiver* view = nullptr) const;
    /// The other views have closed the port when this returns.
    void ReleaseOthers(const MessageReceiver& view) const;

private:
    std::vector<CMacComItem*> m_items;
};

}  // namespace sonavel
