// The browse of a report's result: opening it and moving through it, over a large result against a small one.

#include "app/sample/root.h"
#include "host/context.h"
#include "platform/sql/select.h"
#include "platform/ui/viewers.h"
#include "support/measure.h"
#include "support/scripted_messenger.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

// Builds the same joined and sorted result at two sizes and times three actions on each: opening
// the window, paging down from the top and jumping to the end. The small result is measured first,
// and its times become the yardstick printed beside those of the large one. Within a Result, open
// must come before key, because it creates the window that key sends its events to.
constexpr int small = 300;
constexpr int large = 200'000;
// The join drops computers whose ORG_CS matches no row of CIS_ORGA, so the result can hold fewer
// rows than the sample has computers. ORDER BY 4, 1 sorts by the unit's name, then by the
// computer's number.
constexpr auto statement = "SELECT HARDWARE.CISLO, HARDWARE.NAZEVPC, HARDWARE.CENA, CIS_ORGA.NAZEV "
                           "FROM HARDWARE, CIS_ORGA "
                           "WHERE EMPTY(HARDWARE.CISLO) = .F. AND HARDWARE.ORG_CS = CIS_ORGA.CISLO ORDER BY 4, 1";

/// A result of the register's computers and the browse window over it, as a report run shows them.
class Result {
public:
    explicit Result(int computers) {
        sample::createRoot(root_.path(), {.computers = computers});
        sample::describeRoot(root_.path(), host::Variant::Delmaro, context_.globals);
        result_ = &sql::select(session_, statement, "RESULT", {.folder = context_.globals.Path});
        window_.resize(1100, 720);
    }

    [[nodiscard]] int rowCount() const { return result_->rowCount(); }

    double open() {
        return bench::bestOf(
            5,
            [&] {
                // The old window goes before the cursor moves, and the cursor returns to its first
                // row so that every opening starts from the same place.
                browse_.reset();
                result_->first();
                browse_ = std::make_unique<ui::Browse>(
                    window_, "VX_BROW", "Výsledek", *result_,
                    std::vector<ui::ModelColumn>{
                        {"CISLO", "Číslo"}, {"NAZEVPC", "Název"}, {"CENA", "Cena"}, {"NAZEV", "Útvar"}});
                browse_->showModeless();
                // Showing a window only queues its painting; without this the measured time would
                // end before anything was drawn.
                QApplication::processEvents();
            },
            [&] {
                browse_.reset();
                QApplication::processEvents();
            });
    }

    /// A key pressed at the top of the result, with the painting that follows. It must leave the first row.
    double key(int code, Qt::KeyboardModifiers modifiers) {
        // Ctrl+Home puts the view back at the top between presses, so the key does the same work
        // each time. The check below reads the row that the last press left.
        const double time = bench::bestOf(
            15, [&] { press(code, modifiers); }, [&] { press(Qt::Key_Home, Qt::ControlModifier); });
        bench::require(browse_->view().currentIndex().row() > 0, "the key moved");
        return time;
    }

private:
    void press(int code, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(&browse_->view(), &event);
        QApplication::processEvents();
    }

    // Members are destroyed from the bottom up: the browse goes before its window and the session
    // with its cursor, and the folder is removed last.
    QTemporaryDir root_;
    support::ScriptedMessenger messenger_;
    host::Context context_{messenger_};
    table::DataSession session_;
    table::Cursor* result_ = nullptr;
    ui::MainWindow window_{context_.errors};
    std::unique_ptr<ui::Browse> browse_;
};

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    Result few(small);
    const double openFew = few.open();
    const double pageFew = few.key(Qt::Key_PageDown, {});
    const double endFew = few.key(Qt::Key_End, Qt::ControlModifier);

    Result many(large);
    // For 200,000 computers this asks for more than 180,000 rows, so a result that lost many rows
    // cannot pass as a fast one.
    bench::require(many.rowCount() > large * 9 / 10, "the result holds the computers");
    bench::print({"Browse a result of 200,000 rows: open", many.open(), "the same of 300", openFew, 3});
    bench::print({"Browse of 200,000: page down", many.key(Qt::Key_PageDown, {}), "the same of 300", pageFew, 3});
    bench::print({"Browse of 200,000: jump to the end", many.key(Qt::Key_End, Qt::ControlModifier), "the same of 300",
                  endFew, 3});
}
