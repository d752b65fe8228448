// Qt with an empty main window of Sonavel's size. Bare, it shows what Qt alone costs. The floor for start-up time and
// memory also loads the Qt modules that Sonavel uses, and shows one menu title, which loads a font.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
#ifdef WITH_MENU_BAR
    window.menuBar()->addMenu("File");
#endif
    window.move(0, 0);
    window.resize(1050, 735);
    window.show();
    return QApplication::exec();
}
