/*
 * Builds the menu bar and sends the chosen commands to the main frame. The fixed actions are made
 * once, kept by command id and placed in the menus from there. File and Window are refilled
 * whenever they are about to show, so they match the recent files and open windows of that moment.
 * The entries for open windows are the exception to the routing: they call Activate directly.
 */
#include "app/Menus.h"

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>

#include "app/MainFrm.h"
#include "platform/Settings.h"

namespace sonavel {
namespace {

QString Numbered(int number, QString text) {
    // Ampersands in the text are doubled so that Qt shows them instead of underlining a letter: 3
    // and "R&B" give "&3 R&&B".
    return QString("&%1 ").arg(number) + text.replace('&', "&&");
}

}  // namespace

Menus::Menus(CMainFrame& frame)
    : m_frame(frame),
      m_file(new QMenu("&File", &frame)),
      m_edit(new QMenu("&Edit", &frame)),
      m_window(new QMenu("&Window", &frame)),
      m_help(new QMenu("&Help", &frame)) {
    // Comes first, because Append looks actions up with at(), which throws for an id that has not
    // been added.
    AddCommands();
    Append(*m_edit, {ID_EDIT_UNDO});
    m_edit->addSeparator();
    Append(*m_edit, {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE});
    Append(*m_help, {ID_APP_ABOUT});

    QObject::connect(m_file, &QMenu::aboutToShow, [this] { FillFileMenu(); });
    QObject::connect(m_window, &QMenu::aboutToShow, [this] { FillWindowMenu(); });
    QObject::connect(m_edit, &QMenu::aboutToShow, [this] { EnableEditCommands(true); });
    // A disabled action would also lose its accelerator.
    QObject::connect(m_edit, &QMenu::aboutToHide, [this] { EnableEditCommands(false); });
}

void Menus::AddCommands() {
    AddCommand(ID_START_PAGE_MENU, "");
    AddCommand(ID_FILE_NEW, "&New", {Qt::CTRL | Qt::Key_N});
    AddCommand(ID_FILE_OPEN, "&Open...", {Qt::CTRL | Qt::Key_O});
    AddCommand(ID_FILE_CLOSE, "&Close");
    AddCommand(ID_FILE_SAVE, "&Save", {Qt::CTRL | Qt::Key_S});
    AddCommand(ID_FILE_SAVE_AS, "Save &As...");
    AddCommand(ID_APP_EXIT, "E&xit");
    AddCommand(ID_EDIT_UNDO, "&Undo", {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace});
    AddCommand(ID_EDIT_CUT, "Cu&t", {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete});
    AddCommand(ID_EDIT_COPY, "&Copy", {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert});
    AddCommand(ID_EDIT_PASTE, "&Paste", {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert});
    AddCommand(ID_WINDOW_NEW, "&New Window");
    AddCommand(ID_WINDOW_CASCADE, "&Cascade");
    AddCommand(ID_WINDOW_TILE, "&Tile");
    AddCommand(ID_WINDOW_ARRANGE, "&Arrange Icons");
    // These two have no text because they are in no menu; they exist for their keys.
    AddCommand(ID_NEXT_PANE, "", {Qt::Key_F6});
    AddCommand(ID_PREV_PANE, "", {Qt::SHIFT | Qt::Key_F6});
    AddCommand(ID_APP_ABOUT, "&About Sonavel...");
}

// The owner decides how long the action lives: those of the frame stay, those of the File menu go
// when it is refilled.
QAction* Menus::NewAction(int command, const QString& text, QObject* owner) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::number(command));
    QObject::connect(action, &QAction::triggered, [this, command] { m_frame.Receive({WM_COMMAND, command}); });
    return action;
}

void Menus::AddCommand(CommandId command, const char* text, const QList<QKeySequence>& keys) {
    QAction* action = NewAction(command, text, &m_frame);
    action->setShortcuts(keys);
    // On the frame itself too, so that the keys work whichever menu is shown.
    m_frame.addAction(action);
    m_actions[command] = action;
}

void Menus::Append(QMenu& menu, std::initializer_list<CommandId> commands) {
    for (const CommandId command : commands) menu.addAction(m_actions.at(command));
}

void Menus::Show(MenuId menu) {
    // m_shown is empty before the first call, so that one does build the bar. Later calls for the
    // same menu leave it alone.
    if (std::exchange(m_shown, menu) == menu) return;
    QMenuBar& bar = *m_frame.menuBar();
    // Only takes the menus off the bar. They belong to the frame and can be added again.
    bar.clear();
    if (menu == MenuId::StartPage) {
        bar.addAction(m_actions.at(ID_START_PAGE_MENU));
        return;
    }
    bar.addMenu(m_file);
    if (menu == MenuId::Document) {
        bar.addMenu(m_edit);
        bar.addMenu(m_window);
    }
    bar.addMenu(m_help);
}

void Menus::FillFileMenu() {
    // Deletes the recent file actions, which this menu owns, but merely removes the shared ones,
    // which the frame owns.
    m_file->clear();
    Append(*m_file, {ID_FILE_NEW, ID_FILE_OPEN});
    if (m_shown == MenuId::Document) Append(*m_file, {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS});
    m_file->addSeparator();

    const QStringList recent = GetRecentFiles();
    // The id carries the index, which OnFileCommand subtracts out again, so the list must not
    // outgrow the range up to ID_FILE_MRU_LAST.
    for (int i = 0; i < recent.size(); ++i) {
        m_file->addAction(
            NewAction(ID_FILE_MRU_FIRST + i, Numbered(i + 1, QDir::toNativeSeparators(recent[i])), m_file));
    }
    if (recent.empty()) {
        // Borrows the first recent file's id, but is disabled and so cannot send it.
        QAction* placeholder = NewAction(ID_FILE_MRU_FIRST, "Recent File", m_file);
        placeholder->setEnabled(false);
        m_file->addAction(placeholder);
    }
    m_file->addSeparator();
    Append(*m_file, {ID_APP_EXIT});
}

void Menus::FillWindowMenu() {
    m_window->clear();
    Append(*m_window, {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE, ID_WINDOW_ARRANGE});
    m_window->addSeparator();
    for (int number = 1; CChildFrame * child : m_frame.GetFrames()) {
        QAction* action = m_window->addAction(Numbered(number++, child->GetTitle()));
        action->setCheckable(true);
        action->setChecked(child == m_frame.GetActiveFrame());
        // With the child as context, the connection ends when the window is deleted, even if the
        // menu still lists it.
        QObject::connect(action, &QAction::triggered, child, [this, child] { m_frame.Activate(child->GetView()); });
    }
}

// With true, Undo needs something to undo, Cut and Copy a selection, and Paste just a field. With
// false all four are enabled regardless, and OnEditCommand ignores a key that finds no field.
void Menus::EnableEditCommands(bool forFocusedField) {
    const QLineEdit* field = m_frame.GetFocusedField();
    const bool selected = field && field->hasSelectedText();
    m_actions.at(ID_EDIT_UNDO)->setEnabled(!forFocusedField || (field && field->isUndoAvailable()));
    m_actions.at(ID_EDIT_CUT)->setEnabled(!forFocusedField || selected);
    m_actions.at(ID_EDIT_COPY)->setEnabled(!forFocusedField || selected);
    m_actions.at(ID_EDIT_PASTE)->setEnabled(!forFocusedField || field);
}

}  // namespace sonavel
