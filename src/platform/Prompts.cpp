#include "platform/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>

#include "platform/Service.h"

namespace sonavel {
namespace {

// Not the active window: an editor or the transfer box may go away while the prompt is still open.
QWidget* MainWindow() {
    // Before a main window is visible the result is null, and the prompt then has no parent.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    }
    return nullptr;
}

int RunBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, buttons, MainWindow());
    // A file name with markup characters in it is shown as it is.
    box.setTextFormat(Qt::PlainText);
    // Enter thus declines to overwrite. A box that has only an OK button ignores this call.
    box.setDefaultButton(QMessageBox::No);
    return box.exec();
}

}  // namespace

void Prompts::ShowMessage(const QString& text, MessageIcon icon) {
    RunBox(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning, text, QMessageBox::Ok);
}

bool Prompts::ConfirmOverwrite(const QString& path) {
    const QString question = QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?";
    return RunBox(QMessageBox::Warning, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString Prompts::ChooseFile(FileUse use, const QString& pattern) {
    const bool saving = use == FileUse::Save;
    QFileDialog dialog(MainWindow(), saving ? "Save As" : "Open", QDir::currentPath());
    dialog.setNameFilters({"Sonavel files (" + pattern + ")", "All files (*)"});
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return {};

    QString path = dialog.selectedFiles().value(0);
    // The process's current folder is what carries the starting place over to the next dialog.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

bool Prompts::SetUpPrinter(QPrinter& printer) {
    return QPrintDialog(&printer, MainWindow()).exec() == QDialog::Accepted;
}

void ShowMessage(const QString& text, MessageIcon icon) {
    Service<Prompts>::Get().ShowMessage(text, icon);
}

}  // namespace sonavel
