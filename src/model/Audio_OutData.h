// One output of a program: the common channel with routing, six parametric bands, a crossover and a compressor.
#pragma once

#include "model/Audio_Channel.h"

namespace sonavel {

class CAudio_OutData : public CAudio_Channel {
public:
    /// The release index that goes with the automatic attack.
    static constexpr int kAutoRelease = 4;

    CAudio_OutData();

    // The parameter indexes of this channel's frames.
    static constexpr int GetMainIndex() { return 6; }
    static constexpr int GetCompIndex() { return 8; }
    static constexpr int GetNameIndex() { return 9; }
    int GetCrossoverIndex() const { return GetHPF().GetBlockId(); }

    // The crossovers' positions among the filters.
    static constexpr int GetHPFIndex() { return kParametricBandCount; }
    static constexpr int GetLPFIndex() { return kParametricBandCount + 1; }

    /// Bit k is set when input k feeds this output.
    void SetSourceMask(int mask) { Edit(m_sourceMask, mask, m_mainFlag); }
    int GetSourceMask() const { return m_sourceMask; }
    bool IsFedBy(int input) const { return (m_sourceMask >> input & 1) != 0; }

    // Clip limit, ratio, mode and automatic flag are kept as a unit or a file gave them, even beyond what the editor
    // offers. Any mode but 0 is the compressor; 0 is the limiter.
    void SetThreshold(int threshold) { Edit(m_compressor.threshold, threshold, m_compFlag); }
    void SetAttack(int index) { Edit(m_compressor.attack, index, m_compFlag); }
    void SetRelease(int index) { Edit(m_compressor.release, index, m_compFlag); }
    void SetClipLimit(int limit) { Edit(m_compressor.clipLimit, limit, m_compFlag); }
    void SetRatio(int index) { Edit(m_compressor.ratio, index, m_compFlag); }
    void SetMode(int mode) { Edit(m_compressor.mode, mode, m_compFlag); }
    void SetAuto(int automatic) { Edit(m_compressor.automatic, automatic, m_compFlag); }
    int GetThreshold() const { return m_compressor.threshold; }
    int GetAttack() const { return m_compressor.attack; }
    int GetRelease() const { return m_compressor.release; }
    int GetClipLimit() const { return m_compressor.clipLimit; }
    int GetRatio() const { return m_compressor.ratio; }
    int GetMode() const { return m_compressor.mode; }
    int GetAuto() const { return m_compressor.automatic; }
    bool IsCompressor() const { return GetMode() != 0; }
    bool IsAutomatic() const { return GetAuto() != 0; }
    bool GetCompFlag() const { return m_compFlag; }
    void SetCompFlag(bool raised) { m_compFlag = raised; }

    /// The attack index that suits the lowest frequency the high-pass lets through.
    int GetAutoAttack() const;
    // The times in force. The manual ones stay stored while the automatic ones apply.
    int GetEffectiveAttack() const { return IsAutomatic() ? GetAutoAttack() : GetAttack(); }
    int GetEffectiveRelease() const { return IsAutomatic() ? kAutoRelease : GetRelease(); }

    // A text is empty where its parameter does not apply in the present mode.
    std::string GetSourceText(int input) const { return IsFedBy(input) ? "On" : "Off"; }
    std::string GetSourceTextA() const { return GetSourceText(0); }
    std::string GetSourceTextB() const { return GetSourceText(1); }
    std::string GetSourceTextC() const { return GetSourceText(2); }
    std::string GetSourceTextD() const { return GetSourceText(3); }
    std::string GetThresholdText() const;
    std::string GetAttackText() const;
    std::string GetReleaseText() const;
    std::string GetClipLimitText() const;
    std::string GetRatioText() const;
    std::string GetAutoText() const;
    std::string GetModeText() const { return IsCompressor() ? "Compressor" : "Limit"; }

    /// Takes over everything that an editor can change. Raises no flag and starts no sweep.
    void CopyFrom(const CAudio_OutData& other);
    void LoadFromBankRecord(const BankOutputRecord& record);
    void Serialize(CArchive& archive);

private:
    struct Compressor {
        int threshold = 400;
        int attack = 0;
        int release = 0;
        int clipLimit = 20;
        int ratio = 0;
        int mode = 0;
        int automatic = 0;
    };

    int m_sourceMask = 1;
    Compressor m_compressor;
    bool m_compFlag = false;
    int m_reserved1 = 0;  ///< Both are only carried through program files.
    int m_reserved2 = 0;
};

}  // namespace sonavel
