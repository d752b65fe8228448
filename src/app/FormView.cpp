#include "app/FormView.h"

#include "app/MainFrm.h"
#include "platform/Convert.h"

namespace sonavel {

CFormView::CFormView(std::shared_ptr<COrva48Doc> document, DialogFont font, QSize units)
    : FormWindow(nullptr, font, Keys::Direct), m_document(std::move(document)) {
    setMinimumSize(font.ToPixels(units));
}

std::vector<CFormView*> CFormView::GetDocumentViews() const {
    std::vector<CFormView*> views;
    if (const auto* main = dynamic_cast<CMainFrame*>(window())) {
        for (const CChildFrame* frame : main->GetFrames()) {
            if (frame->GetView().GetDocument() == m_document) views.push_back(&frame->GetView());
        }
    }
    return views;
}

void CFormView::ActivateWindow() {
    if (auto* main = dynamic_cast<CMainFrame*>(window())) main->Activate(*this);
}

void CFormView::SendCommand(CommandId command) {
    ActivateWindow();
    if (auto* main = dynamic_cast<CMainFrame*>(window())) main->Receive({WM_COMMAND, command});
}

void CFormView::SetMainTitle(std::string_view title) {
    if (auto* main = dynamic_cast<CMainFrame*>(window())) main->SetCaption(*this, ToQt(title));
}

}  // namespace sonavel
