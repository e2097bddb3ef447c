// Eight users come and go in the definition store without a pause between them, while a keeper asks for the store
// whole, ten times over for each kind of keeping. Users who come and go must not keep it out between them. A keeper
// waits in the same way for a user who puts right what a keeper broke off, and only another keeper keeps it out at
// once.

#include "maint/maintenance/store_maintenance.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_image.h"
#include "maint/store/store_reindex.h"
#include "maint/store/store_swap.h"
#include "maint/upgrade/store_upgrade.h"
#include "platform/base/waiting.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "sestavy/menu/delivery.h"
#include "sestavy/store/definition_store.h"
#include "sestavy/store/tables.h"
#include "support/processes.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <future>
#include <iostream>
#include <random>
#include <ranges>
#include <thread>

namespace {

using support::TinyRoot;

/// A user's generator session after another: in for a few milliseconds, out for fewer. The user's file "in<seed>"
/// tells that the user has been in.
[[noreturn]] void comeAndGo(const QString& root, unsigned seed) {
    std::mt19937 dice(seed);
    for (;;) {
        sestavy::DefinitionStore store(sestavy::storeFolder(root));
        if (store.enter()) {
            std::ignore = store.queries("HW");
            QFile(QString("%1/in%2").arg(root).arg(seed)).open(QIODevice::WriteOnly);
            QThread::msleep(5 + dice() % 20);
        }
        QThread::usleep(dice() % 2000);
    }
}

struct Keeping {
    const char* name;
    std::function<void(TinyRoot&)> prepare;
    std::function<bool(TinyRoot&)> keep;
};

void PrintTo(const Keeping& row, std::ostream* out) {
    *out << row.name;
}

const Keeping keepings[]{
    {"Reindex", [](TinyRoot&) {}, [](TinyRoot& root) { return maint::reindexStore(root.context); }},
    {"Upgrade", [](TinyRoot&) {},
     [](TinyRoot& root) {
         root.context.settings.set("i_verze", "8.03f");
         return maint::upgradeStore(root.context);
     }},
    {"StoreArchive", [](TinyRoot&) {}, [](TinyRoot& root) { return maint::archiveStore(root.context, root.archive); }},
    {"StoreRestore", [](TinyRoot& root) { ASSERT_TRUE(maint::archiveStore(root.context, root.archive)); },
     [](TinyRoot& root) { return maint::restoreStore(root.context, root.archive); }},
};

class KeeperTurn : public testing::TestWithParam<Keeping> {};

TEST_P(KeeperTurn, AKeeperGetsInWithinTheUsersBoundWhileEightUsersComeAndGo) {
    TinyRoot root;
    GetParam().prepare(root);
    // Nothing of the root is open when the users are forked, so that they share no lock with the keeper.
    root.data.u_ZavriFile();
    std::vector<std::unique_ptr<support::ChildProcess>> users;
    for (unsigned user = 1; user <= 8; ++user) {
        users.push_back(
            std::make_unique<support::ChildProcess>([&, user]() -> int { comeAndGo(root.folder.path(), user); }));
    }
    ASSERT_TRUE(support::waitUntil([&] {
        return std::ranges::all_of(std::views::iota(1, 9), [&](int user) {
            return QFile::exists(root.folder.path(QString("in%1").arg(user)));
        });
    })) << "the users never came in";
    int inTime = 0;
    qint64 longest = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        root.messenger.messages.clear();
        QElapsedTimer took;
        took.start();
        const bool kept = GetParam().keep(root);
        longest = std::max(longest, took.elapsed());
        inTime += kept ? 1 : 0;
        EXPECT_EQ(kept, !root.wasTold(sestavy::storeBusyText)) << root.messenger.texts().join('\n').toStdString();
    }
    std::cout << GetParam().name << ": " << inTime << " of 10 in, the longest try " << longest << " ms\n";
    EXPECT_GE(inTime, 9);
}

/// Tells once that the thread's first wait began, or that it never waited, and what it waited for.
class FirstWait : public platform::WaitWatcher {
public:
    void begins(const QString& reason) override {
        reason_ = reason;
        tell();
    }
    void goesOn(std::chrono::milliseconds) override {}
    void ends() override {}
    void tell() {
        if (!told_.exchange(true)) {
            began_.set_value();
        }
    }
    std::future<void> began() { return began_.get_future(); }
    [[nodiscard]] QString reason() const { return reason_; }

private:
    std::atomic<bool> told_ = false;
    std::promise<void> began_;
    QString reason_;
};

/// A keeper at a station of its own, in a thread of its own, so that a test can make it ask at a chosen moment.
class KeeperElsewhere {
public:
    KeeperElsewhere(const QString& root, std::function<bool(TinyRoot&)> keep)
        : station_(root), thread_([this, keep = std::move(keep)] {
              const platform::WatchedWaits watched(wait_);
              kept_ = keep(station_);
              wait_.tell();
          }) {}
    ~KeeperElsewhere() { join(); }

    /// Until the keeper waits, or has ended without a wait.
    void untilItWaitsOrEnds() { began_.wait(); }
    void join() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    [[nodiscard]] bool kept() const { return kept_; }
    [[nodiscard]] bool waited() const { return !wait_.reason().isEmpty(); }
    [[nodiscard]] QString reason() const { return wait_.reason(); }
    [[nodiscard]] QString told() const { return station_.messenger.texts().join('\n'); }

private:
    TinyRoot station_;
    FirstWait wait_;
    std::future<void> began_ = wait_.began();
    std::atomic<bool> kept_ = false;
    std::thread thread_;
};

TEST_P(KeeperTurn, AKeeperWaitsForAUsersRecoveryWhileAnotherKeeperIsRefusedAtOnce) {
    TinyRoot root;
    GetParam().prepare(root);
    root.data.u_ZavriFile();
    // A change of the whole store broke off with its safety copy whole, which the next user who comes puts back.
    library::SafetyCopy broken = maint::backupOf(root.context, maint::StoreScope::Everything);
    ASSERT_TRUE(broken.take(maint::storeMasks(root.context.globals)));

    std::optional<KeeperElsewhere> keeper;
    std::optional<KeeperElsewhere> second;
    // The recovering user puts the first file of the store back: the keeper asks then, and while it waits another.
    const files::ChangeHook hook([&](const QString& path) {
        if (keeper || !path.contains("/GEN_SEST/")) {
            return;
        }
        keeper.emplace(root.folder.path(), GetParam().keep);
        keeper->untilItWaitsOrEnds();
        second.emplace(root.folder.path(), [](TinyRoot& other) { return maint::reindexStore(other.context); });
        second->join();
    });
    EXPECT_TRUE(maint::recoverStore(root.context)) << root.messenger.texts().join('\n').toStdString();
    ASSERT_TRUE(keeper) << "nothing was put back";
    keeper->join();

    EXPECT_TRUE(keeper->kept()) << keeper->told().toStdString();
    EXPECT_EQ(keeper->reason(), sestavy::storeWaitText);
    EXPECT_FALSE(keeper->told().contains(sestavy::storeBusyText));
    EXPECT_FALSE(second->kept());
    EXPECT_FALSE(second->waited()) << "waited for " << second->reason().toStdString();
    EXPECT_TRUE(second->told().contains(sestavy::storeBusyText)) << second->told().toStdString();
    EXPECT_FALSE(sestavy::isStoreChangeUnfinished(sestavy::storeFolder(root.folder.path())));
}

INSTANTIATE_TEST_SUITE_P(, KeeperTurn, testing::ValuesIn(keepings), [](const auto& info) { return info.param.name; });

TEST(DeliveryTakeOver, WaitsForAUserInTheStoreAsAKeeperDoes) {
    TinyRoot root;
    const QString staging = sestavy::stagingFolder(root.folder.path());
    files::makeFolder(staging);
    maint::writeDelivery(staging, {{.file = sestavy::storeVersion}});
    root.data.u_ZavriFile();
    std::optional<sestavy::DefinitionStore> user(std::in_place, sestavy::storeFolder(root.folder.path()));
    ASSERT_TRUE(user->enter());
    // The user leaves once the take-over waits.
    KeeperElsewhere keeper(root.folder.path(),
                           [](TinyRoot& other) { return sestavy::prepareMaintenance(other.context); });
    keeper.untilItWaitsOrEnds();
    user.reset();
    keeper.join();
    EXPECT_TRUE(keeper.kept()) << keeper.told().toStdString();
    EXPECT_EQ(keeper.reason(), sestavy::storeWaitText);
    EXPECT_FALSE(files::isFolder(staging));
}

/// A keeper that another station keeps out, in the words that tell the user so and in no others.
struct Refusal {
    const char* name;
    std::function<bool(TinyRoot&)> keep;
};

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}

const Refusal refusals[]{
    {"Maintenance", [](TinyRoot& root) { return maint::Udrzba(root.context); }},
    {"Reindex", [](TinyRoot& root) { return maint::reindexStore(root.context); }},
};

class RefusedKeeper : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedKeeper, SaysThatAnotherStationWorksAndNothingOfAFailureNorOfItsSafetyCopy) {
    TinyRoot root;
    maint::writeDelivery(sestavy::storeFolder(root.folder.path()), {{.file = sestavy::storeVersion}});
    root.data.u_ZavriFile();
    const QString mark = files::join(sestavy::storeFolder(root.folder.path()), "UDRZBA/KOPIE.OK");
    std::optional<KeeperElsewhere> refused;
    // The maintenance here has its safety copy whole when the other keeper asks.
    const files::ChangeHook hook([&](const QString&) {
        if (!refused && files::isFile(mark)) {
            refused.emplace(root.folder.path(), GetParam().keep);
            refused->join();
        }
    });
    EXPECT_TRUE(maint::Udrzba(root.context)) << root.messenger.texts().join('\n').toStdString();
    ASSERT_TRUE(refused) << "the maintenance took no safety copy";
    EXPECT_FALSE(refused->kept());
    EXPECT_FALSE(refused->waited()) << "waited for " << refused->reason().toStdString();
    EXPECT_TRUE(refused->told().contains(sestavy::storeBusyText)) << refused->told().toStdString();
    EXPECT_FALSE(refused->told().contains("chybou")) << refused->told().toStdString();
    EXPECT_FALSE(refused->told().contains("Původní data jsou v adresáři")) << refused->told().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, RefusedKeeper, testing::ValuesIn(refusals),
                         [](const auto& info) { return info.param.name; });

} // namespace
