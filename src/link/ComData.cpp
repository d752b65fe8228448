#include "link/ComData.h"

#include "link/DeviceIdTable.h"

namespace sonavel {
namespace {

constexpr int kBaudRate = 9600;

}  // namespace

CComData::CComData(std::unique_ptr<SerialPort> port, AlertHandler alert)
    : m_port(std::move(port)), m_alert(std::move(alert)) {
    for (BankOutputRecord& output : m_bankRecord.outputs) {
        output.highPass.frequency = kFrequencyRange.min;
        output.lowPass.frequency = kFrequencyRange.max;
    }
    DeviceIdTable::Instance().ListAll();
}

bool CComData::OpenPort(const std::string& name, MessageReceiver& window) {
    ClosePort();
    if (!m_port->Open(name, window)) {
        m_alert("Unable to open COM-port", Alert::Stop);
        return false;
    }
    if (!m_port->SetUp(kBaudRate)) {
        m_port->Close();
        return false;
    }
    m_notifyWindow = &window;
    m_ignoreSerial = false;
    ResetParser();
    return true;
}

bool CComData::ClosePort() {
    if (!m_port->IsOpen()) return false;
    m_port->Close();
    m_notifyWindow = nullptr;
    return true;
}

void CComData::SendHead() {
    m_ignoreSerial = false;
    m_port->Write(FramePreamble);
    m_port->Write(GetHead().GetBytes());
}

void CComData::ReadSerial() {
    std::array<std::uint8_t, kLinkBufferSize> chunk{};
    const std::size_t count = m_port->Read(chunk);
    if (!m_ignoreSerial) ReceiveBytes(std::span(chunk).first(count));
}

void CComData::ReceiveBytes(ByteView chunk) {
    if (const auto reply = m_assembler.Feed(chunk)) Dispatch(*reply);
}

int CComData::Enqueue(CSendData item) {
    m_queue.push_back(std::move(item));
    return GetQueueCount() - 1;
}

int CComData::DropHead() {
    if (!m_queue.empty()) m_queue.pop_front();
    ++m_headNumber;
    return GetQueueCount();
}

void CComData::DropUnsent() {
    if (m_queue.empty() || GetHead().GetUnsent()) {
        ClearQueue();
    } else {
        m_queue.resize(1);
    }
}

void CComData::ClearQueue() {
    m_queue.clear();
    ++m_headNumber;
}

void CComData::Dispatch(const Frame& reply) {
    const FrameKind kind = reply.header.kind;
    if (kind == FrameKind::Acknowledge || kind == FrameKind::OtherAcknowledge) DropHead();
    if (kind != FrameKind::Data) return;

    switch (reply.header.group) {
        case FrameGroup::Input: OnInputReply(reply); break;
        case FrameGroup::Output: OnOutputReply(reply); break;
        case FrameGroup::System: OnSystemReply(reply); break;
    }
}

// A channel reply answers the head first, so that the pump goes on behind whatever box or dialog follows.
void CComData::OnInputReply(const Frame& reply) {
    DropHead();
    if (reply.payload.size() != kInputBlockSize) {
        ReportWrongLength("输入数据长度错误");
        return;
    }
    if (reply.header.channel >= kInputCount) return;

    if (reply.header.parameter == kStoredChannel) {
        DecodeBankInput(reply);
    } else {
        DecodeLiveInput(reply);
    }
}

void CComData::OnOutputReply(const Frame& reply) {
    DropHead();
    const bool stored = reply.header.parameter == kStoredChannel;
    if (reply.payload.size() != kOutputBlockSize) {
        if (stored) ReportWrongLength("接收输出数据长度错误");
        return;
    }
    if (reply.header.channel >= kOutputCount) return;

    const bool last = reply.header.channel == m_outputCount - 1;
    if (stored) {
        DecodeBankOutput(reply);
        if (last) Notify(WM_LINK_BANK_DONE, reply.header.program);
    } else {
        DecodeLiveOutput(reply);
        if (last) Notify(WM_LINK_LIVE_DONE);
    }
}

// The decoder needs the head and tells the windows itself. By the time they return, another item may be in front.
void CComData::OnSystemReply(const Frame& reply) {
    const bool expected = !m_queue.empty();
    const unsigned answered = m_headNumber;
    DecodeSystem(reply);
    if (expected && m_headNumber == answered) DropHead();
}

// A unit that gets one block wrong gets them all wrong; one box at a time is enough.
void CComData::ReportWrongLength(std::string_view text) {
    if (m_reportingLength) return;
    m_reportingLength = true;
    m_alert(text, Alert::Warning);
    m_reportingLength = false;
}

void CComData::Notify(MessageId id, int wParam) {
    if (m_notifyWindow) m_notifyWindow->Receive({id, wParam});
}

}  // namespace sonavel
