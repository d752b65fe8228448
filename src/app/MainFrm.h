// The program's one main window. It holds the child windows and carries out every command of Commands.h.
#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <vector>

#include "app/ChildFrm.h"

namespace sonavel {

class CMainFrame : public Receiving<QMainWindow> {
public:
    CMainFrame();
    ~CMainFrame() override;

    /// The new window is maximised and active. Without a document it gets a new one.
    CChildFrame& OpenWindow(ViewClass viewClass, MenuId menu = MenuId::Document,
                            const std::shared_ptr<COrva48Doc>& document = {});
    /// The open windows, oldest first.
    std::vector<CChildFrame*> GetFrames() const;
    CChildFrame* GetActiveFrame() const;
    /// The field that the Edit commands work on, if any.
    QLineEdit* GetFocusedField() const;

    void Activate(const CFormView& view);
    /// Names the document's windows, and the main window with them.
    void SetCaption(const COrva48Doc& document, const QString& caption);
    /// For whenever a window has come or gone.
    void NumberFrames();

    void Receive(const Message& message) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool OnWindowCommand(int command);
    bool OnFileCommand(int command);
    void OnEditCommand(int command);

    void ReplaceWindow(ViewClass viewClass);
    void CloseDocument();
    void OpenDocument(const QString& path);
    void SaveDocument(bool askForPath);
    void OnNewWindow();
    void ActivateNeighbour(int step);
    void ArrangeIcons();

    CChildFrame* FrameOf(const CFormView& view) const;
    void OnFrameActivated();
    void ShowCaption(const QString& caption);

    QMdiArea* m_area;
    Menus m_menus{*this};
    QString m_title;
};

}  // namespace sonavel
