// Where the link puts what each data reply says.

#include <utility>

#include "base/Trim.h"
#include "link/ComData.h"
#include "link/DeviceIdTable.h"
#include "link/ReplyParsing.h"

namespace sonavel {
namespace {

/// The level codes from here on also light the clip segment.
constexpr int kFirstClippedLevel = 17;
constexpr int kMaxLevel = 9;
constexpr int kMaxClippedLevel = 25;

// Takes the first `length` bytes of a line and then skips what is left of its fixed width, so that
// the next call starts on the next line. `length` must not exceed kTextLineSize: the subtraction
// is unsigned and would wrap to a huge skip that uses up the payload.
std::string ReadLine(PayloadReader& reader, std::size_t length) {
    std::string line = TrimLeft(reader.Text(length));
    reader.Skip(kTextLineSize - length);
    return line;
}

// Without a zero, find returns npos and substr takes the whole text.
std::string UpToZero(const std::string& text) {
    return TrimRight(text.substr(0, text.find('\0')));
}

}  // namespace

// The block is parsed into a complete record before the live program is touched. Only then do the
// setters run.
void CComData::DecodeLiveInput(const Frame& reply) {
    ApplyRecord(ParseInputBlock(reply.payload, m_receiveProgram.GetModelInfo()),
                m_receiveProgram.GetInput(reply.header.channel));
}

// Stored programs count from 1 and the bank from 0, so program 1 fills entry 0. The record is
// replaced as a whole, and the live program does not change.
void CComData::DecodeBankInput(const Frame& reply) {
    m_bank.at(reply.header.program - 1).inputs.at(reply.header.channel) =
        ParseInputBlock(reply.payload, m_receiveProgram.GetModelInfo());
}

void CComData::DecodeLiveOutput(const Frame& reply) {
    ApplyRecord(ParseOutputBlock(reply.payload, m_receiveProgram.GetModelInfo()),
                m_receiveProgram.GetOutput(reply.header.channel));
}

void CComData::DecodeBankOutput(const Frame& reply) {
    m_bank.at(reply.header.program - 1).outputs.at(reply.header.channel) =
        ParseOutputBlock(reply.payload, m_receiveProgram.GetModelInfo());
}

void CComData::DecodeSystem(const Frame& reply) {
    const ByteView payload = reply.payload;
    // An empty payload keeps the present value. A PayloadReader would give 0 here and overwrite
    // the setting.
    const auto byteOr = [&](int present) -> int { return payload.empty() ? present : payload.front(); };
    CAudio_Data& program = m_receiveProgram;
    const int code = reply.header.channel;

    // In these replies the header's channel field carries the sub code. A code without a case is
    // ignored.
    switch (static_cast<SubCode>(code)) {
        case SubCode::ProgramName: DecodeProgramName(reply); break;
        case SubCode::InputSource: m_inputSource = byteOr(m_inputSource); break;
        case SubCode::Levels: DecodeLevels(payload); break;
        case SubCode::Sub4: program.SetSub4Value(byteOr(program.GetSub4Value())); break;
        case SubCode::TextB: DecodeTextB(payload); break;
        case SubCode::TextA: DecodeTextA(payload); break;
        case SubCode::ShortText: program.SetShortText(PayloadReader(payload).Text(kShortTextSize - 1)); break;
        case SubCode::Backlight: program.SetBacklight(byteOr(program.GetBacklight())); break;
        case SubCode::DeviceId: DecodeDeviceId(payload); break;
        // The value is stored before the window is told, so that its handler can read the new one.
        // The message goes out even if the payload was empty.
        case SubCode::Temperature:
            program.SetTemperature(byteOr(program.GetTemperature()));
            Notify(WM_LINK_SETTINGS_DONE, code);
            break;
        case SubCode::Identification:
            DecodeIdentification(payload);
            Notify(WM_LINK_DEVICE_INFO, code);
            break;
        case SubCode::Sub89: Notify(WM_LINK_SUB89); break;
    }
}

void CComData::DecodeProgramName(const Frame& reply) {
    const int program = reply.header.program;
    // This must come before the number is used as an index.
    if (program > kStoredProgramCount) return;
    m_programNames[program] = PayloadReader(reply.payload).Text(kProgramNameLength);
    if (program == kLiveProgram) m_receiveProgram.SetName(m_programNames[program]);
}

void CComData::DecodeLevels(ByteView payload) {
    // A short payload updates only the leading slots and leaves the others at their last levels.
    // Bytes beyond the last slot are ignored.
    for (std::size_t slot = 0; slot < std::min(payload.size(), m_levels.size()); ++slot) {
        const int level = payload[slot];
        // The two ranges have separate ceilings: 12 is stored as 9, 20 stays 20 and 200 becomes
        // 25. No value from 10 to 16 is ever stored.
        m_levels[slot] = std::min(level, level >= kFirstClippedLevel ? kMaxClippedLevel : kMaxLevel);
    }
    if (m_notifyWindow) m_notifyWindow->Post({WM_LINK_LEVELS});
}

// As with the short text, the last character of each line is not taken.
void CComData::DecodeTextA(ByteView payload) {
    // One reader serves all four lines, so the calls must keep this order.
    PayloadReader reader(payload);
    m_receiveProgram.SetTextA1(ReadLine(reader, kTextLineSize - 1));
    m_receiveProgram.SetTextA2(ReadLine(reader, kTextLineSize - 1));
    m_receiveProgram.SetTextA3(ReadLine(reader, kTextLineSize - 1));
    m_receiveProgram.SetTextA4(ReadLine(reader, kTextLineSize - 1));
}

void CComData::DecodeTextB(ByteView payload) {
    PayloadReader reader(payload);
    m_receiveProgram.SetTextB1(ReadLine(reader, kTextLineSize));
    m_receiveProgram.SetTextB2(ReadLine(reader, kTextLineSize));
    m_receiveProgram.SetTextB3(ReadLine(reader, kTextLineSize));
    m_receiveProgram.SetTextB4(ReadLine(reader, kTextLineSize));
}

// The model code sits in the middle of the identification text.
void CComData::DecodeIdentification(ByteView payload) {
    // Bytes 0 to 3 and 8 to 12 form the text, and 4 to 7 the model code, so the three reads must
    // stay in this order. RawText keeps the zeros by which UpToZero finds the end, whereas Text
    // would turn them into spaces. A zero among the first four bytes also cuts off the last five.
    PayloadReader reader(payload);
    const std::string front = reader.RawText(4);
    m_modelCode = UpToZero(reader.RawText(4));
    m_identification = UpToZero(front + reader.RawText(5));
}

void CComData::DecodeDeviceId(ByteView payload) {
    PayloadReader reader(payload);
    const int id = reader.Byte();
    const bool sameModel = reader.Byte() == static_cast<int>(m_receiveProgram.GetModel());
    // An ID check that is due takes the reply first, and the search then does not see it. The flag
    // is cleared before the window is told, so an ID reply that arrives during its handler is not
    // taken for a second check.
    if (std::exchange(m_idCheckDue, false)) {
        Notify(WM_LINK_ID_CHECK, sameModel ? 1 : 0);
        return;
    }
    if (!m_searchWindow) return;
    // A unit of another model is not added, but an ID already listed stays listed.
    if (sameModel) DeviceIdTable::Instance().SetListed(id, true);
    // The reply for the highest ID ends the search, whichever model it comes from.
    if (id == kDeviceIds.max) m_searchWindow->Receive({WM_LINK_SEARCH_DONE});
}

}  // namespace sonavel
