// Picks two inputs or two outputs, and on OK has the view copy the one onto the other.
#pragma once

#include "controls/RadioGroup.h"
#include "dialogs/DeviceViewInterface.h"
#include "dialogs/ToolDialog.h"

namespace sonavel {

class CCopyDlg : public ToolDialog {
public:
    CCopyDlg(QWidget* parent, DeviceViewInterface& view, ModelKind model);

    void accept() override;

private:
    struct Route {
        DropList* source = nullptr;
        DropList* target = nullptr;
    };

    DeviceViewInterface& m_view;
    RadioGroup m_side{*this};
    std::array<Route, kSides.size()> m_routes;
};

}  // namespace sonavel
