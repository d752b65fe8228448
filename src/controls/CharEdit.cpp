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
    explicit AsciiValidator(QLineEdit& field) : QValidator(&field) {
        // Only the operator's selection counts. The program may select and set a name that the field then cleans.
        const auto remember = [this, &field] {
            m_unselected = field.text();
            m_unselected.remove(field.selectionStart(), field.selectedText().size());
            m_selected = field.hasSelectedText() && field.hasFocus();
        };
        connect(&field, &QLineEdit::textChanged, this, remember);
        connect(&field, &QLineEdit::selectionChanged, this, remember);
    }

    // Removes instead of refusing, so that a name from a file that has other characters can still be edited. But a
    // paste of which nothing is taken would only erase the selection: refused, the field undoes it whole.
    State validate(QString& text, int& cursor) const override {
        if (std::ranges::none_of(text, IsForeign)) return Acceptable;
        const QString taken = QString(text).removeIf(IsForeign);
        if (m_selected && taken == m_unselected) return Invalid;
        cursor -= std::ranges::count_if(text.left(cursor), IsForeign);
        text = taken;
        return Acceptable;
    }

private:
    /// The text as it was before the change that is being judged, less what was selected then.
    QString m_unselected;
    bool m_selected = false;
};

}  // namespace

CCharEdit::CCharEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new AsciiValidator(*this));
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
