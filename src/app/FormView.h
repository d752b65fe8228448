// What fills a child window: the start page or a device view. It shares its document with any other window on it.
#pragma once

#include <memory>

#include "app/Commands.h"
#include "controls/Form.h"
#include "model/Orva48Doc.h"

namespace sonavel {

class CFormView : public FormWindow<QWidget> {
public:
    const std::shared_ptr<COrva48Doc>& GetDocument() const { return m_document; }

    /// Called once, before the window is first shown.
    virtual void OnInitialUpdate() {}
    virtual void OnActivateView() {}
    /// The window has been closed; the view is deleted once no handler of its own is running.
    virtual void OnClose() {}

protected:
    CFormView(std::shared_ptr<COrva48Doc> document, DialogFont font, QSize units);

    /// Acts as if this were the active window.
    void SendCommand(CommandId command);
    void SetMainTitle(std::string_view title);

private:
    std::shared_ptr<COrva48Doc> m_document;
};

}  // namespace sonavel
