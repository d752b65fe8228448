// Tells the operator turning to a window from the window merely getting the focus back because another has closed.
// Qt reports both alike, and a click on a title bar never reaches the program at all.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/Timer.h"

namespace sonavel {

class ActivationWatcher final : private QObject {
public:
    class Window {
    public:
        /// Also called for every click inside the window, which may well be active already.
        virtual void OnClickActivation() = 0;

    protected:
        ~Window() = default;
    };

    /// Every top-level widget that is also a Window is served for as long as somebody holds this.
    static std::shared_ptr<ActivationWatcher> Share();

    ActivationWatcher();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Runs while the next activation is taken to be the closed window's doing.
    Timer m_handBack{[this] { m_handBack.Stop(); }};
};

}  // namespace sonavel
