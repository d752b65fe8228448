/*
 * Gives dialogs a fixed-size window and helpers that add controls in a common style, placed in
 * units of the dialog's font. AddOk and keyPressEvent work together through m_hasOk: Enter accepts
 * a dialog only if AddOk was called for it.
 */
#include "dialogs/ToolDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "link/DeviceIdTable.h"

namespace sonavel {
namespace {

constexpr QColor kButtonBlue{6, 144, 221};
constexpr int kListHeight = 12;

}  // namespace

ToolDialog::ToolDialog(QWidget* parent, const Template& layout)
    : FormWindow(parent, layout.font, layout.keys), m_colors(layout.colors) {
    setWindowTitle(layout.caption);
    // The template's size is in font units, so it is converted to pixels before the window is
    // fixed to it.
    setFixedSize(layout.font.ToPixels(layout.size));
    if (layout.colors == Colors::Dark) SetBackground(kDarkBackground);
}

CXPStyleButton& ToolDialog::AddButton(int id, const QRect& units, const QString& text, Handler onClick) {
    auto& button = Add<CXPStyleButton>(id, units, text);
    button.SetFaceColors(kButtonBlue, kButtonBlue);
    button.SetTextColors(Qt::white, Qt::white);
    OnClick(button, std::move(onClick));
    return button;
}

void ToolDialog::AddOk(const QRect& units) {
    m_hasOk = true;
    if (m_colors == Colors::Dark) {
        AddButton(IDOK, units, "OK", [this] { accept(); });
    } else {
        // With system colors the button is a plain QPushButton instead of the blue one, but it
        // accepts in the same way.
        auto& button = Add<QPushButton>(IDOK, units, "OK");
        button.setDefault(true);
        OnClick(button, [this] { accept(); });
    }
}

DropList& ToolDialog::AddList(int id, QPoint units, int width, const QStringList& items) {
    auto& list = Add<DropList>(id, {units, QSize(width, kListHeight)});
    // Without this the style opens all 250 IDs at once, as high as the screen.
    list.setStyleSheet("combobox-popup: 0");
    list.addItems(items);
    return list;
}

QStringList ToolDialog::ListedDeviceIds() {
    QStringList ids;
    for (const int id : DeviceIdTable::Instance().GetListed()) ids.append(QString::number(id));
    return ids;
}

void ToolDialog::keyPressEvent(QKeyEvent* event) {
    // Enter is kept from QDialog, which would click a default button. In a dialog without AddOk it
    // therefore does nothing. Other keys, such as Escape, keep Qt's own handling.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
    } else if (m_hasOk) {
        accept();
    }
}

}  // namespace sonavel
