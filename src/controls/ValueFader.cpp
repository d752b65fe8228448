/*
 * Creates a numeric field and a vertical fader on a form and ties them together. An edit or a drag
 * ends up in one handler, which shows the value in both controls and then passes it to `store`.
 */
#include "controls/ValueFader.h"

namespace sonavel {
namespace {

struct FaderSkin {
    BitmapId channel;
    BitmapId thumb;
    Rect margins;
};

FaderSkin SkinOf(FaderLook look) {
    switch (look) {
        case FaderLook::Gain: return {BitmapId::GainTrack, BitmapId::GainThumb, {4, 0, 0, 2}};
        case FaderLook::Editor: return {BitmapId::EditorTrack, BitmapId::EditorThumb, {4, 0, 0, 1}};
        case FaderLook::Slope: return {BitmapId::SlopeTrack, BitmapId::EditorThumb, {4, 0, 0, 1}};
        case FaderLook::Band: return {BitmapId::BandTrack, BitmapId::BandThumb, {7, 4, 2, 4}};
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace

CBitmapSlider& AddFader(Form& form, int id, QPoint units, FaderLook look, Range positions) {
    const auto [channel, thumb, margins] = SkinOf(look);
    auto& fader = form.Add<CBitmapSlider>(id, {units, QSize(1, 1)});
    fader.SetChannelBitmaps(channel);
    fader.SetThumbBitmaps(thumb, BitmapId::None, QPoint(0, 0));
    fader.SetMargins(margins.left, margins.top, margins.right, margins.bottom);
    fader.SetVertical(true);
    fader.SetRange(positions.min, positions.max);
    return fader;
}

ValueFader::ValueFader(Form& form, const Layout& layout, const ValueScale& scale, const std::function<void(int)>& store)
    : m_field(&form.Add<CNumEdit>(layout.fieldId, layout.field)),
      m_fader(&AddFader(form, layout.faderId, layout.fader, layout.look, scale.range)) {
    m_field->SetScale(scale);
    // The handlers hold a copy of the two pointers instead of `this`, so they do not depend on how
    // long this object lives. `store` runs last, so a Show that it makes itself has the final
    // word.
    const auto take = [pair = *this, store](int value) {
        pair.Show(value);
        store(value);
    };
    form.OnEdit(*m_field, [take, field = m_field] { take(field->GetValue()); });
    // The handler ignores the position it is given and reads the inverted one, the counterpart of
    // SetPosInverted in Show.
    form.OnDrag(*m_fader, [take, fader = m_fader](int /*position*/) { take(fader->GetPosInverted()); });
}

void ValueFader::Show(int value) const {
    m_field->ShowValue(value);
    m_fader->SetPosInverted(value);
}

void ValueFader::Enable(bool enabled) const {
    m_field->setEnabled(enabled);
    m_fader->Enable(enabled);
}

}  // namespace sonavel
