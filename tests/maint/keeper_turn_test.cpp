// Eight users come and go in the definition store without a pause between them, while a keeper asks for the store
// whole, ten times over for each kind of keeping. Users who come and go must not keep it out between them.

#include "maint/store/store_archive.h"
#include "maint/store/store_reindex.h"
#include "maint/upgrade/store_upgrade.h"
#include "sestavy/store/definition_store.h"
#include "sestavy/store/tables.h"
#include "support/processes.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QElapsedTimer>
#include <QThread>

#include <iostream>
#include <random>

namespace {

using support::TinyRoot;

/// A user's generator session after another: in for a few milliseconds, out for fewer.
[[noreturn]] void comeAndGo(const QString& root, unsigned seed) {
    std::mt19937 dice(seed);
    for (;;) {
        sestavy::DefinitionStore store(sestavy::storeFolder(root));
        if (store.enter()) {
            std::ignore = store.queries("HW");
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
    QThread::msleep(300);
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

INSTANTIATE_TEST_SUITE_P(, KeeperTurn, testing::ValuesIn(keepings), [](const auto& info) { return info.param.name; });

} // namespace
