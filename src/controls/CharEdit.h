// A field for names. It takes printable ASCII only, typed or pasted, since that is all a unit gives back. On losing
// the focus it sends its parent WM_COMMAND.
#pragma once

#include <QLineEdit>

namespace sonavel {

class CCharEdit : public QLineEdit {
public:
    explicit CCharEdit(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace sonavel
