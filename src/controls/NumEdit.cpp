#include "controls/NumEdit.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/Convert.h"
#include "platform/Look.h"
#include "platform/Messaging.h"
#include "platform/Prompts.h"

namespace sonavel {
namespace {

constexpr QColor kRestText{255, 230, 255};
constexpr QColor kEditingText{255, 83, 83};
constexpr int kLongestTypedText = 9;
constexpr int kLongestOwnerText = 255;

void ReportOutOfRange() {
    ShowMessage("Out of Range");
}

}  // namespace

CNumEdit::CNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    SetTextColor(kRestText);
    SetBkColor(Qt::transparent);
    connect(this, &QLineEdit::textEdited, this, [this] { m_modified = true; });
}

void CNumEdit::SetType(ValueKind kind) {
    m_scale.kind = kind;
    // Qt's limit also cuts what the program sets.
    setMaxLength(kind == ValueKind::OwnerText ? kLongestOwnerText : kLongestTypedText);
    RefreshText();
}

void CNumEdit::SetTemperature(int temperature) {
    m_scale.temperature = temperature;
    RefreshText();
}

void CNumEdit::SetScale(const ValueScale& scale) {
    m_scale = scale;
    SetType(scale.kind);
}

void CNumEdit::SetValue(int index) {
    if (!m_scale.range.Contains(index)) return;
    m_value = index;
    RefreshText();
}

void CNumEdit::ShowValue(int index) {
    m_modified = false;
    SetValue(m_scale.range.Clamp(index));
    m_beyondRange = index != m_value;
    if (m_beyondRange) setText(ToQt(DisplayText(m_scale, index).value_or("")));
}

int CNumEdit::GetValue() {
    if (std::exchange(m_modified, false)) ParsePending();
    return m_value;
}

void CNumEdit::RefreshText() {
    m_beyondRange = false;
    if (const auto shown = DisplayText(m_scale, m_value)) setText(ToQt(*shown));
}

void CNumEdit::SetTextColor(QColor color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Active, QPalette::Text, color);
    colors.setColor(QPalette::Inactive, QPalette::Text, color);
    setPalette(colors);
}

void CNumEdit::SetBkColor(QColor color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    // The style derives the frame from this, and it would vanish on a dark window.
    colors.setColor(QPalette::Window, kButtonShadow);
    setPalette(colors);
}

void CNumEdit::ParsePending() {
    const Reading reading = ReadSilently(m_scale, FromQt(text()));
    m_value = reading.index.value_or(m_value);
    if (!reading.outOfRange) return;
    const QScopedValueRollback quiet(m_committing, true);
    ReportOutOfRange();
}

void CNumEdit::CommitTyping() {
    const ValueKind kind = m_scale.kind;
    const bool typed = m_modified;
    if (!typed && (IsDelay(kind) || m_beyondRange)) return;
    // A shown distance does not read back as the same index, so the parent's GetValue must not read it.
    if (IsDistance(kind)) m_modified = false;

    const auto reading = ReadOnFocusLoss(m_scale, FromQt(text()));
    if (!reading || !reading->index) {
        if (std::exchange(m_modified, false)) RefreshText();
        return;
    }
    if (reading->outOfRange) ReportOutOfRange();
    if (typed || IsInteger(kind)) m_value = *reading->index;
    if (!typed) return;
    RefreshText();
    SendToParent(*this, {WM_COMMAND, ControlId(*this)});
}

void CNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu only borrows the focus, the message box takes it a second time, and a dying window must be left alone.
    if (event->reason() == Qt::PopupFocusReason || m_committing || !ParentReceiver(*this)) return;

    const QScopedValueRollback once(m_committing, true);
    CommitTyping();
    SetBkColor(kDarkBackground);
    SetTextColor(kRestText);
}

void CNumEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ShowEditing();
    QLineEdit::mousePressEvent(event);
}

// This is where the middle button would paste the desktop's selection into the middle of the number.
void CNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) QLineEdit::mouseReleaseEvent(event);
}

void CNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        setFocus();
        ShowEditing();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void CNumEdit::ShowEditing() {
    SetBkColor(Qt::white);
    SetTextColor(kEditingText);
}

}  // namespace sonavel
