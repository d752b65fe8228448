// Reads the payloads of a unit's replies. Every number is clamped to what the model's records can hold, and nothing
// is read beyond a payload: missing bytes count as 0.
#pragma once

#include <string>

#include "model/Audio_Data.h"

namespace sonavel {

class PayloadReader {
public:
    explicit PayloadReader(ByteView payload) : m_unread(payload) {}

    std::uint8_t Byte();
    int Word();
    void Skip(std::size_t count);
    std::string RawText(std::size_t size);
    /// With every byte that a unit cannot display turned into a space, and without trailing spaces.
    std::string Text(std::size_t size);

private:
    ByteView m_unread;
};

BankInputRecord ParseInputBlock(ByteView payload, const ModelInfo& model);
BankOutputRecord ParseOutputBlock(ByteView payload, const ModelInfo& model);

/// Through the setters, so that curves and change flags end up as after an edit.
void ApplyRecord(const BankInputRecord& record, CAudio_InData& input);
void ApplyRecord(const BankOutputRecord& record, CAudio_OutData& output);

}  // namespace sonavel
