// How long the user waits for the list of a field's stored values.

#include "app/sample/root.h"
#include "forms/conditions/wizard/value_picker.h"
#include "platform/sql/select.h"
#include "support/measure.h"
#include "support/scripted_messenger.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int computers = 200'000;
constexpr int runs = 9;

// Compares the opened picker with a SELECT of the same values. The name is used twice, qualified
// with its table for the picker and bare in the statement.
void measure(ui::MainWindow& window, const host::Context& context, const QString& name, const QString& values) {
    const sestavy::DictionaryField field{.name = "HARDWARE." + name, .type = sestavy::FieldKind::Text};
    int listed = 0;
    const double opened = bench::bestOf(runs, [&] {
        // A new picker for each run, so no list is carried over from the one before. Its
        // destruction falls within the time as well.
        forms::ValuePicker picker(window, context, field);
        picker.showModeless();
        // Lets the window handle its pending events, so the time runs until they are done and not
        // just until the window is requested.
        QApplication::processEvents();
        listed = picker.findChild<ui::CursorView*>()->rows().rowCount();
    });
    int selected = 0;
    const double bare = bench::bestOf(runs, [&] {
        table::DataSession session;
        // Leaves out empty values, as the picker's list must have exactly as many rows as this
        // result.
        const QString statement =
            "SELECT DISTINCT " + name + " FROM HARDWARE WHERE .NOT. EMPTY(" + name + ") ORDER BY 1";
        selected = sql::select(session, statement, "RESULT", {context.globals.Path}).rowCount();
    });
    // Equal counts alone would also hold for two empty lists, so at least one value is required.
    bench::require(listed > 0 && listed == selected, "the picker lists every value");
    bench::print({"Value picker over 200,000 computers, " + values, opened, "the bare SELECT DISTINCT", bare});
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const QTemporaryDir root;
    support::ScriptedMessenger messenger;
    host::Context context(messenger);
    sample::createRoot(root.path(), {.computers = computers});
    sample::describeRoot(root.path(), host::Variant::Delmaro, context.globals);
    ui::MainWindow window(context.errors);

    // The two extremes: a list about as long as the register, and a short one for which the
    // reading of the rows outweighs the list.
    measure(window, context, "CISLO", "all differ");
    measure(window, context, "ZNACKA", "few values");
}
