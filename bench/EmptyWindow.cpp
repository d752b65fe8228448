// The floor for start-up time and memory: Qt with an empty main window of Sonavel's size.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.move(0, 0);
    window.resize(1050, 735);
    window.show();
    return QApplication::exec();
}
