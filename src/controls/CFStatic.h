// The response graph. It draws a program's curves, and while an editor has set its mode it lets the operator drag that
// channel's filters. A drag changes the filter directly; the notify window hears of it through WM_GRAPH_EDITED, at
// most every 300 ms. Call SetData, then Layout; the program must outlive the graph's use.
#pragma once

#include <QWidget>
#include <vector>

#include "base/Messages.h"
#include "model/Audio_Data.h"
#include "platform/Timer.h"

namespace sonavel {

enum class GraphMode { Overview, InputEq, OutputEq, Crossover };

class CCFStatic : public QWidget {
public:
    explicit CCFStatic(QWidget* parent);

    void SetData(CAudio_Data& program);
    void Layout();
    void SetNotifyWindow(MessageReceiver* window) { m_notifyWindow = window; }
    void StopTimer() { m_reportTimer.Stop(); }

    // Each of these three ends a drag.
    void SelectInput(int index);
    void SelectOutput(int index);
    void SetMode(GraphMode mode);
    int GetInputIndex() const { return m_inputIndex; }
    int GetOutputIndex() const { return m_outputIndex; }
    /// The one of the two that the mode is about.
    int GetEditedIndex() const { return m_mode == GraphMode::InputEq ? m_inputIndex : m_outputIndex; }
    GraphMode GetMode() const { return m_mode; }

    /// Call after any change that a curve shows.
    void Redraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CAudio_Channel& EditedChannel() const;
    /// The bands that carry a number and can be dragged.
    std::span<CFilter> OfferedBands() const;

    void DrawFrame(QPainter& painter) const;
    void DrawGrid(QPainter& painter) const;
    void DrawBandNumbers(QPainter& painter) const;
    void DrawBandwidthHandles(QPainter& painter) const;
    void DrawCrossoverMarkers(QPainter& painter) const;
    /// In drawing order.
    std::vector<CAudio_Channel*> ShownChannels() const;

    void MoveGEQ(Point pointer);
    void MovePEQ(Point pointer);
    void MoveCrossover(Point pointer);
    bool FollowHandle(Handle& handle, Point pointer, bool (CFilter::*drag)(Point));
    void HoverBand(Point pointer);
    bool Hover(int position, Point pointer);
    void NoteDrag(bool changed);
    void EndGrabs();
    void Deselect();
    void SetHover(bool hover);
    void Report();

    CAudio_Data* m_program = nullptr;
    MessageReceiver* m_notifyWindow = nullptr;
    GraphMode m_mode = GraphMode::Overview;
    int m_inputIndex = 0;
    int m_outputIndex = 0;
    Rect m_plot;
    std::vector<int> m_gridX;

    CFilter* m_selected = nullptr;  ///< Under the pointer, or being dragged.
    bool m_hover = false;
    bool m_pending = false;
    int m_reportedItem = 0;
    Timer m_reportTimer{[this] { Report(); }};
};

}  // namespace sonavel
