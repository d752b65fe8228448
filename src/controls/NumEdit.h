// A field that holds a parameter as its step index and shows it in the units of its value kind. What the operator
// typed is committed when the focus leaves: the parent is sent WM_COMMAND and reads the index with GetValue. A
// text that yields no value gives way to the true one, and nothing is sent.
#pragma once

#include <QLineEdit>

#include "controls/ValueKinds.h"

namespace sonavel {

class CNumEdit : public QLineEdit {
public:
    explicit CNumEdit(QWidget* parent);

    // Set range, step and offset first; the kind and the temperature then bring the text up to date.
    void SetRange(int min, int max) { m_scale.range = {min, max}; }
    void SetStep(double step) { m_scale.step = step; }
    void SetOffset(double offset) { m_scale.offset = offset; }
    void SetType(ValueKind kind);
    void SetTemperature(int temperature);
    /// All of the above at once.
    void SetScale(const ValueScale& scale);

    /// An index outside the range is ignored.
    void SetValue(int index);
    /// For what a unit or a file brought. It replaces any typing, and beyond the range its text is still the true one.
    void ShowValue(int index);
    bool IsBeyondRange() const { return m_beyondRange; }
    /// Reads text that is still being typed, without committing it.
    int GetValue();
    bool IsModified() const { return m_modified; }

    void SetTextColor(QColor color);
    /// Qt::transparent lets the parent show through.
    void SetBkColor(QColor color);
    void RefreshText();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ParsePending();
    void CommitTyping();
    void ShowEditing();

    ValueScale m_scale;
    int m_value = 0;
    bool m_modified = false;
    bool m_beyondRange = false;
    bool m_committing = false;
};

}  // namespace sonavel
