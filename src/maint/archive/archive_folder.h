#pragma once

// An archive folder holds any of these:
//
//     _DATA.CAB     the register's files, packed; or else the same files as they are
//     _SESTAVQ.CAB  the definition store without its indexes, and the report layouts
//     the configuration files, the host's version stamps and the packer's logs
//     _PUVODNI.TMP  while a new archive replaces the old one, a safety copy of the old one

#include "host/file_groups.h"
#include "host/register_data.h"
#include "library/application/safety_copy.h"
#include "platform/files/folder_claim.h"
#include "platform/files/name_lock.h"

namespace maint {

inline constexpr const char* dataCabinet = "_DATA";
inline constexpr const char* storeCabinet = "_SESTAVQ";
inline constexpr const char* accountingTable = "UCTO_EXP.DBF";
inline constexpr const char* accountingSettings = "UCTO.MEM";

/// What is archived, and how.
enum class ArchiveType { PackedData, PlainData, Configuration };

[[nodiscard]] inline host::ArchiveKind kindOf(ArchiveType type) {
    return type == ArchiveType::Configuration ? host::ArchiveKind::Configuration : host::ArchiveKind::Data;
}

[[nodiscard]] inline host::FileGroup groupOf(ArchiveType type) {
    return type == ArchiveType::Configuration ? host::FileGroup::Configuration : host::FileGroup::Register;
}

/// Whether a folder holds every table and memo file, or every configuration file.
[[nodiscard]] bool VseFile(const host::Globals& globals, ArchiveType type, const QString& folder);
/// Whether the names of the files that came out of a cabinet include every file that `VseFile` asks for.
[[nodiscard]] bool unpackedEveryFile(const host::Globals& globals, ArchiveType type, const QStringList& unpacked);
/// Whether the tables among those files open.
[[nodiscard]] bool KontrZaloha(const host::Globals& globals, ArchiveType type, const QString& folder);

void showArchiveOutcome(host::Context& context, bool done);
void showRestoreOutcome(host::Context& context, bool done);

/// The path of a finished cabinet of an archive folder.
[[nodiscard]] QString cabinetIn(const QString& folder, const char* cabinet);
/// Gives a cabinet that has just been packed its final name.
void adoptCabinet(const QString& folder, const char* cabinet);

/// The safety copy under which the files of an archive are replaced.
[[nodiscard]] library::SafetyCopy previousArchive(host::Context& context, const QString& folder);
/// Where the whole archive that has a file of this name lies: in the safety copy, if its replacement was cut off.
/// Nothing is written, as an archive may be read-only.
[[nodiscard]] QString wholeArchiveIn(host::Context& context, const QString& folder, const QString& name);

/// The work folder's claim, under which every archive at any station replaces the files of its archive folder, for
/// work that reads an archive: while it is held, the files that it reads come from one archive. Nothing, after telling
/// the user, while another station archives or rebuilds. `written` are the folders that the work writes to, as for
/// `library::claimWorkFolder`; `library::releaseWorkFolder` gives the claim up.
[[nodiscard]] std::optional<files::FolderClaim> claimArchives(host::Context& context, const QStringList& written);

/// The archive folder's own lock, under which its cabinets and files are written (`Claim::Exclusive`) or read
/// (`Claim::Shared`) by whichever register uses the folder: the work folder's claim keeps out only the stations of one
/// register. Taken right after the work folder's claim, which is refused rather than waited for: whoever waits for this
/// lock then holds nothing of another register's, and its holder holds the only claim of its own register's work
/// folder, so no two works wait for each other. That claim notes the folder, so that the next start clears the lock of
/// work that died. Nothing, after telling the user, while another station's work holds it.
[[nodiscard]] std::optional<files::NameLock> lockArchiveFolder(host::Context& context, const QString& folder,
                                                               files::Claim claim);

/// False, after telling the user, when there is no such folder.
[[nodiscard]] bool KontAdrPrg(host::Context& context, const QString& folder);
/// The folder that the user typed, if it may serve as an archive folder; otherwise the user is told why not. `plain`
/// says that the archive holds files under the names that they have in the data folder.
[[nodiscard]] std::optional<QString> checkedArchiveFolder(host::Context& context, const QString& typed, bool plain);

/// False, after telling the user, while the work folder holds the copy of a rebuild and must not be touched.
[[nodiscard]] bool workFolderIsFree(host::Context& context);
/// The work folder's claim for an archive into `folder`, which the claim notes with its safety copy. Nothing, after
/// telling the user, while another station archives or rebuilds, or the work folder is not free.
/// `library::releaseWorkFolder` gives it up.
[[nodiscard]] std::optional<files::FolderClaim> claimWorkFolder(host::Context& context, const QString& folder);

} // namespace maint
