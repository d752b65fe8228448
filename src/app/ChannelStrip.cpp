/*
 * Builds one channel's column of controls on a form and ties them to the channel. A click or a
 * fader move writes the new value into the channel and then calls showChange, which is expected to
 * lead back to Refresh; the handlers do not update the strip themselves. Positions and control ids
 * come from the model's tables, indexed by the channel's number. The handlers hold a pointer to
 * the strip, so it must stay alive for as long as the controls can call them.
 */
#include "app/ChannelStrip.h"

#include "controls/SkinButton.h"
#include "platform/Convert.h"

namespace sonavel {
namespace {

// The values index the table of button heights, so their order must match it.
enum ButtonRow { kChannelRow, kPolarityRow, kEqRow, kCurveRow, kGainRow };

constexpr int kWidth = 42;
constexpr int kSkinWidth = 40;
constexpr int kNameHeight = 14;
constexpr QColor kPolarityFace{207, 207, 215};
constexpr QColor kPlainPolarityFace{128, 128, 128};

// A disabled button shows the pressed picture.
Skin SkinWith(BitmapId normal, BitmapId over, BitmapId down) {
    return {.normal = normal,
            .down = down,
            .over = over,
            .disabled = down,
            .mask = BitmapId::SkinMask,
            .drawMode = Skin::DrawMode::OwnSize};
}

}  // namespace

// The gain fader is initialised last because AddGain already reads the traits, row, channel and
// index. Members are initialised in the order of their declaration, so m_gain must stay below
// those four in the class. The traits are borrowed and must outlive the strip.
ChannelStrip::ChannelStrip(Form& form, const ModelTraits& traits, CAudio_Channel& channel, const Actions& actions)
    : m_traits(traits),
      m_row(traits.Row(channel.GetSide())),
      m_channel(channel),
      m_index(channel.GetChannelIndex()),
      m_gain(AddGain(form, actions.showChange)) {
    AddSwitches(form, actions.showChange);
    AddEditorButtons(form, actions);
    AddDisplays(form);
}

QRect ChannelStrip::ButtonRect(int row, int width) const {
    return {m_row.buttonX[m_index], m_traits.heights.buttons[row], width, 14};
}

ValueFader ChannelStrip::AddGain(Form& form, const Form::Handler& showChange) {
    const ModelInfo& model = InfoOf(m_traits.kind);
    const ValueFader::Layout layout{m_row.ids.gainField + m_index,
                                    ButtonRect(kGainRow, kWidth),
                                    m_row.ids.fader + m_index,
                                    {m_row.faderX[m_index], m_traits.heights.fader},
                                    FaderLook::Gain};
    const ValueScale scale{ValueKind::Scaled, model.Gain(m_channel.GetSide()), kDbPerStep, model.GainOffset()};
    return {form, layout, scale, [this, showChange](int gain) {
                m_channel.SetGain(gain);
                showChange();
            }};
}

void ChannelStrip::AddSwitches(Form& form, const Form::Handler& showChange) {
    m_shown = &form.Add<CXPStyleButton>(m_row.ids.channel + m_index, ButtonRect(kChannelRow, kWidth));
    m_shown->SetFaceColors(ToQt(m_channel.GetColor()), Qt::black);
    // The handler copies showChange, so the Actions need to last only as long as the constructor.
    form.OnClick(*m_shown, [this, showChange] {
        m_channel.SetVisible(!m_channel.GetVisible());
        showChange();
    });

    m_polarity = &form.Add<CXPStyleButton>(m_row.ids.polarity + m_index, ButtonRect(kPolarityRow, kWidth));
    m_polarity->SetFaceColors(kPolarityFace, kPlainPolarityFace);
    m_polarity->SetTextColors(Qt::red, Qt::white);
    form.OnClick(*m_polarity, [this, showChange] {
        m_channel.SetPolarity(!m_channel.GetPolarity());
        showChange();
    });

    m_mute = &form.Add<CXPButton>(m_row.ids.mute + m_index, {m_row.muteX[m_index], m_row.muteY[m_index], 15, 14});
    m_mute->SetActiveBitmap(BitmapId::Muted);
    m_mute->SetNormalBitmap(BitmapId::Sounding);
    m_mute->SetExtraBitmap(BitmapId::Muted);
    form.OnClick(*m_mute, [this, showChange] {
        m_channel.SetOn(!m_channel.GetOn());
        showChange();
    });
}

void ChannelStrip::AddEditorButtons(Form& form, const Actions& actions) {
    auto& equalizer = form.Add<CxSkinButton>(m_row.ids.eq + m_index, ButtonRect(kEqRow, kSkinWidth));
    equalizer.SetSkin(SkinWith(BitmapId::EqFace, BitmapId::EqFaceOver, BitmapId::EqFaceDown));
    form.OnClick(equalizer, actions.openEqualizer);

    auto& editor = form.Add<CxSkinButton>(m_row.ids.curve + m_index, ButtonRect(kCurveRow, kSkinWidth));
    editor.SetSkin(SkinWith(BitmapId::CurveFace, BitmapId::CurveFaceOver, BitmapId::CurveFaceDown));
    form.OnClick(editor, actions.openEditor);
}

void ChannelStrip::AddDisplays(Form& form) {
    const StripHeights& y = m_traits.heights;
    m_meter = &form.Add<CSLamp>(m_row.ids.meter + m_index, {m_row.meterX[m_index], y.meter, 12, y.meterHeight});
    form.AddLabel(m_row.ids.unit + m_index, {{m_row.unitX[m_index], y.unit}, y.unitSize}, "dB");
    m_name = &form.AddLabel(m_row.ids.name + m_index, {m_row.nameX[m_index], y.name, kWidth, 10}, {}, Qt::AlignHCenter);
    m_name->SetFontSize(kNameHeight);
    m_name->SetNoPrefix(true);

    // The frame starts 3 pixels above the first button, ends 14 below the top of the name and
    // stands out 2 at either side: 42 + 4 = 46 wide.
    const int top = y.buttons[kChannelRow] - 3;
    auto& frame = form.Add<QFrame>(kNoId, {m_row.buttonX[m_index] - 2, top, kWidth + 4, y.name + 14 - top});
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setForegroundRole(QPalette::Dark);
    // The frame is added last and so lies over the other controls. Without this it would catch
    // their clicks.
    frame.setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Copies from the channel to the controls only, so it can be called whenever the channel may have
// changed.
void ChannelStrip::Refresh() {
    const Side side = m_channel.GetSide();
    const std::string caption = (side == Side::Input ? "Input " : "Out ") + ChannelSymbol(side, m_index);
    // "Hide" tells that the channel is hidden now, not what a click would do.
    m_shown->setText(m_channel.GetVisible() ? ToQt(caption) : "Hide");
    m_shown->SetHighlight(m_channel.GetVisible());
    m_polarity->setText(ToQt(m_channel.GetPolarityText()));
    // The button's state is the reverse of the channel's: it is set while the channel is off.
    m_mute->SetState(!m_channel.GetOn());
    m_gain.Show(m_channel.GetGain());
    m_name->setText(ToQt(m_channel.GetName()));
}

}  // namespace sonavel
