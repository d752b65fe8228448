#include "controls/CharEdit.h"

#include <QFocusEvent>
#include <QValidator>

#include "platform/Messaging.h"

namespace sonavel {
namespace {

bool IsForeign(QChar character) {
    return character < ' ' || character > '~';
}

class AsciiValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Removes instead of refusing, so that a name from a file that has other characters can still be edited.
    State validate(QString& text, int& cursor) const override {
        cursor -= std::ranges::count_if(text.left(cursor), IsForeign);
        text.removeIf(IsForeign);
        return Acceptable;
    }
};

}  // namespace

CCharEdit::CCharEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new AsciiValidator(this));
}

// Both are stopped here, because by the time the validator sees a character it has replaced the selection.
void CCharEdit::keyPressEvent(QKeyEvent* event) {
    const auto beyondAscii = [](QChar character) { return character.unicode() > 0x7F; };
    if (std::ranges::none_of(event->text(), beyondAscii)) QLineEdit::keyPressEvent(event);
}

void CCharEdit::inputMethodEvent(QInputMethodEvent* event) {
    QInputMethodEvent taken;
    taken.setCommitString(QString(event->commitString()).removeIf(IsForeign));
    if (!taken.commitString().isEmpty()) QLineEdit::inputMethodEvent(&taken);
}

void CCharEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) SendToParent(*this, {WM_COMMAND, ControlId(*this)});
}

}  // namespace sonavel
