// Dragging in the response graph: which handle is under the pointer, which is held, and when the editor is told.

#include <QMouseEvent>

#include "controls/CFStatic.h"
#include "platform/Convert.h"

namespace sonavel {

// Decides by the over flags that earlier moves set, not by the press position, and tries the main
// handle first. It only marks the handle as grabbed; the dragging itself happens in
// mouseMoveEvent.
void CCFStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_hover || !m_selected) return;
    const Point pointer = FromQt(event->pos());
    Handles& handles = m_selected->GetHandles();
    if (handles.main.over) {
        handles.main.grabbed = true;
        m_selected->GrabHandle(pointer);
    } else if (m_selected->GetBandType() == BandType::Parametric && (handles.left.over || handles.right.over)) {
        (handles.left.over ? handles.left : handles.right).grabbed = true;
        m_selected->GrabBWHandle(pointer);
    }
}

// Drops the grab but sends no report; a pending one waits for the timer or for Deselect.
void CCFStatic::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_selected) return;
    EndGrabs();
    Handles& handles = m_selected->GetHandles();
    handles.main.over = handles.left.over = handles.right.over = false;
    if (m_mode == GraphMode::OutputEq) SetHover(false);
    if (m_mode != GraphMode::Crossover) return;

    // Tested again at the release point, so that a pointer still on the handle can grab it again
    // without moving first.
    handles.main.over = handles.main.rect.Contains(FromQt(event->pos()));
    SetHover(handles.main.over);
    if (!handles.main.over) m_selected = nullptr;
}

void CCFStatic::mouseMoveEvent(QMouseEvent* event) {
    // A message box can swallow the release, so the button itself has the last word.
    if (!event->buttons().testFlag(Qt::LeftButton)) EndGrabs();
    const Point pointer = FromQt(event->pos());
    switch (m_mode) {
        case GraphMode::Overview: break;
        case GraphMode::InputEq: MoveGEQ(pointer); break;
        case GraphMode::OutputEq: MovePEQ(pointer); break;
        case GraphMode::Crossover: MoveCrossover(pointer); break;
    }
}

void CCFStatic::MoveGEQ(Point pointer) {
    if (!m_selected || !FollowHandle(m_selected->GetHandles().main, pointer, &CFilter::DragGain)) HoverBand(pointer);
}

// The selected band's three handles are tried before the other bands, so a bandwidth handle that
// overlaps another band's number can still be taken.
void CCFStatic::MovePEQ(Point pointer) {
    if (m_selected) {
        Handles& handles = m_selected->GetHandles();
        if (FollowHandle(handles.main, pointer, &CFilter::DragBand) ||
            FollowHandle(handles.left, pointer, &CFilter::DragBW) ||
            FollowHandle(handles.right, pointer, &CFilter::DragBW)) {
            return;
        }
    }
    HoverBand(pointer);
}

void CCFStatic::MoveCrossover(Point pointer) {
    if (m_selected && m_selected->GetHandles().main.grabbed) {
        const CAudio_Channel& output = EditedChannel();
        // Compared by address to find which of the two filters is held, because the drag takes the
        // opposite one's frequency.
        const CFilter& other = m_selected == &output.GetHPF() ? output.GetLPF() : output.GetHPF();
        NoteDrag(m_selected->DragCrossover(pointer, other.GetFreq()));
    } else if (!m_selected || !m_selected->GetHandles().main.rect.Contains(pointer)) {
        m_selected = nullptr;
        // The first hit ends the search, so where both handles lie on one spot GetHPFIndex wins.
        // With no hit the selection stays null.
        SetHover(Hover(CAudio_OutData::GetHPFIndex(), pointer) || Hover(CAudio_OutData::GetLPFIndex(), pointer));
    }
}

/// Returns whether the pointer concerns this handle of the selected filter, by being over it or holding it.
bool CCFStatic::FollowHandle(Handle& handle, Point pointer, bool (CFilter::*drag)(Point)) {
    const bool inside = handle.rect.Contains(pointer);
    if (!inside && !handle.grabbed) return false;
    if (inside) {
        Handles& handles = m_selected->GetHandles();
        // Clearing all three first leaves at most one flag set, so that mousePressEvent finds a
        // single candidate.
        handles.main.over = handles.left.over = handles.right.over = false;
        handle.over = true;
    }
    if (handle.grabbed) NoteDrag((m_selected->*drag)(pointer));
    // The rect is read again because the drag may have moved the handle. A held handle that the
    // pointer has left keeps following it, but without the hover cursor.
    SetHover(inside && handle.rect.Contains(pointer));
    return true;
}

// The selected band stays selected when the pointer leaves it, so that its bandwidth handles can be reached.
void CCFStatic::HoverBand(Point pointer) {
    const int count = static_cast<int>(OfferedBands().size());
    int position = 0;
    while (position < count && !Hover(position, pointer)) ++position;
    SetHover(position < count);
}

bool CCFStatic::Hover(int position, Point pointer) {
    CFilter& filter = EditedChannel().GetFilter(position);
    if (!filter.GetHandles().main.rect.Contains(pointer)) return false;
    m_selected = &filter;
    // Kept for Report, which may run on a later tick.
    m_reportedItem = position;
    filter.GetHandles().main.over = true;
    Redraw();
    return true;
}

void CCFStatic::NoteDrag(bool changed) {
    if (!changed) return;
    // Only marks the edit, so all the moves between two reports share a single message.
    m_pending = true;
    Redraw();
}

void CCFStatic::EndGrabs() {
    if (!m_selected) return;
    Handles& handles = m_selected->GetHandles();
    handles.main.grabbed = handles.left.grabbed = handles.right.grabbed = false;
}

// A report that is still due must reach the editor that it is about.
void CCFStatic::Deselect() {
    Report();
    EndGrabs();
    m_selected = nullptr;
    SetHover(false);
}

void CCFStatic::SetHover(bool hover) {
    if (std::exchange(m_hover, hover) != hover) setCursor(hover ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CCFStatic::Report() {
    // m_pending is cleared before the call, so a receiver that leads back here, for instance
    // through SetMode, sends nothing twice. Without a window the flag is left set.
    if (m_notifyWindow && std::exchange(m_pending, false)) {
        m_notifyWindow->Receive({WM_GRAPH_EDITED, m_reportedItem, static_cast<int>(m_mode)});
    }
}

}  // namespace sonavel
