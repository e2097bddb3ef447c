// A user who meets another station's work in the store, the settings, a grid layout, a record or a file that is being
// removed sees that he waits: the busy cursor at once and, after a second, what he waits for, with the wait window
// painted meanwhile.

#include "app/sample/schema.h"
#include "library/grid/saved_layouts.h"
#include "platform/base/waiting.h"
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/memory_file.h"
#include "platform/table/table_files.h"
#include "sestavy/store/definition_store.h"
#include "sestavy/store/tables.h"
#include "support/processes.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <atomic>

namespace {

using support::TinyRoot;
using namespace std::chrono_literals;

/// What the user was shown, when, in milliseconds since the wait was asked for, and after how many paints.
class Screen : public platform::WaitScreen, public support::ScriptedMessenger {
public:
    Screen() { clock_.start(); }

    void showBusy(bool busy) override { tell(busy ? "busy" : "idle"); }
    void keepPainted() override { ++paints; }
    void notice(const QString& text) override {
        tell(text);
        noticed = true;
    }
    void clearNotice() override { tell("cleared"); }

    struct Event {
        QString what;
        qint64 at = 0;
        int paints = 0;
    };
    std::vector<Event> events; ///< Read once the wait is over.
    std::atomic<int> paints = 0;
    std::atomic<bool> noticed = false;

private:
    void tell(const QString& what) { events.push_back({what, clock_.elapsed(), paints}); }

    QElapsedTimer clock_;
};

/// How many times the notice is painted again before the other station lets go.
constexpr int paintsWithNotice = 3;

struct Wait {
    const char* name;
    const char* words;
    /// Holds it at another station, until the station is killed.
    std::function<void(TinyRoot&)> hold;
    /// Meets it. True when it got what it waited for.
    std::function<bool(TinyRoot&)> meet;
};

void PrintTo(const Wait& row, std::ostream* out) {
    *out << row.name;
}

const QString gridName = "FRMHARD.PGF.PAGE1.GRD1";

void holdTable(TinyRoot& root, const QString& name) {
    table::DataSession session;
    const table::Lock held = session.open(root.context.globals.inData(name)).lockTable();
    root.folder.write("HOLDING", "");
    QThread::sleep(60);
}

const Wait waits[]{
    {"Store", sestavy::storeWaitText,
     [](TinyRoot& root) {
         const auto held = files::claimAsKeeper(sestavy::storeLock(root.context.globals.prg), 0ms, "");
         root.folder.write("HOLDING", "");
         QThread::sleep(60);
     },
     [](TinyRoot& root) { return sestavy::DefinitionStore(sestavy::storeFolder(root.context.globals.prg)).enter(); }},
    {"Settings", platform::waits::settings,
     [](TinyRoot& root) {
         files::changeVariables(root.context.globals.cSouMem, [&](files::Variables&) {
             root.folder.write("HOLDING", "");
             QThread::sleep(60);
         });
     },
     [](TinyRoot& root) {
         files::saveVariables(root.context.globals.cSouMem, {{"I_FIRMA", "Jiná"}});
         return true;
     }},
    {"GridLayout", "Moment, rozvržení tabulky právě ukládá jiný uživatel ...",
     [](TinyRoot& root) { holdTable(root, "SAVEGRID"); },
     [](TinyRoot& root) {
         library::SavedLayouts(root.context, gridName).save({.recordSource = "HARDWARE", .sortTag = "X"});
         return true;
     }},
    {"Record", platform::waits::record, [](TinyRoot& root) { holdTable(root, "HARDWARE"); },
     [](TinyRoot& root) {
         table::DataSession session({.lockRetry = 30s});
         table::Cursor& rows = session.open(root.context.globals.inData("HARDWARE"));
         return rows.first() && rows.lockRow();
     }},
    {"Gate", platform::waits::folder,
     [](TinyRoot& root) {
         // Paused under the gate of the file, which it is removing.
         const files::ChangeHook hook([&](const QString& changed) {
             if (changed == root.folder.path("GATE")) {
                 root.folder.write("HOLDING", "");
                 QThread::sleep(60);
             }
         });
         files::removeFile(root.folder.path("GATE"));
     },
     [](TinyRoot& root) {
         const files::File opened(root.folder.path("GATE"), files::Access::Read, files::Claim::Shared);
         return true;
     }},
};

class ShownWait : public testing::TestWithParam<Wait> {};

TEST_P(ShownWait, ShowsTheBusyCursorAtOnceAndWhatIsWaitedForAfterASecond) {
    TinyRoot root;
    const host::Globals& globals = root.context.globals;
    table::createTable(globals.inData("SAVEGRID"), sample::definitionOf("SAVEGRID", globals.variant));
    sample::createContainer(globals.Path, globals.variant, {"HARDWARE", "SETUP", "SAVEGRID"});
    files::saveVariables(globals.cSouMem, {{"I_FIRMA", "Ukázková organizace"}});
    root.folder.write("GATE", "");
    root.data.u_ZavriFile();
    support::ChildProcess station([&] {
        GetParam().hold(root);
        return 0;
    });
    ASSERT_TRUE(support::waitUntil([&] { return QFileInfo::exists(root.folder.path("HOLDING")); }, &station));

    Screen screen;
    platform::ShownWaits shown(screen, screen);
    const platform::WatchedWaits watched(shown);
    // The station lets go once the user has been told what he waits for, and the windows have been painted since.
    std::atomic<int> paintsAtNotice = -1;
    std::thread letGo([&] {
        std::ignore = support::waitUntil([&] {
            if (paintsAtNotice < 0 && screen.noticed) {
                paintsAtNotice = screen.paints.load();
            }
            return paintsAtNotice >= 0 && screen.paints >= paintsAtNotice + paintsWithNotice;
        });
        station.kill();
    });
    const bool got = GetParam().meet(root);
    letGo.join();

    EXPECT_TRUE(got);
    ASSERT_EQ(screen.events.size(), 4U);
    EXPECT_EQ(screen.events[0].what, "busy");
    EXPECT_EQ(screen.events[0].paints, 0);
    EXPECT_EQ(screen.events[1].what, GetParam().words);
    EXPECT_GE(screen.events[1].at, 1000);
    // Granted only once the station let go, and painted all along meanwhile.
    EXPECT_EQ(screen.events[2].what, "idle");
    EXPECT_GE(screen.events[2].paints, screen.events[1].paints + paintsWithNotice);
    EXPECT_EQ(screen.events[3].what, "cleared");
}

INSTANTIATE_TEST_SUITE_P(, ShownWait, testing::ValuesIn(waits), [](const auto& info) { return info.param.name; });

TEST(ShownWaits, AWaitThatIsGrantedAtOnceShowsNothing) {
    Screen screen;
    platform::ShownWaits shown(screen, screen);
    const platform::WatchedWaits watched(shown);
    int tries = 0;
    EXPECT_TRUE(platform::waitFor("", 5s, [&] { return ++tries == 1; }));
    // A wait within a wait, and one that is not to wait at all, are no waits of their own.
    EXPECT_FALSE(platform::waitFor("", 0ms, [] { return false; }));
    EXPECT_TRUE(platform::waitFor("outer", 5s, [&] {
        return ++tries > 3 && platform::waitFor("inner", 5s, [] {
            static int inner = 0;
            return ++inner > 2;
        });
    }));
    ASSERT_EQ(screen.events.size(), 2U);
    EXPECT_EQ(screen.events[0].what, "busy");
    EXPECT_EQ(screen.events[1].what, "idle");
}

} // namespace
