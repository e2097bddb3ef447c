// A layout is saved by a user who is in the store, and the store's keepers take the layouts with the store: so a keeper
// that asks while a save replaces a layout must meet the layout whole, before or after, and never half-swapped.

#include "maint/store/store_archive.h"
#include "platform/base/waiting.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/report/layout_file.h"
#include "sestavy/store/definition_store.h"
#include "tiny_root.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>

namespace {

using support::TinyRoot;

report::Layout layoutMarked(const QString& mark) {
    report::Layout layout = report::Layout::withBands({report::Object::band(report::BandKind::Detail, 2083.333)});
    layout.add(report::BandKind::Detail, report::Object::label(mark, 100, 0, 900));
    return layout;
}

/// Tells once that the thread's first wait began, or that it never waited.
class FirstWait : public platform::WaitWatcher {
public:
    void begins(const QString&) override { tell(); }
    void goesOn(std::chrono::milliseconds) override {}
    void ends() override {}
    void tell() {
        if (!told_.exchange(true)) {
            began_.set_value();
        }
    }
    std::future<void> began() { return began_.get_future(); }

private:
    std::atomic<bool> told_ = false;
    std::promise<void> began_;
};

TEST(LayoutBesideKeeper, AnArchiveThatAsksWhileTheOnlyLayoutIsReplacedTakesItWholeAndSaysNothingOfItsLack) {
    TinyRoot root;
    const QString layout = root.folder.path("SESTAVY/BOTH.FRX");
    report::saveLayout(layoutMarked("first"), layout);
    TinyRoot archiving(root.folder.path());

    // The saving user is in the store, as the designer is within the generator.
    std::optional<sestavy::DefinitionStore> store(std::in_place, root.folder.path("GEN_SEST"));
    ASSERT_TRUE(store->enter());
    FirstWait wait;
    std::future<void> began = wait.began();
    std::atomic<bool> archived = false;
    std::atomic<bool> started = false;
    std::thread archive;
    // The memo file is set aside and its successor not yet in place: the moment at which no layout seems to be there.
    const files::ChangeHook hook([&](const QString&) {
        if (started || !files::isFile(root.folder.path("SESTAVY/BOTH.FRT.OLD")) ||
            files::isFile(root.folder.path("SESTAVY/BOTH.FRT"))) {
            return;
        }
        started = true;
        archive = std::thread([&] {
            const platform::WatchedWaits watched(wait);
            archived = maint::archiveStore(archiving.context, archiving.archive);
            wait.tell();
        });
        began.wait();
    });
    report::saveLayout(layoutMarked("second"), layout);
    store.reset();
    ASSERT_TRUE(started) << "the save set no memo file aside";
    archive.join();

    EXPECT_TRUE(archived) << archiving.messenger.texts().join('\n').toStdString();
    EXPECT_FALSE(archiving.wasTold("Neexistuje žádný definiční soubor sestav"));
    ASSERT_TRUE(maint::restoreStore(root.context, root.archive)) << root.messenger.texts().join('\n').toStdString();
    EXPECT_EQ(report::loadLayout(layout), layoutMarked("second"));
}

} // namespace
