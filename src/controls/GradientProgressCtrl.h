// A progress bar that uncovers a fixed gradient from red to blue.
#pragma once

#include <QWidget>

#include "base/Numbers.h"

namespace sonavel {

class CGradientProgressCtrl : public QWidget {
public:
    /// A vertical bar fills from the top.
    explicit CGradientProgressCtrl(QWidget* parent, Qt::Orientation orientation = Qt::Horizontal)
        : QWidget(parent), m_vertical(orientation == Qt::Vertical) {}

    /// Also goes back to `lower`.
    void SetRange(int lower, int upper);
    /// Beyond the upper bound the bar is empty, not full.
    void SetPos(int position);
    int GetPos() const { return m_position; }
    void SetStep(int step) { m_step = step; }
    void StepIt() { SetPos(m_position + m_step); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_vertical;
    Range m_range{0, 100};
    int m_step = 10;
    int m_position = 0;
};

}  // namespace sonavel
