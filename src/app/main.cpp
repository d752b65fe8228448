/*
 * Creates QApplication first, because widgets need it, then runs the event loop.
 */
#include <QApplication>

#include "app/Orva48.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    sonavel::COrva48App app;
    app.InitInstance();
    return QApplication::exec();
}
