#pragma once

// Changing the definition store as a whole: the new store is built aside and then swapped in under a safety copy, kept
// in GEN_SEST/REINDEX. Wherever that is cut off, `recoverStore` brings back the old tables with the old layouts.

#include "host/context.h"
#include "library/application/safety_copy.h"

namespace maint {

enum class StoreScope {
    Tables,      ///< The eight definition tables with their indexes.
    Everything,  ///< Every file of GEN_SEST, and the report layouts.
    Maintenance, ///< Every file of GEN_SEST. Its safety copy is kept in GEN_SEST/UDRZBA.
};

/// The safety copy of a change with this scope.
[[nodiscard]] library::SafetyCopy backupOf(host::Context& context, StoreScope scope);

/// False, after telling the user, when the disk cannot hold a safety copy and a new store.
[[nodiscard]] bool hasRoomForStore(host::Context& context);

struct StoreFolders {
    QString tables;
    QString layouts; ///< Used only for `StoreScope::Everything`.
};

/// Where a new store is built.
struct BuildingSite {
    StoreFolders old;   ///< A copy of the present store, which must only be read.
    StoreFolders fresh; ///< Empty at first. What they hold in the end is the new store.
    QString spare;      ///< Empty at first, for what the build needs only while it runs.

    /// Fills `fresh` with the present store, for work that changes a store rather than builds one.
    void copyOld() const;
};

/// Runs `build`, which must close what it opens, and puts its result in the place of the store. `build` fails by
/// returning false or by throwing, which the error hook is told; a retry finds `fresh` empty again.
///
/// True when the new store is in place. Otherwise the old one is, or will be after `recoverStore`. The user is told
/// of a refusal: another station is using the store, or the disk lacks room. Once the new store is in place and before
/// anyone else may use it, `afterwards` runs: for work that must not meet a user's change of the new store.
[[nodiscard]] bool replaceStore(host::Context& context, StoreScope scope,
                                const std::function<bool(const BuildingSite&)>& build,
                                const std::function<void()>& afterwards = {});

/// How a change of the whole store came out.
enum class StoreChange {
    Done,
    Refused,  ///< Before it began, after telling the user why: another station is in the store, or the disk lacks room.
    Failed,   ///< The old store is back in place.
    CopyKept, ///< The safety copy could not be put back: it stays, and the next start or change of the store tries
              ///< again.
};
/// `replaceStore`, for work that tells a refusal apart from a failure.
[[nodiscard]] StoreChange changeWholeStore(host::Context& context, StoreScope scope,
                                           const std::function<bool(const BuildingSite&)>& build,
                                           const std::function<void()>& afterwards = {});

/// For a change that puts a new store in place together with other files, under a safety copy of its own that holds
/// `storeMasks` of the store's folder and of the layouts' folder. `build` runs as for `replaceStore`, but `old` is the
/// present store itself. Then `change` runs, while nobody else can use the store, and puts what `fresh` holds in the
/// place of the store by calling `install`, which throws when it fails.
///
/// False when `build` or `change` returned that, or when the user was told of a refusal, as for `replaceStore`.
[[nodiscard]] bool changeWithStore(host::Context& context, const std::function<bool(const BuildingSite&)>& build,
                                   const std::function<bool(const std::function<void()>& install)>& change);
/// What a safety copy of the store's folder and of the layouts' folder must hold for `changeWithStore`.
[[nodiscard]] std::vector<QStringList> storeMasks(const host::Globals& globals);

/// Runs `work`, which may copy the store's files but not open its tables, while nobody else can use them. False when
/// that was refused or `work` returned false.
[[nodiscard]] bool whileStoreIsIdle(host::Context& context, const std::function<bool()>& work);

/// Clears up after an interrupted `replaceStore`. False, after telling the user, when the store must not be used.
[[nodiscard]] bool recoverStore(host::Context& context);

} // namespace maint
