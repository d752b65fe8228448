#include "controls/CharEdit.h"

#include <QFocusEvent>
#include <QValidator>

#include "platform/Messaging.h"

namespace sonavel {
namespace {

class AsciiValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Removes instead of refusing, so that a name from a file that has other characters can still be edited.
    State validate(QString& text, int& cursor) const override {
        const auto foreign = [](QChar character) { return character < ' ' || character > '~'; };
        cursor -= std::ranges::count_if(text.left(cursor), foreign);
        text.removeIf(foreign);
        return Acceptable;
    }
};

}  // namespace

CCharEdit::CCharEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new AsciiValidator(this));
}

void CCharEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) SendToParent(*this, {WM_COMMAND, ControlId(*this)});
}

}  // namespace sonavel
