#include "app/program.h"
#include "app/sample/command_line.h"
#include "platform/ui/window_messenger.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv + 1, argv + argc)) {
        arguments << QString::fromLocal8Bit(argument);
    }
    const sample::CommandLine commandLine = sample::parseCommandLine(arguments);
    if (const auto exitCode = sample::runWithoutDisplay(commandLine, std::cout, std::cerr)) {
        return *exitCode;
    }

    // Without a display Qt aborts with a page of advice on its plugins. A platform named outright is Qt's to find.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::cerr << "delmaro: Program potřebuje grafické prostředí, ale není nastaveno DISPLAY ani WAYLAND_DISPLAY.\n";
        return EXIT_FAILURE;
    }
    const QApplication application(argc, argv);
    ui::WindowMessenger messenger;
    host::Context context(messenger);
    try {
        sample::openRoot(commandLine, context.globals);
    } catch (const platform::Error& error) {
        std::cerr << "delmaro: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    QApplication::setApplicationName(context.globals.cPrgNaz);

    app::Program program(context);
    messenger.setWindow(program.desktop().window);
    return program.run();
}
