/*
 * Sets up a combo box that guards against stray wheel turns and a table that is filled cell by
 * cell. Columns have to be added before their cells are set, because SetCell extends only the
 * rows.
 */
#include "controls/Lists.h"

#include <QHeaderView>
#include <QWheelEvent>

namespace sonavel {
namespace {

constexpr QColor kListBackground{247, 247, 255};
constexpr int kRowHeight = 19;

}  // namespace

DropList::DropList(QWidget* parent) : QComboBox(parent) {
    // A combo box would otherwise take the focus from the wheel itself, and the focus test in
    // wheelEvent would hold nothing back.
    setFocusPolicy(Qt::StrongFocus);
}

void DropList::OnChoice(std::function<void(int)> handler) {
    m_actsAtOnce = true;
    // A further call adds another handler and does not replace the earlier one.
    connect(this, &QComboBox::activated, this, std::move(handler));
}

// An open list has a window of its own, so this is the wheel over the closed one. It must not change a live filter.
void DropList::wheelEvent(QWheelEvent* event) {
    if (hasFocus() && !m_actsAtOnce) {
        QComboBox::wheelEvent(event);
    } else {
        // An ignored event goes on to the parent, so the surroundings can still scroll.
        event->ignore();
    }
}

ReportList::ReportList(QWidget* parent) : QTableWidget(parent) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, kListBackground);
    colors.setColor(QPalette::Text, Qt::blue);
    colors.setColor(QPalette::Window, kListBackground);
    setPalette(colors);

    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
}

void ReportList::AddColumn(const QString& title, int width) {
    const int column = columnCount();
    insertColumn(column);
    setHorizontalHeaderItem(column, new QTableWidgetItem(title));
    horizontalHeaderItem(column)->setTextAlignment(Qt::AlignCenter);
    setColumnWidth(column, width);
}

void ReportList::SetCell(int row, int column, const QString& text) {
    // Setting row 4 in a table of two rows makes five; the rows skipped have no items yet.
    if (row >= rowCount()) setRowCount(row + 1);
    // The table owns the item and deletes the one it replaces.
    setItem(row, column, new QTableWidgetItem(text));
    item(row, column)->setTextAlignment(Qt::AlignCenter);
}

QString ReportList::GetCell(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    // A cell that was never set has no item and reads as empty.
    return cell ? cell->text() : QString();
}

}  // namespace sonavel
