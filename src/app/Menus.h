// The main frame's menus and accelerators. They do nothing themselves but send it WM_COMMAND.
#pragma once

#include <QMenu>
#include <map>
#include <optional>

#include "app/Commands.h"

namespace sonavel {

class CMainFrame;

// The set of menus on the bar. Each child frame names its own, and NoDocument applies while no
// window is open.
enum class MenuId { NoDocument = 128, Document = 129, StartPage = 132 };

class Menus {
public:
    explicit Menus(CMainFrame& frame);

    void Show(MenuId menu);

private:
    QAction* NewAction(int command, const QString& text, QObject* owner);
    void AddCommand(CommandId command, const char* text, const QList<QKeySequence>& keys = {});
    void AddCommands();
    void Append(QMenu& menu, std::initializer_list<CommandId> commands);

    void FillFileMenu();
    void FillWindowMenu();
    void EnableEditCommands(bool forFocusedField);

    CMainFrame& m_frame;
    // Empty until the first Show. FillFileMenu reads it to decide whether to offer Close and Save.
    std::optional<MenuId> m_shown;
    // The frame owns these. The recent file actions are not among them.
    std::map<CommandId, QAction*> m_actions;
    QMenu* m_file = nullptr;
    QMenu* m_edit = nullptr;
    QMenu* m_window = nullptr;
    QMenu* m_help = nullptr;
};

}  // namespace sonavel
