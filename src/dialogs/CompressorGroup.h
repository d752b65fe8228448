// The controls of an output's compressor and limiter. Which of them are enabled follows from the output's mode.
#pragma once

#include "controls/Lists.h"
#include "controls/RadioGroup.h"
#include "controls/ValueFader.h"
#include "model/Audio_OutData.h"

namespace sonavel {

struct CompressorColumn;

class CompressorGroup {
public:
    /// Where the groups begin that the small models do not have, in dialog units.
    static constexpr int kClipLimitX = 520;

    explicit CompressorGroup(Form& form);

    /// Edits go to this output from now on.
    void Show(CAudio_OutData& output);
    /// The automatic attack follows the high-pass frequency.
    void UpdateAutoTimes();

private:
    ValueFader AddColumn(Form& form, const CompressorColumn& column, const ValueScale& scale);
    void AddChoices(Form& form);
    void ShowTimes();
    void ShowRelease();
    void OnMode(int mode);
    void OnAuto(int automatic);

    CAudio_OutData* m_output = nullptr;
    ValueFader m_threshold;
    ValueFader m_attack;
    ValueFader m_release;
    ValueFader m_clipLimit;
    ValueFader m_ratio;
    DropList* m_ratioList = nullptr;
    RadioGroup m_mode;
    RadioGroup m_automatic;
};

}  // namespace sonavel
