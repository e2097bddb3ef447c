// The start must not grow with the register: it opens tables, and reads none of them through.

#include "app/program.h"
#include "app/sample/configuration_tables.h"
#include "app/sample/root.h"
#include "platform/ui/window_messenger.h"
#include "support/measure.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// The sample is created once, outside the timed work, and the starts share it. The shortest one
// therefore most likely finds the files already in the system's cache, which is the warm start
// that main reports.
double startWith(int computers) {
    const QTemporaryDir root;
    sample::createRoot(root.path(), {.computers = computers});
    return bench::bestOf(7, [&] {
        // Built anew in each run, so the time covers the construction and the destruction of the
        // whole program, not just start().
        ui::WindowMessenger messenger;
        host::Context context(messenger);
        sample::describeRoot(root.path(), host::Variant::Delmaro, context.globals);
        context.globals.cName = sample::administrator;
        app::Program program(context);
        messenger.setWindow(program.desktop().window);
        bench::require(program.start() && context.data.find("HARDWARE") != nullptr, "the data are open");
        // Handles the events that the start has queued, so their cost is part of the time.
        QApplication::processEvents();
    });
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const double small = startWith(300);
    bench::print({"Warm start, 200,000 computers", startWith(200'000), "the same with 300", small, 1.5});
}
