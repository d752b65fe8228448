// The two kinds of list that the dialogs use.
#pragma once

#include <QComboBox>
#include <QTableWidget>
#include <functional>

namespace sonavel {

class DropList : public QComboBox {
public:
    explicit DropList(QWidget* parent);

    /// Runs when the operator picks an item, not when the program selects one. The wheel then picks none.
    void OnChoice(std::function<void(int index)> handler);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_actsAtOnce = false;
};

/// A read-only table with centred, ruled cells that is selected by whole rows.
class ReportList : public QTableWidget {
public:
    explicit ReportList(QWidget* parent);

    void AddColumn(const QString& title, int width);
    /// Adds rows as needed.
    void SetCell(int row, int column, const QString& text);
    QString GetCell(int row, int column) const;
};

}  // namespace sonavel
