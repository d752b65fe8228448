// The entry point of every test program that needs Qt: no display, and settings of its own.

#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/Look.h"

namespace {

// The offscreen platform remarks on every window that it does not support this or that.
void DropPlatformRemarks(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    if (!text.startsWith("This plugin does not support")) std::cerr << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropPlatformRemarks);

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    sonavel::ApplyLook();
    return RUN_ALL_TESTS();
}
