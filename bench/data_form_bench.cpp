// A data form over a large register: opening it against building one order, and keys against a small register.

#include "app/forms/register_forms.h"
#include "app/procedures/records.h"
#include "app/sample/root.h"
#include "library/forms/data_form.h"
#include "platform/ui/window_messenger.h"
#include "support/measure.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

// Sets up a station on a sample register at two sizes and times the data form there. The costs of
// the keys on the small register are taken first; then the large one is timed for building an
// order, opening the form and the same keys. The openForm call has to precede grid, key and
// keyCosts, which work on the form that it leaves active.
constexpr int small = 300;
constexpr int large = 200'000;
constexpr int personColumn = 3;

/// As much of the program as a data form needs, on a root of its own. No table stays open between measurements.
class Station {
public:
    explicit Station(int computers) {
        sample::createRoot(root_.path(), {.computers = computers});
        sample::describeRoot(root_.path(), host::Variant::Delmaro, context_.globals);
        context_.globals.cName = "BENCH";
        // The window is built from the context, and the context from the messenger, so the
        // messenger can learn of its window only here.
        messenger_.setWindow(window_);
        desktop_.records = &records_;
    }

    double buildOrder() {
        // Each run opens the table in a new session that closes with the lambda, so no run finds
        // the table still open from the one before.
        return bench::bestOf(5, [&] {
            table::DataSession session;
            table::Cursor& computers = session.open(context_.globals.inData("HARDWARE"));
            computers.setOrder("CISLO");
            computers.first();
        });
    }

    double openForm() {
        const auto open = [&] {
            forms_.open("FrmHard");
            QApplication::processEvents();
        };
        const auto close = [&] {
            window_.closeForms();
            QApplication::processEvents();
        };
        return bench::bestOf(5, open, close);
    }

    // The cast is unchecked: call this only while a data form is the active form of the window.
    [[nodiscard]] library::mgrid& grid() const { return *static_cast<library::DataForm*>(window_.activeForm())->Grd1; }

    /// A key pressed at the top of the list, with the painting that follows. It must leave the first row or not.
    double key(int code, Qt::KeyboardModifiers modifiers, const QString& text = {}, bool moves = true) {
        const double time = bench::bestOf(
            15, [&] { press(code, modifiers, text); }, [&] { press(Qt::Key_Home, Qt::ControlModifier, {}); });
        // With `moves` false the list must still stand on row 0, as after typing a "q" that
        // matches nobody.
        bench::require((grid().currentIndex().row() > 0) == moves, "the key moved as it should");
        return time;
    }

private:
    void press(int code, Qt::KeyboardModifiers modifiers, const QString& text) {
        constexpr int longPause = 5000;
        QKeyEvent event(QEvent::KeyPress, code, modifiers, text);
        // Timestamps are in milliseconds, so presses come at 5000, 10000, 15000 and so on, the
        // Home presses included. A type-ahead that joins quick keystrokes by their timestamps thus
        // takes each letter as a new search, not as "vvv".
        event.setTimestamp(clock_ += longPause);
        QApplication::sendEvent(&grid(), &event);
        QApplication::processEvents();
    }

    QTemporaryDir root_;
    // The order of these members matters: each is built from ones above it, so moving one up could
    // hand it an object that does not exist yet.
    ui::WindowMessenger messenger_;
    host::Context context_{messenger_};
    app::SampleRecords records_{context_};
    ui::MainWindow window_{context_.errors};
    library::Desktop desktop_{context_, window_};
    app::RegisterForms forms_{desktop_, {}};
    quint64 clock_ = 0;
};

std::vector<std::pair<QString, double>> keyCosts(Station& station) {
    std::vector<std::pair<QString, double>> costs;
    station.grid().setCurrentColumn(personColumn);
    costs.emplace_back("page down", station.key(Qt::Key_PageDown, {}));
    costs.emplace_back("jump to the end", station.key(Qt::Key_End, Qt::ControlModifier));
    // This has to be measured before Trideni, which leaves the grid sorted. For the same reason a
    // second call on one station would not repeat the unsorted case.
    costs.emplace_back("type-ahead, unsorted, no match", station.key(Qt::Key_Q, {}, "q", false));
    station.grid().Trideni(personColumn);
    costs.emplace_back("type-ahead, sorted", station.key(Qt::Key_V, {}, "v"));
    return costs;
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    // The small station lives only inside this lambda, so its form and tables are gone before the
    // large one is built; just the costs are kept.
    const auto few = [] {
        Station station(small);
        station.openForm();
        return keyCosts(station);
    }();

    Station station(large);
    const double order = station.buildOrder();
    bench::print({"Open the form, 200,000 computers", station.openForm(), "building one order", order, 2});
    bench::require(station.grid().rows().rowCount() > large * 9 / 10, "all but the deleted computers are listed");
    // Both lists come from keyCosts, so they have the same keys in the same order, and `peer`
    // steps along once per line: the first line sets page down against page down.
    for (auto peer = few.begin(); const auto& [key, cost] : keyCosts(station)) {
        bench::print({"Grid of 200,000: " + key, cost, "the same with 300", (peer++)->second, 3});
    }
}
