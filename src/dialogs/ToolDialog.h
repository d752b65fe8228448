// The base of the modal dialogs. Whoever opens one builds it on the stack and runs it with exec().
#pragma once

#include <QDialog>

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/Lists.h"

namespace sonavel {

inline constexpr int IDOK = 1;

class ToolDialog : public FormWindow<QDialog> {
protected:
    enum class Colors { Dark, System };

    struct Template {
        const char* caption;
        DialogFont font;
        QSize size;
        Colors colors = Colors::Dark;
        Keys keys = Keys::Dialog;
    };

    ToolDialog(QWidget* parent, const Template& layout);

    CXPStyleButton& AddButton(int id, const QRect& units, const QString& text, Handler onClick);
    /// The button that accepts the dialog, as Enter then does too.
    void AddOk(const QRect& units);
    DropList& AddList(int id, QPoint units, int width, const QStringList& items = {});

    /// The units that the last search found, or all IDs before any search.
    static QStringList ListedDeviceIds();

    void keyPressEvent(QKeyEvent* event) override;

private:
    Colors m_colors;
    bool m_hasOk = false;
};

}  // namespace sonavel
