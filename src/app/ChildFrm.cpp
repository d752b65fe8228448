#include "app/ChildFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>

#include "app/MainFrm.h"
#include "app/Orva48View.h"
#include "app/OrvaCaptionView.h"
#include "app/SmallViews.h"
#include "platform/Lifetime.h"

namespace sonavel {
namespace {

constexpr QRect kPlacement{-10, -10, 1010, 740};

template <class View, class Document>
CFormView* NewViewOn(const std::shared_ptr<COrva48Doc>& document) {
    return new View(document ? std::static_pointer_cast<Document>(document) : std::make_shared<Document>());
}

CFormView* NewView(ViewClass viewClass, const std::shared_ptr<COrva48Doc>& document) {
    switch (viewClass) {
        case ViewClass::Model4x8: return NewViewOn<COrva48View, CDeviceDoc>(document);
        case ViewClass::Model3x6: return NewViewOn<COrva36View, CDeviceDoc>(document);
        case ViewClass::Model2x4: return NewViewOn<COrva24View, CDeviceDoc>(document);
        case ViewClass::StartPage: break;
    }
    return NewViewOn<OrvaCaptionView, COrva48Doc>(document);
}

}  // namespace

QString LiteralTitle(QString title) {
    return title.replace("[*]", "[*][*]");
}

CChildFrame::CChildFrame(ViewClass viewClass, const std::shared_ptr<COrva48Doc>& document, MenuId menu)
    : m_viewClass(viewClass), m_menu(menu), m_view(NewView(viewClass, document)) {
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(m_view);
    setWidget(scroller);
    setWindowIcon(QApplication::windowIcon());
    // Qt also closes on Ctrl+W, which is too easy to hit with a live unit on the line.
    for (QAction* action : systemMenu()->actions()) {
        if (action->shortcuts().contains(QKeySequence(QKeySequence::Close))) action->setShortcut(Qt::CTRL | Qt::Key_F4);
    }

    setGeometry(kPlacement);
}

void CChildFrame::SetCaption(const QString& caption) {
    m_caption = caption;
    setWindowTitle(LiteralTitle(GetTitle()));
}

QString CChildFrame::GetTitle() const {
    return m_number == 0 ? m_caption : m_caption + ':' + QString::number(m_number);
}

void CChildFrame::SetNumber(int number) {
    m_number = number;
    setWindowTitle(LiteralTitle(GetTitle()));
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // The dialog's modal loop may be running inside a handler of this very view.
    if (QApplication::activeModalWidget()) {
        event->ignore();
        return;
    }
    m_view->OnClose();
    auto* main = dynamic_cast<CMainFrame*>(window());
    // With this attribute the area forgets the window and activates the next; the deleting is left to us.
    setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow::closeEvent(event);
    setAttribute(Qt::WA_DeleteOnClose, false);
    DeleteWhenIdle(*this);
    if (main) main->NumberFrames();
}

}  // namespace sonavel
