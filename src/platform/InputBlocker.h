// While one exists, the program's windows repaint but ignore the operator. Qt's own ExcludeUserInputEvents would
// only put the clicks off, and play them into a live system afterwards.
#pragma once

#include <QObject>

namespace sonavel {

class InputBlocker final : private QObject {
public:
    InputBlocker();
    ~InputBlocker() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace sonavel
