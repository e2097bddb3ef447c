/*
 * Keeps the rules that archiving and restoring share: which folder may serve, which files make an
 * archive complete, where the whole archive lies, and which claims protect the work. A typed
 * folder is checked first, then the work folder is claimed, and then the archive folder is locked.
 * The functions that return an optional give nothing when the work must stop, so callers test the
 * result and go no further.
 */
#include "maint/archive/archive_folder.h"

#include "host/table_probe.h"
#include "library/application/recovery.h"
#include "maint/archive/qpack.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/store/tables.h"

namespace maint {
namespace {

// The data folder is refused only for a plain archive, whose files would have the same names as
// the originals. With `plain` false, a folder equal to globals.Path passes, but the work and
// unpack folders and anything below them are refused either way.
bool isOneOfOurs(const host::Globals& globals, const QString& folder, bool plain) {
    const auto is = [&](const QString& own) { return files::isSamePlace(folder, own); };
    // The work folders are emptied with all their subfolders.
    const auto isWithin = [&](const QString& own) { return files::liesWithin(folder, own); };
    return isWithin(globals.PathPrac) || isWithin(library::unpackFolder(globals)) ||
           is(sestavy::storeFolder(globals.prg)) || is(globals.PathSestQ) || (plain && is(globals.Path));
}

QStringList requiredFiles(const host::Globals& globals, ArchiveType type) {
    return type == ArchiveType::Configuration ? globals.SouCfg : globals.SouDbf() + globals.SouFpt;
}

} // namespace

bool VseFile(const host::Globals& globals, ArchiveType type, const QString& folder) {
    // Tests presence only; whether the tables can be opened is left to KontrZaloha().
    return std::ranges::all_of(requiredFiles(globals, type),
                               [&](const QString& name) { return files::isFile(files::join(folder, name)); });
}

bool unpackedEveryFile(const host::Globals& globals, ArchiveType type, const QStringList& unpacked) {
    // Goes by the list of unpacked names and not by what lies in the folder, so a file left from
    // earlier work does not count. Case is ignored: "a.dbf" satisfies "A.DBF".
    return std::ranges::all_of(requiredFiles(globals, type),
                               [&](const QString& name) { return unpacked.contains(name, Qt::CaseInsensitive); });
}

bool KontrZaloha(const host::Globals& globals, ArchiveType type, const QString& folder) {
    // The filter leaves out the memo files, which are not opened here. Callers check beforehand
    // that the files are all there.
    return std::ranges::all_of(requiredFiles(globals, type).filter(".DBF", Qt::CaseInsensitive),
                               [&](const QString& name) { return host::isSoundTable(files::join(folder, name)); });
}

void showArchiveOutcome(host::Context& context, bool done) {
    done ? context.inform("Záložní kopie provedeny ...") : context.warn("Záložní kopie nebyly provedeny ...");
}

void showRestoreOutcome(host::Context& context, bool done) {
    done ? context.inform("Obnova souborů byla provedena ...") : context.warn("Obnova souborů nebyla provedena ...");
}

QString cabinetIn(const QString& folder, const char* cabinet) {
    return files::join(folder, QString(cabinet) + ".CAB");
}

// ArchiveRun calls this only after the safety copy has been taken, because the new cabinet then
// takes the name of the old one.
void adoptCabinet(const QString& folder, const char* cabinet) {
    files::rename(packedName(files::join(folder, cabinet)), cabinetIn(folder, cabinet));
}

library::SafetyCopy previousArchive(host::Context& context, const QString& folder) {
    // This folder is emptied unasked, so it has a name that no user would give to one of their own.
    return {context, files::join(folder, "_PUVODNI.TMP"), {folder}};
}

QString wholeArchiveIn(host::Context& context, const QString& folder, const QString& name) {
    const library::SafetyCopy previous = previousArchive(context, folder);
    // Callers pass the name of the version stamp, which an archive of every type includes in its
    // safety copy. If the copy covers it, the files in the folder itself may be a mixture of old
    // and new.
    return previous.covers(name) ? previous.folder() : folder;
}

bool KontAdrPrg(host::Context& context, const QString& folder) {
    const bool exists = files::isFolder(context.globals.absolute(folder));
    if (!exists) {
        context.warn("Zadaný adresář neexistuje ...");
    }
    return exists;
}

std::optional<QString> checkedArchiveFolder(host::Context& context, const QString& typed, bool plain) {
    if (typed.trimmed().isEmpty()) {
        context.warn("Adresář nesmí být prázdný ...");
        return std::nullopt;
    }
    // Blank input has been refused by now. The absolute path is what gets compared with the
    // program's own folders and what the caller receives.
    const QString folder = context.globals.absolute(typed.trimmed());
    if (!KontAdrPrg(context, folder)) {
        return std::nullopt;
    }
    if (isOneOfOurs(context.globals, folder, plain)) {
        context.warn("Adresář pro zálohu nesmí být stejný jako pracovní adresáře ...");
        return std::nullopt;
    }
    return folder;
}

std::optional<files::FolderClaim> claimWorkFolder(host::Context& context, const QString& folder) {
    if (!workFolderIsFree(context)) {
        return std::nullopt;
    }
    std::optional<files::FolderClaim> claim;
    // There are two ways to fail: `answered` is false when the attempt broke down, which ends here
    // without a further message, while an empty claim means that somebody else holds the folder,
    // which is explained to the user.
    const bool answered = context.attempt("Archivace", [&] {
        claim = library::claimWorkFolder(context, {folder, previousArchive(context, folder).folder()});
    });
    if (!answered) {
        return std::nullopt;
    }
    if (!claim) {
        library::explainTakenWorkFolder(context);
    }
    return claim;
}

// Unlike claimWorkFolder(), this does not ask workFolderIsFree(). A restore that would unpack into
// the work folder looks for a complete work copy itself before it empties anything.
std::optional<files::FolderClaim> claimArchives(host::Context& context, const QStringList& written) {
    std::optional<files::FolderClaim> claim;
    if (!context.attempt("Obnova", [&] { claim = library::claimWorkFolder(context, written); })) {
        return std::nullopt;
    }
    if (!claim) {
        library::explainTakenWorkFolder(context);
    }
    return claim;
}

std::optional<files::NameLock> lockArchiveFolder(host::Context& context, const QString& folder, files::Claim claim) {
    // Another register's archive takes minutes, so one is waited for no longer than a lock of a table.
    std::optional<files::NameLock> lock;
    // The kind of claim also tells the operation for the error title: archiving writes and takes
    // Exclusive, restoring reads and takes Shared.
    const bool answered = context.attempt(claim == files::Claim::Exclusive ? "Archivace" : "Obnova", [&] {
        lock = files::NameLock::takeFolder(folder, claim, context.sessionSettings.lockRetry);
    });
    if (!answered) {
        return std::nullopt;
    }
    if (!lock) {
        context.warn(library::archiveRunsText);
    }
    return lock;
}

bool workFolderIsFree(host::Context& context) {
    if (library::rebuildRunsElsewhere(context)) {
        return false;
    }
    // Both signs are needed: a complete work copy and at least one of the two markers in the data
    // folder. A complete copy without a marker, or a marker without a complete copy, leaves the
    // folder free.
    const bool taken =
        library::workCopy(context).isComplete() &&
        std::ranges::any_of(std::array{library::rebuildMarker, library::codeListMarker},
                            [&](const char* name) { return files::isFile(context.globals.inData(name)); });
    if (taken) {
        context.warn("V pracovním adresáři jsou data z nedokončené operace.\nSpusťte program znovu ...");
    }
    return !taken;
}

} // namespace maint
