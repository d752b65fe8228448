// The link between one document and one unit: the serial port, the send queue, and everything that the unit's replies
// have said. The pump decides when the head goes out. Any sound reply answers the head once that has been sent, except
// the further answers to a resent frame, which name that frame.
//
// The windows that get its messages may close the port, clear the queue or run a modal loop in which more bytes
// arrive. They must not destroy the link.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/FrameAssembler.h"
#include "link/PendingRead.h"
#include "link/SendDataQueue.h"
#include "link/Transports.h"
#include "model/Audio_Data.h"

namespace sonavel {

/// Slots 0 to 3 are the inputs', 4 to 11 the outputs'.
using Levels = std::array<int, kInputCount + kOutputCount>;

class CComData {
public:
    enum class Alert { Warning, Stop };
    /// Shows a UTF-8 text to the operator and returns when it has been dismissed.
    using AlertHandler = std::function<void(std::string_view text, Alert alert)>;

    /// Also lists every device ID again.
    CComData(std::unique_ptr<SerialPort> port, AlertHandler alert);

    /// On success `window` gets both the port's events and the link's messages.
    bool OpenPort(const std::string& name, MessageReceiver& window);
    /// Returns whether the port was open.
    bool ClosePort();
    void RedirectEvents(MessageReceiver& window) { m_port->SetDestination(window); }
    /// For a port just taken over: the reply to the last holder's frame may still be on its way.
    void IgnoreSerialUntilNextSend() { m_ignoreSerial = true; }
    void SendHead();
    void ReadSerial();

    void ReceiveBytes(ByteView chunk);
    void ResetParser() { m_assembler.Reset(); }

    /// Returns the item's position in the queue.
    int Enqueue(CSendData item);
    int GetQueueCount() const { return static_cast<int>(m_queue.size()); }
    /// The queue must not be empty.
    CSendData& GetHead() { return m_queue.at(0); }
    /// For whoever has written the head for the first time.
    void MarkHeadSent();
    /// For each further copy, which the unit may answer too.
    void MarkHeadResent();
    /// Returns how many items are left.
    int DropHead();
    /// Keeps only a head that is waiting for its answer.
    void DropUnsent();
    /// Also forgets the read that is under way.
    void ClearQueue();
    /// The view starts and ends a read. The link notes its requests, and its blocks of the channels that the model has.
    PendingRead& GetRead() { return m_read; }

    void SetNotifyWindow(MessageReceiver* window) { m_notifyWindow = window; }
    void SetSearchWindow(MessageReceiver* window) { m_searchWindow = window; }
    /// The reply for the last output ends a program.
    void SetOutputCount(int count) { m_outputCount = count; }
    void SetModel(ModelKind kind) { m_receiveProgram.SetModel(kind); }

    const CAudio_Data& GetReceiveProgram() const { return m_receiveProgram; }
    const BankRecord& GetBankRecord(int program) const { return m_bank.at(program - 1); }
    const ProgramNames& GetProgramNames() const { return m_programNames; }
    const std::string& GetDeviceIdText() const { return m_identification; }
    const std::string& GetModelCode() const { return m_modelCode; }
    int GetInputSource() const { return m_inputSource; }
    const Levels& GetLevels() const { return m_levels; }
    int GetLevel(int slot) const { return m_levels.at(slot); }

private:
    void AnswerHead(const FrameHeader& reply);
    void Dispatch(const Frame& reply);
    void OnInputReply(const Frame& reply);
    void OnOutputReply(const Frame& reply);
    bool AcceptBlock(const Frame& reply, Side side);
    bool ModelHas(const FrameHeader& header) const;
    void ReportWrongLength(std::string_view text);
    void Notify(MessageId id, int wParam = 0);

    void DecodeLiveInput(const Frame& reply);
    void DecodeBankInput(const Frame& reply);
    void DecodeLiveOutput(const Frame& reply);
    void DecodeBankOutput(const Frame& reply);
    void DecodeSystem(const Frame& reply);
    void DecodeProgramName(const Frame& reply);
    void DecodeLevels(ByteView payload);
    void DecodeTextA(ByteView payload);
    void DecodeTextB(ByteView payload);
    void DecodeIdentification(ByteView payload);
    void DecodeDeviceId(ByteView payload);

    std::unique_ptr<SerialPort> m_port;
    AlertHandler m_alert;
    MessageReceiver* m_notifyWindow = nullptr;
    MessageReceiver* m_searchWindow = nullptr;
    bool m_ignoreSerial = false;
    bool m_reportingLength = false;

    CSendDataQueue m_queue;
    /// The frame answered last, and how many answers to its further copies may still come.
    std::optional<FrameHeader> m_answered;
    int m_repeatsDue = 0;
    PendingRead m_read;
    bool m_idCheckDue = false;  ///< Its request has been sent, and may well have left the queue.
    FrameAssembler m_assembler;
    std::deque<Frame> m_replies;  ///< Arrived, but not yet decoded.
    int m_outputCount = kOutputCount;

    CAudio_Data m_receiveProgram;
    Bank m_bank;
    ProgramNames m_programNames;
    std::string m_identification;
    std::string m_modelCode;
    int m_inputSource = kAnalogSource;
    Levels m_levels{};
};

}  // namespace sonavel
