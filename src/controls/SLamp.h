// The level meter of one channel. It is fully lit until it gets its first level.
#pragma once

#include <QWidget>
#include <bitset>

namespace sonavel {

/// Bit 0 is the bottom segment.
using Segments = std::bitset<14>;

Segments LitSegments(int levelCode);

class CSLamp : public QWidget {
public:
    explicit CSLamp(QWidget* parent);

    void SetLevelCode(int code);
    Segments GetLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Segments m_lit = Segments().set();
};

}  // namespace sonavel
