#pragma once

// What interrupted work leaves in the data folder, and how it is cleared up. The data must be closed. Each function
// returns false, after telling the user, when the data are not whole and must not be used.

#include "host/register_data.h"
#include "library/application/safety_copy.h"
#include "platform/files/folder_claim.h"

namespace library {

/// Held open by a running data rebuild, and left behind by one that broke off.
inline constexpr const char* rebuildMarker = "REINDEX.TXT";
/// Left behind by a load of the central code lists that broke off.
inline constexpr const char* codeListMarker = "CISEL.MEM";

/// The one setting that a restore of the data takes from its archive, which keeps it beside the accounting export.
inline constexpr const char* accountingSetting = "I_UCTOEXPORT";

/// The folder of the accounting export, which lies beside the data folder.
[[nodiscard]] QString accountingFolder(const host::Globals& globals);

/// The copy of the data in the work folder.
[[nodiscard]] SafetyCopy workCopy(host::Context& context);
/// The copy in OBNOVA that a restore takes of the data folder and the accounting folder, and of the definition store
/// and the report layouts, which a restore of the data replaces together with them.
[[nodiscard]] SafetyCopy restoreCopy(host::Context& context);

/// True, after telling the user, while a rebuild runs at another station.
[[nodiscard]] bool rebuildRunsElsewhere(host::Context& context);

// A work folder has one worker at a time: whoever empties, fills or packs it holds its claim while it works there, with
// a note of the other folders that it writes to. The work folder (PRAC) serves the rebuild and the archives, the unpack
// folder (POM) the restore. A claim that stands unheld belongs to work that died or could not clear up after itself:
// the next start or the next worker in that folder removes what that left there, and the temporaries that nobody writes
// any more in the noted folders. The work folder is left alone while it may hold the only whole copy of the data.

/// The folder into which a restore unpacks an archive: the work folder where no other is set.
[[nodiscard]] QString unpackFolder(const host::Globals& globals);

/// Nothing while another station holds the claim. What a worker before left behind is removed first.
[[nodiscard]] std::optional<files::FolderClaim> claimWorkFolder(host::Context& context, QStringList folders);
/// The same for the unpack folder, which is left empty.
[[nodiscard]] std::optional<files::FolderClaim> claimUnpackFolder(host::Context& context, QStringList folders);
/// What a user is told whose work meets an archive or a restore at another station.
inline constexpr auto archiveRunsText = "Jiný uživatel právě provádí archivaci.\nZkuste to za chvíli ...";

/// Tells the user why a work folder's claim was refused: a rebuild or an archive runs at another station.
void explainTakenWorkFolder(host::Context& context);
/// Removes what the work leaves in the claimed folder, and gives the claim up. Whatever is left stays noted for the
/// next start or worker.
void releaseWorkFolder(host::Context& context, std::optional<files::FolderClaim>& claim) noexcept;
void releaseUnpackFolder(host::Context& context, std::optional<files::FolderClaim>& claim) noexcept;
/// For the start: removes what work that died left in the work folder and the unpack folder, unless it runs at another
/// station.
void clearAbandonedArchive(host::Context& context) noexcept;

/// Puts back what a restore that broke off left. False, after telling the user, also while another station is using
/// the definition store, which the copy holds too: `waitsForStore` says so, and the copy stays for whoever comes once
/// the store is free.
[[nodiscard]] bool recoverRestore(host::Context& context, host::RegisterData& data, bool& waitsForStore);
[[nodiscard]] bool recoverRestore(host::Context& context, host::RegisterData& data);
[[nodiscard]] bool recoverRebuild(host::Context& context, host::RegisterData& data);
/// After a load of the central code lists.
[[nodiscard]] bool recoverCodeLists(host::Context& context, host::RegisterData& data);

/// Puts a copy back, or tells the user where the only whole files lie.
[[nodiscard]] bool putBackOrExplain(host::Context& context, SafetyCopy& copy);

} // namespace library
