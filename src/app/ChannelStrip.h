// One channel's column in a device view. It keeps no state: edits go straight to the channel, which it borrows.
#pragma once

#include "app/ModelTraits.h"
#include "controls/Buttons.h"
#include "controls/SLamp.h"
#include "controls/ValueFader.h"

namespace sonavel {

class ChannelStrip {
public:
    struct Actions {
        Form::Handler showChange;  ///< After every edit. It is to refresh this strip too.
        Form::Handler openEqualizer;
        Form::Handler openEditor;
    };

    ChannelStrip(Form& form, const ModelTraits& traits, CAudio_Channel& channel, const Actions& actions);
    ChannelStrip(const ChannelStrip&) = delete;
    ChannelStrip& operator=(const ChannelStrip&) = delete;

    /// Shows the channel as it is now.
    void Refresh();
    void SetLevelCode(int code) { m_meter->SetLevelCode(code); }

private:
    QRect ButtonRect(int row, int width) const;
    ValueFader AddGain(Form& form, const Form::Handler& showChange);
    void AddSwitches(Form& form, const Form::Handler& showChange);
    void AddEditorButtons(Form& form, const Actions& actions);
    void AddDisplays(Form& form);

    const ModelTraits& m_traits;
    const StripRow& m_row;
    CAudio_Channel& m_channel;
    int m_index;
    ValueFader m_gain;
    CXPStyleButton* m_shown = nullptr;
    CXPStyleButton* m_polarity = nullptr;
    CXPButton* m_mute = nullptr;
    CSLamp* m_meter = nullptr;
    CTransparentStatic* m_name = nullptr;
};

}  // namespace sonavel
