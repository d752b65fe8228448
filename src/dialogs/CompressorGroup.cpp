/*
 * Builds the columns and radio groups for an output's dynamics and ties them to the output last
 * given to Show. A fader writes through the setter of its column, while a new mode or automatic
 * choice writes and then shows everything again, since it decides which controls are enabled. Show
 * has to come before any edit or UpdateAutoTimes, because they all go through m_output, which is
 * null until then.
 */
#include "dialogs/CompressorGroup.h"

#include "platform/Convert.h"

namespace sonavel {

struct CompressorColumn {
    const char* title;
    int x, width;
    int groupId, fieldId, faderId;
    // Called on whichever output is shown at the time of the edit, so one column serves all
    // outputs.
    void (CAudio_OutData::*setter)(int);
};

namespace {

enum : int {
    kAutomaticGroup = 1134,
    kThresholdUnit = 1140,
    kAttackUnit = 1141,
    kModeGroup = 1337,
    kLimit = 1338,
    kCompressor = 1339,
    kRatioList = 1340,
    kManual = 1341,
    kAuto = 1342,
    kCompressorLabel = 1630,
    kLimitLabel = 1631,
    kManualLabel = 1632,
    kAutoLabel = 1633,
};

constexpr CompressorColumn kThreshold{"Threshold", 368, 48, 1123, 1126, 1129, &CAudio_OutData::SetThreshold};
constexpr CompressorColumn kAttack{"Attack", 415, 48, 1124, 1127, 1130, &CAudio_OutData::SetAttack};
constexpr CompressorColumn kRelease{"Release", 462, 55, 1125, 1128, 1131, &CAudio_OutData::SetRelease};
constexpr CompressorColumn kClipLimit{"Clip Limit", 520, 48, 1132, 1135, 1138, &CAudio_OutData::SetClipLimit};
constexpr CompressorColumn kRatio{"Ratio", 567, 48, 1133, 1628, 1629, &CAudio_OutData::SetRatio};
// The header makes this position public, so the column cannot be moved here alone.
static_assert(kClipLimit.x == CompressorGroup::kClipLimitX);

constexpr int kTop = 2;
constexpr int kHeight = 106;
constexpr int kCrampedLineHeight = 14;

/// "16X (8.0ms)"
std::string ReleaseText(int attack, int release) {
    // The index is clamped because it picks an entry of the table.
    const int factor = kReleaseFactors[kReleaseRange.Clamp(release)];
    // Takes the attack from its display text, so the release is a multiple of the time the
    // operator reads: 0.5 at a factor of 16 gives the 8.0 above. The decimal is dropped once the
    // attack index is past kLastFractionalAttack.
    const double ms = LeadingNumber(AttackText(attack)) * factor;
    return std::to_string(factor) + "X (" + FormatFixed(ms, attack <= kLastFractionalAttack ? 1 : 0) + "ms)";
}

}  // namespace

// AddColumn runs while the members are still being constructed, so it may use only its arguments
// and keep `this` for later. The handlers hold that pointer, so the group must stay at the address
// where it was built.
CompressorGroup::CompressorGroup(Form& form)
    : m_threshold(AddColumn(form, kThreshold, {ValueKind::Scaled, kThresholdRange, kDbPerStep, kThresholdOffset})),
      m_attack(AddColumn(form, kAttack, {ValueKind::Attack, kAttackRange})),
      m_release(AddColumn(form, kRelease, {ValueKind::OwnerText, kReleaseRange})),
      m_clipLimit(AddColumn(form, kClipLimit, {ValueKind::Scaled, kClipLimitRange, kDbPerStep, kClipLimitOffset})),
      m_ratio(AddColumn(form, kRatio, {ValueKind::Ratio, kRatioRange})),
      m_mode(form),
      m_automatic(form) {
    form.AddLabel(kThresholdUnit, {kThreshold.x, 28, kThreshold.width, 8}, "dBu", Qt::AlignHCenter);
    form.AddLabel(kAttackUnit, {kAttack.x, 28, kAttack.width, 8}, "Ms", Qt::AlignHCenter);
    for (const ValueFader& faderOnly : {m_release, m_ratio}) {
        faderOnly.GetField().setReadOnly(true);
        faderOnly.GetField().setFont(SansFont(kCrampedLineHeight));
    }
    AddChoices(form);
}

ValueFader CompressorGroup::AddColumn(Form& form, const CompressorColumn& column, const ValueScale& scale) {
    form.AddGroup(column.groupId, {column.x, kTop, column.width, kHeight}, column.title);
    const ValueFader::Layout layout{column.fieldId,
                                    {column.x + 4, 15, column.width - 8, 12},
                                    column.faderId,
                                    {column.x + column.width / 2 - 7, 37},
                                    FaderLook::Editor};
    // The release text is renewed after an edit in any column because it depends on the attack as
    // well: doubling the attack doubles the milliseconds, though the release index stays the same.
    return {form, layout, scale, [this, setter = column.setter](int value) {
                (m_output->*setter)(value);
                ShowRelease();
            }};
}

void CompressorGroup::AddChoices(Form& form) {
    m_ratioList = &form.Add<DropList>(kRatioList, {571, 28, 40, 12});
    // An entry's place is the ratio index that gets stored, so choosing "1:8" stores 3. The order
    // must stay in step with the ratio's own scale.
    m_ratioList->addItems({"1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:maxmum"});
    m_ratioList->hide();
    m_ratioList->OnChoice([this](int ratio) {
        m_output->SetRatio(ratio);
        m_ratio.Show(ratio);
    });

    form.AddGroup(kAutomaticGroup, {619, kTop, 44, kHeight}, "Compress").setAlignment(Qt::AlignHCenter);
    // The order of the Add calls gives the index that Show and OnAuto work with: Manual is 0 and
    // Auto is 1.
    m_automatic.Add(kManual, {622, 44, 40, 10}, kManualLabel, "Manual").SetFontSize(kCrampedLineHeight);
    m_automatic.Add(kAuto, {622, 64, 40, 10}, kAutoLabel, "Auto").SetFontSize(kCrampedLineHeight);
    m_automatic.OnClick([this](int automatic) { OnAuto(automatic); });

    form.AddGroup(kModeGroup, {666, kTop, 52, kHeight}, "Mode");
    // Limit has to come first, as index 0 stands for the limiter in Show and OnMode.
    m_mode.Add(kLimit, {669, 44, 48, 10}, kLimitLabel, "Limit").SetFontSize(kCrampedLineHeight);
    m_mode.Add(kCompressor, {669, 64, 48, 10}, kCompressorLabel, "Compressor").SetFontSize(kCrampedLineHeight);
    m_mode.OnClick([this](int mode) { OnMode(mode); });
}

void CompressorGroup::Show(CAudio_OutData& output) {
    m_output = &output;
    m_threshold.Show(output.GetThreshold());
    m_clipLimit.Show(output.GetClipLimit());
    m_ratio.Show(output.GetRatio());
    m_ratioList->setCurrentIndex(output.GetRatio());
    ShowTimes();

    // The mode and the automatic switch lock controls independently. A limiter leaves the
    // threshold and, with the automatic off, attack and release; a compressor on automatic leaves
    // all but those two.
    const bool compressor = output.IsCompressor();
    m_mode.SetIndex(compressor ? 1 : 0);
    m_automatic.SetIndex(output.IsAutomatic() ? 1 : 0);
    m_automatic.Enable(compressor);
    m_clipLimit.Enable(compressor);
    m_ratio.Enable(compressor);
    m_ratioList->setEnabled(compressor);
    m_attack.Enable(!output.IsAutomatic());
    m_release.Enable(!output.IsAutomatic());
}

void CompressorGroup::UpdateAutoTimes() {
    // Manual times do not follow the filter, so there is nothing to renew for them.
    if (m_output->IsAutomatic()) ShowTimes();
}

void CompressorGroup::ShowTimes() {
    m_attack.Show(m_output->GetEffectiveAttack());
    m_release.Show(m_output->GetEffectiveRelease());
    // Has to come after m_release.Show, which knows only the index; the text of an OwnerText field
    // is written here.
    ShowRelease();
}

void CompressorGroup::ShowRelease() {
    m_release.GetField().setText(ToQt(ReleaseText(m_output->GetEffectiveAttack(), m_output->GetEffectiveRelease())));
}

void CompressorGroup::OnMode(int mode) {
    // A click on the choice that already holds stores nothing.
    if ((mode != 0) == m_output->IsCompressor()) return;
    // Stored before the next check, so that IsCompressor answers for the new mode.
    m_output->SetMode(mode);
    // A limiter has no automatic times.
    if (!m_output->IsCompressor()) m_output->SetAuto(0);
    Show(*m_output);
}

void CompressorGroup::OnAuto(int automatic) {
    if ((automatic != 0) == m_output->IsAutomatic()) return;
    m_output->SetAuto(automatic);
    // Switching changes the times in effect and locks or frees their faders, so everything is
    // shown anew.
    Show(*m_output);
}

}  // namespace sonavel
