/*
 * Runs the MDI area and turns command ids into work on its child windows. Receive offers a
 * WM_COMMAND to the window commands, then to the file commands, and leaves the rest to the focused
 * text field. The open windows and the active one are worked out from the area whenever they are
 * needed, so there is no second list to keep in step. Menus and title follow the active window
 * through OnFrameActivated, which the area's signal triggers and which OpenWindow and
 * CloseDocument also call directly.
 */
#include "app/MainFrm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <map>

#include "app/AboutDlg.h"
#include "app/DeviceDoc.h"
#include "app/DocumentFiles.h"
#include "app/ModelTraits.h"
#include "platform/Convert.h"
#include "platform/Settings.h"

namespace sonavel {
namespace {

constexpr QSize kSize{1050, 735};

QString CaptionOf(ViewClass viewClass, COrva48Doc& document) {
    if (viewClass == ViewClass::StartPage) return ToQt(kProductName);
    return ToQt(ModelCaption(document.GetProgram().GetModel()));
}

}  // namespace

CMainFrame::CMainFrame() : m_area(new QMdiArea) {
    setCentralWidget(m_area);
    // So that closing a window brings up the one that was beneath it.
    m_area->setActivationOrder(QMdiArea::StackingOrder);
    move(0, 0);
    resize(kSize);
    connect(m_area, &QMdiArea::subWindowActivated, this, &CMainFrame::OnFrameActivated);
    // There is no window yet, so this sets up the NoDocument menus and the bare product name.
    OnFrameActivated();
}

// Qt deletes the children after the members are gone, and goes on activating them as it does.
CMainFrame::~CMainFrame() {
    m_area->disconnect(this);
}

CChildFrame& CMainFrame::OpenWindow(ViewClass viewClass, MenuId menu, const std::shared_ptr<COrva48Doc>& document) {
    auto* frame = new CChildFrame(viewClass, document, menu);
    frame->GetView().OnInitialUpdate();
    // The document is read back from the view, because the `document` argument may be null.
    frame->SetCaption(CaptionOf(viewClass, *frame->GetView().GetDocument()));
    m_area->addSubWindow(frame);
    frame->showMaximized();
    // Has to follow showMaximized: GetFrames leaves out hidden frames and would miss this one.
    NumberFrames();
    m_area->setActiveSubWindow(frame);
    frame->GetView().setFocus();
    // Does not wait for the area's signal, so menus and title are right when this returns.
    OnFrameActivated();
    return *frame;
}

// Relies on subWindowList giving creation order by default; the numbering and ActivateNeighbour
// build on that.
std::vector<CChildFrame*> CMainFrame::GetFrames() const {
    std::vector<CChildFrame*> frames;
    // A window that is closing is hidden before the area forgets it.
    for (QMdiSubWindow* child : m_area->subWindowList()) {
        auto* frame = dynamic_cast<CChildFrame*>(child);
        // Tests isHidden rather than isVisible, because at startup the first child is shown while
        // the main window itself is not yet visible.
        if (frame && !frame->isHidden()) frames.push_back(frame);
    }
    return frames;
}

// The current window, because Qt has no active one while an editor or a dialog has the focus.
CChildFrame* CMainFrame::GetActiveFrame() const {
    const std::vector<CChildFrame*> frames = GetFrames();
    if (frames.empty()) return nullptr;
    const auto current = std::ranges::find(frames, m_area->currentSubWindow());
    // If the area has no current window, or it is just closing, the newest open one stands in.
    return current != frames.end() ? *current : frames.back();
}

QLineEdit* CMainFrame::GetFocusedField() const {
    const CChildFrame* frame = GetActiveFrame();
    // The frame remembers its own focus widget, so a field still counts while the keyboard focus
    // is elsewhere, as in the menu bar.
    return frame ? qobject_cast<QLineEdit*>(frame->focusWidget()) : nullptr;
}

CChildFrame* CMainFrame::FrameOf(const CFormView& view) const {
    for (CChildFrame* frame : GetFrames()) {
        if (&frame->GetView() == &view) return frame;
    }
    return nullptr;
}

// As the operator cannot tell a document's windows apart otherwise, they are numbered by age.
void CMainFrame::NumberFrames() {
    const std::vector<CChildFrame*> frames = GetFrames();
    // The first pass counts the windows of each document, the second hands out the numbers.
    // Windows on documents A, B, A get 1, 0, 2, where 0 marks a document's sole window.
    std::map<const COrva48Doc*, int> windows;
    for (const CChildFrame* frame : frames) ++windows[frame->GetView().GetDocument().get()];
    std::map<const COrva48Doc*, int> numbered;
    for (CChildFrame* frame : frames) {
        const COrva48Doc* document = frame->GetView().GetDocument().get();
        frame->SetNumber(windows[document] > 1 ? ++numbered[document] : 0);
    }
}

void CMainFrame::Activate(const CFormView& view) {
    CChildFrame* frame = FrameOf(view);
    if (!frame) return;
    if (frame->isMinimized()) frame->showNormal();
    m_area->setActiveSubWindow(frame);
}

void CMainFrame::OnFrameActivated() {
    CChildFrame* frame = GetActiveFrame();
    m_menus.Show(frame ? frame->GetMenu() : MenuId::NoDocument);
    ShowCaption(frame ? frame->GetCaption() : ToQt(kProductName));
    // This can run more than once for the same window, so OnActivateView must put up with repeats.
    if (frame) frame->GetView().OnActivateView();
}

void CMainFrame::SetCaption(const COrva48Doc& document, const QString& caption) {
    for (CChildFrame* frame : GetFrames()) {
        if (frame->GetView().GetDocument().get() == &document) frame->SetCaption(caption);
    }
    ShowCaption(caption);
}

void CMainFrame::ShowCaption(const QString& caption) {
    // Stored before the title is set, because setWindowTitle leads straight into changeEvent,
    // which would otherwise put the old title back.
    m_title = LiteralTitle(caption);
    setWindowTitle(m_title);
}

// Setting the title in here raises the same event again; the comparison keeps that nested call
// from setting it once more.
void CMainFrame::changeEvent(QEvent* event) {
    // Qt appends a maximised child's title, which here is the same text again.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_title) setWindowTitle(m_title);
    QMainWindow::changeEvent(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    m_area->closeAllSubWindows();
    // A child that refuses to close is still in GetFrames, and so keeps the main window open.
    event->setAccepted(GetFrames().empty());
}

void CMainFrame::Receive(const Message& message) {
    if (message.id != WM_COMMAND) return;
    if (!OnWindowCommand(message.wParam) && !OnFileCommand(message.wParam)) OnEditCommand(message.wParam);
}

bool CMainFrame::OnWindowCommand(int command) {
    switch (command) {
        case ID_FILE_NEW:
        // This model opens beside the existing windows, whereas the cases that use ReplaceWindow
        // close the active document first.
        case ID_MODEL_4080: OpenWindow(ViewClass::Model4x8); break;
        case ID_MODEL_3060: ReplaceWindow(ViewClass::Model3x6); break;
        case ID_MODEL_2040: ReplaceWindow(ViewClass::Model2x4); break;
        case ID_START_PAGE: ReplaceWindow(ViewClass::StartPage); break;
        case ID_WINDOW_NEW: OnNewWindow(); break;
        case ID_WINDOW_CASCADE: m_area->cascadeSubWindows(); break;
        case ID_WINDOW_TILE: m_area->tileSubWindows(); break;
        case ID_WINDOW_ARRANGE: ArrangeIcons(); break;
        case ID_NEXT_PANE: ActivateNeighbour(1); break;
        case ID_PREV_PANE: ActivateNeighbour(-1); break;
        case ID_APP_ABOUT: CAboutDlg(this).exec(); break;
        case ID_APP_EXIT: close(); break;
        default: return false;
    }
    return true;
}

bool CMainFrame::OnFileCommand(int command) {
    if (command >= ID_FILE_MRU_FIRST && command <= ID_FILE_MRU_LAST) {
        // The distance from the first id is the index into the list, so ID_FILE_MRU_FIRST + 2
        // opens the third entry. Past the end, value() gives an empty path, which OpenDocument
        // ignores.
        OpenDocument(GetRecentFiles().value(command - ID_FILE_MRU_FIRST));
        return true;
    }
    switch (command) {
        case ID_FILE_OPEN: OpenDocument(ChooseFileToOpen(TraitsOf(ModelKind::Model4x8).programFile)); break;
        case ID_FILE_CLOSE: CloseDocument(); break;
        case ID_FILE_SAVE: SaveDocument(false); break;
        case ID_FILE_SAVE_AS: SaveDocument(true); break;
        default: return false;
    }
    return true;
}

// Last in the chain, so any command that nobody claimed arrives here and has no effect unless it
// is one of these four.
void CMainFrame::OnEditCommand(int command) {
    QLineEdit* field = GetFocusedField();
    if (!field) return;
    if (command == ID_EDIT_UNDO) field->undo();
    if (command == ID_EDIT_CUT) field->cut();
    if (command == ID_EDIT_COPY) field->copy();
    if (command == ID_EDIT_PASTE) field->paste();
}

void CMainFrame::ReplaceWindow(ViewClass viewClass) {
    CloseDocument();
    OpenWindow(viewClass);
}

void CMainFrame::CloseDocument() {
    const CChildFrame* active = GetActiveFrame();
    if (!active) return;
    // Used only for comparing addresses, so it does not matter if the document goes away with its
    // windows.
    const COrva48Doc* document = active->GetView().GetDocument().get();
    // GetFrames returns a list of its own, which closing windows does not disturb.
    for (CChildFrame* frame : GetFrames()) {
        if (frame->GetView().GetDocument().get() == document) frame->close();
    }
    OnFrameActivated();
}

void CMainFrame::OpenDocument(const QString& path) {
    if (path.isEmpty()) return;
    // Documents store absolute paths, here and in SaveDocument, so the comparison below needs the
    // same form.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    for (const CChildFrame* frame : GetFrames()) {
        if (frame->GetView().GetDocument()->GetPath() != fullPath.toStdString()) continue;
        Activate(frame->GetView());
        return;
    }

    // Loaded before a window is made for it, so a failure leaves the open windows alone and just
    // drops the path from the recent files.
    const auto document = std::make_shared<CDeviceDoc>();
    if (!LoadFile(*document, TraitsOf(ModelKind::Model4x8).programFile, fullPath)) {
        RemoveRecentFile(fullPath);
        return;
    }
    document->SetPath(fullPath.toStdString());
    AddRecentFile(fullPath);
    OpenWindow(ViewClass::Model4x8, MenuId::Document, document);
}

void CMainFrame::SaveDocument(bool askForPath) {
    const CChildFrame* frame = GetActiveFrame();
    if (!frame) return;
    // A value that is still being typed belongs in the file.
    frame->GetView().setFocus();

    COrva48Doc& document = *frame->GetView().GetDocument();
    const FileType& type = TraitsOf(document.GetProgram().GetModel()).programFile;
    QString path = QString::fromStdString(document.GetPath());
    // A document that was neither opened from a file nor saved has no path, so Save asks for one
    // as Save As does.
    if (askForPath || path.isEmpty()) path = ChooseFileToSave(type);
    // The document's path and the recent files change only once the file has been written.
    if (path.isEmpty() || !SaveFile(document, type, path)) return;
    path = QFileInfo(path).absoluteFilePath();
    document.SetPath(path.toStdString());
    AddRecentFile(path);
}

void CMainFrame::OnNewWindow() {
    const CChildFrame* frame = GetActiveFrame();
    if (!frame) return;
    // Taken before OpenWindow, which gives the new frame the plain model caption. SetCaption then
    // restores this one on all the document's windows.
    const QString caption = frame->GetCaption();
    OpenWindow(frame->GetViewClass(), frame->GetMenu(), frame->GetView().GetDocument());
    SetCaption(*frame->GetView().GetDocument(), caption);
}

// By age, because each step changes the stacking order.
void CMainFrame::ActivateNeighbour(int step) {
    const std::vector<CChildFrame*> frames = GetFrames();
    if (frames.empty()) return;
    const auto active = std::ranges::find(frames, GetActiveFrame()) - frames.begin();
    // Adding the count keeps the index from going negative: with three windows, a step of -1 from
    // index 0 gives (0 - 1 + 3) % 3 = 2.
    m_area->setActiveSubWindow(frames[(active + step + std::ssize(frames)) % std::ssize(frames)]);
}

void CMainFrame::ArrangeIcons() {
    const QSize room = m_area->viewport()->size();
    // The bottom left corner of the next icon. Rows fill from left to right, starting at the
    // bottom.
    QPoint corner(0, room.height());
    for (CChildFrame* frame : GetFrames()) {
        if (!frame->isMinimized()) continue;
        // With room for 500 pixels and icons 200 wide, the third would end at 600 and so starts a
        // row above. The test for x > 0 keeps an icon wider than the area from leaving an empty
        // row behind.
        if (corner.x() > 0 && corner.x() + frame->width() > room.width()) corner = {0, corner.y() - frame->height()};
        frame->move(corner.x(), corner.y() - frame->height());
        corner.rx() += frame->width();
    }
}

}  // namespace sonavel
