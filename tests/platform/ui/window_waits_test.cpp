// A user who waits for another station sees the busy cursor and, after a second, the wait window, painted all along.
// Nothing else of the program's own runs in the middle of the work that waits: what comes meanwhile runs after it.

#include "platform/base/waiting.h"
#include "platform/ui/main_window.h"
#include "platform/ui/window_messenger.h"
#include "support/testing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

/// Counts the paints of a widget that it watches.
class Paints : public QObject {
public:
    explicit Paints(QWidget& watched) { watched.installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

/// What comes to the window while the work waits, as the grid's saving of its layout after a moment, the error box
/// that its model shows by a queued call, and a close of the main window.
struct Coming {
    const char* name;
    std::function<void(ui::MainWindow& window, std::function<void()> runs)> start;
};

const Coming comings[] = {
    {"a timer", [](ui::MainWindow& window, auto runs) { QTimer::singleShot(1, &window, runs); }},
    {"a queued call",
     [](ui::MainWindow& window, auto runs) { QMetaObject::invokeMethod(&window, runs, Qt::QueuedConnection); }},
    {"a close",
     [](ui::MainWindow& window, auto runs) {
         window.onCloseBox = runs;
         QCoreApplication::postEvent(&window, new QCloseEvent);
     }},
};

TEST(WindowWaits, NothingElseRunsInsideAWaitWhileTheCursorAndTheNoticeArePainted) {
    platform::ErrorHandling errors;
    ui::MainWindow window{errors};
    ui::WindowMessenger messenger;
    messenger.setWindow(window);
    window.resize(800, 600);
    auto* rows = new QWidget(window.centralWidget());
    rows->setGeometry(0, 0, 600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& notice = *window.findChild<QLabel*>("notice");
    const Paints noticePaints(notice);
    const Paints rowPaints(*rows);
    QApplication::processEvents();

    QStringList ran;
    for (const Coming& coming : comings) {
        coming.start(window, [&ran, name = coming.name] { ran << name; });
    }
    // As a grid whose rows have changed: painted, it reads and moves its table.
    rows->update();
    const int rowPaintsBefore = rowPaints.count;
    int tries = 0;
    bool busy = true;
    // The wait ends once the notice has been painted again and again after it came.
    int paintsAtNotice = -1;
    const bool granted = platform::waitFor("Moment, čekám ...", 60s, [&] {
        // Shown from the first try that is refused on.
        const QCursor* cursor = QApplication::overrideCursor();
        busy = busy && (++tries == 1 || (cursor && cursor->shape() == Qt::WaitCursor));
        if (paintsAtNotice < 0 && notice.isVisible()) {
            paintsAtNotice = noticePaints.count;
        }
        return paintsAtNotice >= 0 && noticePaints.count >= paintsAtNotice + 3;
    });
    EXPECT_TRUE(granted);
    EXPECT_EQ(notice.text(), "Moment, čekám ...");
    EXPECT_TRUE(busy);
    EXPECT_THAT(ran, testing::ElementsAre());
    EXPECT_EQ(rowPaints.count, rowPaintsBefore);

    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 3 && rowPaints.count > rowPaintsBefore; }, 30'000));
    EXPECT_THAT(ran, testing::UnorderedElementsAre("a timer", "a queued call", "a close"));
}

// The data are closed after the main window, and their closing may wait for another station.
TEST(WindowWaits, AWaitOnceTheMainWindowHasGoneTouchesNothingOfIt) {
    ui::WindowMessenger messenger;
    {
        platform::ErrorHandling errors;
        ui::MainWindow window{errors};
        messenger.setWindow(window);
        window.show();
    }
    // Past the second after which the wait window would tell of it.
    const auto until = std::chrono::steady_clock::now() + platform::ShownWaits::silence + 100ms;
    EXPECT_TRUE(platform::waitFor("Moment, čekám ...", 60s, [&] { return std::chrono::steady_clock::now() >= until; }));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
