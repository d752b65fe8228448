#include "link/ComData.h"

#include <tuple>

#include "link/DeviceIdTable.h"

namespace sonavel {
namespace {

constexpr int kBaudRate = 9600;

bool IsAnswer(const Frame& reply) {
    const FrameKind kind = reply.header.kind;
    const FrameGroup group = reply.header.group;
    if (kind == FrameKind::Acknowledge || kind == FrameKind::OtherAcknowledge) return true;
    return kind == FrameKind::Data && group >= FrameGroup::Input && group <= FrameGroup::System;
}

bool SameAddress(const FrameHeader& a, const FrameHeader& b) {
    return std::tie(a.program, a.group, a.channel, a.parameter) == std::tie(b.program, b.group, b.channel, b.parameter);
}

}  // namespace

CComData::CComData(std::unique_ptr<SerialPort> port, AlertHandler alert)
    : m_port(std::move(port)), m_alert(std::move(alert)) {
    for (BankRecord& record : m_bank) {
        for (BankOutputRecord& output : record.outputs) {
            output.highPass.frequency = kFrequencyRange.min;
            output.lowPass.frequency = kFrequencyRange.max;
        }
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
    // The head is answered first, so that the pump goes on behind whatever box or dialog follows.
    for (Frame& reply : m_assembler.Feed(chunk)) {
        if (IsAnswer(reply) && !m_queue.empty() && !GetHead().GetUnsent()) AnswerHead(reply.header);
        m_replies.push_back(std::move(reply));
    }
    // What arrives inside such a box lines up behind the rest of this chunk.
    while (!m_replies.empty()) {
        const Frame reply = std::move(m_replies.front());
        m_replies.pop_front();
        Dispatch(reply);
    }
}

// The second answer to a resent frame may come once the next frame is on its way. Taken for that one's answer, it would
// hide a frame that never reached the unit. Only a unit that names what it answers can be told apart so.
void CComData::AnswerHead(const FrameHeader& reply) {
    const auto head = DecodeFrame(GetHead().GetBytes());
    const bool repeat = m_answered && SameAddress(reply, *m_answered) && !(head && SameAddress(reply, head->header));
    if (repeat && m_repeatsDue > 0) {
        --m_repeatsDue;
        return;
    }
    m_answered = head ? std::optional(head->header) : std::nullopt;
    m_repeatsDue = GetHead().GetResends();
    DropHead();
}

int CComData::Enqueue(CSendData item) {
    m_queue.push_back(std::move(item));
    return GetQueueCount() - 1;
}

void CComData::MarkHeadSent() {
    CSendData& head = GetHead();
    head.SetUnsent(false);
    if (head.GetIdCheck()) m_idCheckDue = true;
    if (head.GetLastOfRead()) m_read.NoteLastRequest();
    const auto request = DecodeFrame(head.GetBytes());
    if (request && request->header.kind == FrameKind::Read && ModelHas(request->header)) m_read.Expect(request->header);
}

void CComData::MarkHeadResent() {
    CSendData& head = GetHead();
    head.SetResends(head.GetResends() + 1);
}

int CComData::DropHead() {
    if (!m_queue.empty()) m_queue.pop_front();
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
    m_answered.reset();
    m_repeatsDue = 0;
    m_read = PendingRead();
    m_idCheckDue = false;
}

void CComData::Dispatch(const Frame& reply) {
    if (reply.header.kind != FrameKind::Data) return;
    switch (reply.header.group) {
        case FrameGroup::Input: OnInputReply(reply); break;
        case FrameGroup::Output: OnOutputReply(reply); break;
        case FrameGroup::System: DecodeSystem(reply); break;
    }
}

void CComData::OnInputReply(const Frame& reply) {
    if (!AcceptBlock(reply, Side::Input)) return;
    if (reply.header.parameter == kStoredChannel) {
        DecodeBankInput(reply);
    } else {
        DecodeLiveInput(reply);
    }
}

void CComData::OnOutputReply(const Frame& reply) {
    if (!AcceptBlock(reply, Side::Output)) return;
    const bool last = reply.header.channel == m_outputCount - 1;
    if (reply.header.parameter == kStoredChannel) {
        DecodeBankOutput(reply);
        if (last) Notify(WM_LINK_BANK_DONE, reply.header.program);
    } else {
        DecodeLiveOutput(reply);
        if (last) Notify(WM_LINK_LIVE_DONE);
    }
}

/// Returns whether the block can be decoded, in which case it counts as arrived.
bool CComData::AcceptBlock(const Frame& reply, Side side) {
    const FrameHeader& header = reply.header;
    const bool input = side == Side::Input;
    if (reply.payload.size() != (input ? kInputBlockSize : kOutputBlockSize)) {
        if (ModelHas(header)) ReportWrongLength(input ? "输入数据长度错误" : "接收输出数据长度错误");
        return false;
    }
    if (header.channel >= ChannelCount(side)) return false;
    if (header.parameter == kStoredChannel && !Range{1, kStoredProgramCount}.Contains(header.program)) return false;
    m_read.Arrived(header);
    return true;
}

// Every transfer covers twelve channels, but a unit may answer as it likes for those that it lacks.
bool CComData::ModelHas(const FrameHeader& header) const {
    const ModelInfo& model = m_receiveProgram.GetModelInfo();
    return (header.group == FrameGroup::Input && header.channel < model.inputs) ||
           (header.group == FrameGroup::Output && header.channel < model.outputs);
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
