// One input of a program: the common channel with a noise gate and a graphic equalizer.
#pragma once

#include "model/Audio_Channel.h"

namespace sonavel {

class CAudio_InData : public CAudio_Channel {
public:
    CAudio_InData();

    // The parameter indexes of this channel's frames.
    static constexpr int GetMainIndex() { return 8; }
    static constexpr int GetGateIndex() { return 10; }
    static constexpr int GetNameIndex() { return 11; }

    // The gate's bytes are kept as a unit or a file gave them, even beyond what the editor offers.
    void SetGateThreshold(int threshold) { Edit(m_gateThreshold, threshold, m_gateFlag); }
    void SetGateDisabled(int disabled) { Edit(m_gateDisabled, disabled, m_gateFlag); }
    int GetGateThreshold() const { return m_gateThreshold; }
    int GetGateDisabled() const { return m_gateDisabled; }
    bool GetGateFlag() const { return m_gateFlag; }
    void SetGateFlag(bool raised) { m_gateFlag = raised; }
    std::string GetGateText() const;

    // Bytes 70 and 71 of the unit's block. They are saved and copied, but always sent as 0.
    void SetAuxFlag(int flag) { Edit(m_auxFlag, flag, m_mainFlag); }
    void SetAuxByte(int value) { m_auxByte = static_cast<std::uint8_t>(value); }

    /// Replaces the filters by 31 default bands and the two crossovers.
    void RebuildEQ();

    /// Takes over everything that an editor can change. Raises no flag, and lowers those of the bands.
    void CopyFrom(const CAudio_InData& other);
    void LoadFromBankRecord(const BankInputRecord& record);
    void Serialize(CArchive& archive);

private:
    int m_auxFlag = 0;
    int m_auxByte = 0;
    int m_gateThreshold = 120;
    int m_gateDisabled = 0;
    bool m_gateFlag = false;
};

}  // namespace sonavel
