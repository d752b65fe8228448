/*
 * Offers the machine's ports and the listed device IDs, and searches a port by asking one ID after
 * another. OnSearchId only queues the queries; the timer sends the one at the head, waits some
 * ticks and drops it if it is still there. The search ends when the queue has run empty, when the
 * last ID has had its time, or when the link sends its message. Each of these ends, and the
 * closing of the dialog, goes through StopSearch, which gives the link back closed and empty.
 */
#include "dialogs/ConnectDlg.h"

#include "link/DeviceIdTable.h"
#include "link/EnumComPorts.h"
#include "platform/MachinePorts.h"
#include "platform/Prompts.h"
#include "platform/Service.h"

namespace sonavel {
namespace {

enum : int {
    kPortLabel = 1006,
    kIdLabel = 1083,
    kSearchButton = 1086,
    kPortList = 1381,
    kIdList = 1382,
    kProgress = 1450
};

constexpr std::chrono::milliseconds kSearchPeriod{30};
// A query is given up on the fourth tick after the one that sent it, about 4 * 30 = 120 ms, and
// the next goes out a tick later.
constexpr int kSearchPatienceTicks = 3;

std::vector<ComPortInfo> ListPorts() {
    std::vector<ComPortInfo> ports;
    try {
        EnumComPorts(Service<MachinePorts>::Get(), ports, false);
    } catch (const PortEnumerationError& error) {
        ShowMessage(error.what());
        return {};
    }
    // Ports are shown and looked up by their friendly name, so one without it could not be chosen.
    std::erase_if(ports, [](const ComPortInfo& port) { return port.friendlyName.empty(); });
    return ports;
}

}  // namespace

CConnectDlg::CConnectDlg(QWidget* parent, const Owner& owner, const std::string& lastPortName)
    : ToolDialog(parent, {"Connect", kArial10, {125, 102}}), m_owner(owner) {
    AddLabel(kPortLabel, {8, 14, 48, 8}, "Com Select:");
    m_ports = &AddList(kPortList, {56, 12}, 48);
    AddLabel(kIdLabel, {8, 32, 48, 8}, "Device ID:");
    m_ids = &AddList(kIdList, {56, 28}, 48, ListedDeviceIds());
    AddButton(kSearchButton, {34, 51, 43, 12}, "Search ID", [this] { OnSearchId(); });
    m_progress = &Add<CGradientProgressCtrl>(kProgress, {4, 69, 120, 10});
    m_progress->SetRange(kDeviceIds.min, kDeviceIds.max);
    m_progress->hide();
    AddOk({31, 86, 50, 14});
    FillComPortCombo(QString::fromStdString(lastPortName));
}

void CConnectDlg::FillComPortCombo(const QString& lastPortName) {
    const std::vector<ComPortInfo> ports = ListPorts();
    QStringList names;
    for (const ComPortInfo& port : ports) names.append(QString::fromStdString(port.friendlyName));
    names.sort(Qt::CaseInsensitive);
    // Without any port the list still has an entry, and GetPortName then returns "NULL".
    m_ports->addItems(names.empty() ? QStringList{"NULL"} : names);

    // Prefers the last port used, then the first USB port found, then the top entry. The lookup
    // goes by text because the names were sorted and no longer stand in the order of `ports`.
    int chosen = m_ports->findText(lastPortName, Qt::MatchFixedString);
    const auto usb = std::ranges::find_if(ports, &ComPortInfo::usb);
    if (chosen < 0 && usb != ports.end()) chosen = m_ports->findText(QString::fromStdString(usb->friendlyName));
    m_ports->setCurrentIndex(std::max(chosen, 0));
}

void CConnectDlg::OnSearchId() {
    // Starting over would strike the units found so far from the table.
    if (m_searchTimer.IsRunning()) return;

    CComData& link = m_owner.link;
    if (link.OpenPort(GetPortName(), m_owner.portReader)) {
        link.SetSearchWindow(this);
        for (int id = kDeviceIds.min; id <= kDeviceIds.max; ++id) {
            // Struck out beforehand, so that a unit listed earlier but silent now does not stay in
            // the list.
            DeviceIdTable::Instance().SetListed(id, false);
            CSendData query = m_owner.program.BuildDeviceIdFrame(id, true);
            // The timer reads this ID back for the progress bar and to recognise the last query.
            query.SetSearchId(id);
            link.Enqueue(std::move(query));
        }
        m_ticksAfterLastQuery = 0;
        m_searchTimer.Start(kSearchPeriod);
    }
    m_progress->SetPos(0);
    m_progress->show();
}

void CConnectDlg::OnSearchTimer() {
    CComData& link = m_owner.link;
    // A late reply from another unit can take the last query with it, whose own unit is still given its time.
    if (link.GetQueueCount() == 0) {
        // Counts separately from the query's own ticks, since there is no query left to hold them.
        if (++m_ticksAfterLastQuery > kSearchPatienceTicks) OnSearchDone();
        return;
    }

    CSendData& query = link.GetHead();
    if (query.GetUnsent()) {
        link.SendHead();
        link.MarkHeadSent();
        m_progress->SetPos(query.GetSearchId());
        return;
    }
    query.SetTicks(query.GetTicks() + 1);
    if (query.GetTicks() <= kSearchPatienceTicks) return;
    // The last query is not dropped by itself, as ending the search clears the whole queue.
    if (query.GetSearchId() == kDeviceIds.max) {
        m_owner.view.CloseSerialLink();
        OnSearchDone();
    } else {
        link.DropHead();
    }
}

void CConnectDlg::OnSearchDone() {
    StopSearch();
    m_ids->clear();
    m_ids->addItems(ListedDeviceIds());
    m_progress->hide();
}

// Also runs on closing when no search was ever started. The search window must be reset, since it
// points to this dialog and the link outlives it.
void CConnectDlg::StopSearch() {
    m_searchTimer.Stop();
    m_owner.link.ClosePort();
    m_owner.link.ClearQueue();
    m_owner.link.SetSearchWindow(nullptr);
}

void CConnectDlg::Receive(const Message& message) {
    if (message.id == WM_LINK_SEARCH_DONE) OnSearchDone();
}

void CConnectDlg::done(int result) {
    StopSearch();
    ToolDialog::done(result);
}

}  // namespace sonavel
