#include <QApplication>
#include <gmock/gmock.h>

namespace {

QtMessageHandler usualHandler = nullptr;

/// Leaves out what the screenless platform says about its own limits.
void reportMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR")) {
        usualHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Tests never draw on the developer's own screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    usualHandler = qInstallMessageHandler(reportMessage);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
