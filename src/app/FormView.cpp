/*
 * Gives a view its route to the main frame, looked up through window() at each call. A view
 * outside a CMainFrame does nothing here.
 */
#include "app/FormView.h"

#include "app/MainFrm.h"
#include "platform/Convert.h"

namespace sonavel {

CFormView::CFormView(std::shared_ptr<COrva48Doc> document, DialogFont font, QSize units)
    : FormWindow(nullptr, font, Keys::Direct), m_document(std::move(document)) {
    setMinimumSize(font.ToPixels(units));
}

void CFormView::SendCommand(CommandId command) {
    auto* main = dynamic_cast<CMainFrame*>(window());
    if (!main) return;
    // Goes first, because the frame applies many commands to its active window.
    main->Activate(*this);
    main->Receive({WM_COMMAND, command});
}

void CFormView::SetMainTitle(std::string_view title) {
    if (auto* main = dynamic_cast<CMainFrame*>(window())) main->SetCaption(*m_document, ToQt(title));
}

}  // namespace sonavel
