// The window that one view lives in, inside the main frame. It owns the view and deletes itself when closed.
#pragma once

#include <QMdiSubWindow>

#include "app/FormView.h"
#include "app/Menus.h"

namespace sonavel {

enum class ViewClass { StartPage, Model4x8, Model3x6, Model2x4 };

class CChildFrame : public QMdiSubWindow {
public:
    /// Without a document it makes a new one. That of a device view must be a CDeviceDoc.
    CChildFrame(ViewClass viewClass, const std::shared_ptr<COrva48Doc>& document, MenuId menu);

    CFormView& GetView() const { return *m_view; }
    ViewClass GetViewClass() const { return m_viewClass; }
    MenuId GetMenu() const { return m_menu; }

    /// What the main frame is called while this window is active.
    const QString& GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption);
    /// The caption, and the window's number while its document has several: "Sonavel 4080:2".
    QString GetTitle() const;
    /// 0 for a document's only window.
    void SetNumber(int number);

    /// The size that Cascade gives the window.
    QSize sizeHint() const override { return parentWidget() ? parentWidget()->size() * 0.8 : size(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ViewClass m_viewClass;
    MenuId m_menu;
    CFormView* m_view;
    QString m_caption;
    int m_number = 0;
};

/// Qt takes "[*]" in a title for a marker of its own, and a program may be called that.
QString LiteralTitle(QString title);

}  // namespace sonavel
