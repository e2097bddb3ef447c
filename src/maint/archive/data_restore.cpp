#include "maint/archive/data_restore.h"

#include "host/file_groups.h"
#include "host/settings_files.h"
#include "library/application/recovery.h"
#include "maint/archive/qpack.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_swap.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"
#include "sestavy/store/tables.h"

namespace maint {
namespace {

/// Where a restore writes: what it leaves there when it dies is cleared by the next start or restore.
QStringList writtenFolders(const host::Globals& globals) {
    return {globals.Path, library::accountingFolder(globals), sestavy::storeFolder(globals.prg), globals.PathSestQ};
}

/// The indexes of the configuration tables. They are not archived, and the host builds them when they are missing.
QStringList configurationIndexes(const host::Globals& globals) {
    QStringList names = globals.SouCfg.filter(".DBF", Qt::CaseInsensitive);
    std::ranges::transform(names, names.begin(), table::indexPath);
    return names;
}

class RestoreRun {
public:
    RestoreRun(const Register& target, ArchiveType type, QString folder)
        : context_(target.context), globals_(context_.globals), data_(target.data), type_(type),
          folder_(std::move(folder)), copy_(library::restoreCopy(context_)) {}

    /// The tests that only look at the archive folder. Each says what it finds wrong.
    [[nodiscard]] bool archiveIsComplete() const {
        if (type_ == ArchiveType::PackedData && !files::isFile(cabinetIn(folder_, dataCabinet))) {
            return refuse("Archivní soubor chybí ...");
        }
        if (type_ != ArchiveType::PackedData && !VseFile(globals_, type_, folder_)) {
            return refuse(type_ == ArchiveType::PlainData ? "V archívu nejsou všechny soubory ..."
                                                          : "V archivu nejsou všechny soubory ...");
        }
        if (!data_.o_Akt_Verze(kindOf(type_), folder_)) {
            return false;
        }
        return type_ == ArchiveType::Configuration || files::isFile(cabinetIn(folder_, storeCabinet)) ||
               refuse("V archívu chybí záložní soubor generátoru sestav ...");
    }

    bool run() {
        std::optional<files::FolderClaim> claim;
        const auto release = qScopeGuard([&] { library::releaseUnpackFolder(context_, claim); });
        if (!holdUnpackFolder(claim)) {
            return false;
        }
        context_.messenger.notice("Moment, probíhá obnova dat ...");
        const QString source = type_ == ArchiveType::PackedData ? globals_.PathPom : folder_;
        refused_ = !prepareSource(source);
        if (refused_) {
            return false;
        }
        if (type_ == ArchiveType::Configuration) {
            return protect() && replaceConfiguration();
        }
        // The store is built and checked aside before anything is replaced, and then goes in with the data under the
        // one safety copy: both are the archive's, or neither is.
        return changeWithStore(
            context_, [&](const BuildingSite& site) { return buildArchivedStore(context_, folder_, site); },
            [&](const std::function<void()>& installStore) { return protect() && replaceData(source, installStore); });
    }

    /// Whether the user has been told all that there is to tell: the run stopped before it changed anything and said
    /// why, or it failed after changing files that no safety copy held, which the error hook has reported.
    [[nodiscard]] bool hasToldAll() const { return refused_ || unprotectedFailure_; }

private:
    /// Claims the unpack folder and empties it. False when the run ends there, with nothing changed.
    [[nodiscard]] bool holdUnpackFolder(std::optional<files::FolderClaim>& claim) {
        // Another station's restore would unpack into the same folder, or empty it under this one. Where it is the
        // work folder, the caller's claim holds it already.
        const QString folder = library::unpackFolder(globals_);
        const bool ownFolder = !files::isSamePlace(folder, globals_.PathPrac);
        if (ownFolder && !context_.attempt("Obnova", [&] {
                claim = library::claimUnpackFolder(context_, writtenFolders(globals_));
            })) {
            return false;
        }
        if (ownFolder && !claim) {
            library::explainTakenWorkFolder(context_);
            refused_ = true;
            return false;
        }
        globals_.PathPom = folder;
        if (type_ != ArchiveType::PackedData) {
            return true;
        }
        // The work folder may hold the only whole copy of the data, which nothing may empty.
        if (!ownFolder && library::workCopy(context_).isComplete()) {
            refused_ = true;
            return refuse("V pracovním adresáři jsou data z nedokončené operace.\nSpusťte program znovu ...");
        }
        // A file that stayed there would count as one of the archive's: the error hook names the one that did.
        refused_ = !context_.attempt("Obnova", [&] { emptyUnpackFolder(); });
        return !refused_;
    }

    /// Throws `AccessDenied` for what cannot be removed.
    void emptyUnpackFolder() const {
        host::emptyFolder(globals_.PathPom);
        const QStringList left = files::listFiles(globals_.PathPom) + files::listFolders(globals_.PathPom);
        if (!left.isEmpty()) {
            throw platform::Error(platform::AccessDenied, files::join(globals_.PathPom, left.front()));
        }
    }

    [[nodiscard]] bool refuse(const QString& reason) const {
        context_.warn(reason);
        return false;
    }

    [[nodiscard]] bool prepareSource(const QString& source) const {
        const qint64 size = type_ == ArchiveType::PackedData ? files::sizeOf(cabinetIn(folder_, dataCabinet))
                                                             : host::VelFile(globals_, folder_, groupOf(type_));
        if (!host::VolneMisto(context_, globals_.PathPom, size,
                              "Nedostatek volného místa na pracovním disku.\nObnova dat nebude provedena ...")) {
            return false;
        }
        QStringList unpacked;
        if (type_ == ArchiveType::PackedData &&
            !(QPACK_DeKomprimace(context_, cabinetIn(folder_, dataCabinet), source, &unpacked) &&
              unpackedEveryFile(globals_, type_, unpacked))) {
            return refuse("Z archivu nebyly rozbaleny všechny soubory.\nObnova dat nebude provedena ...");
        }
        const bool sound = KontrZaloha(globals_, type_, source) &&
                           (type_ == ArchiveType::Configuration ||
                            (data_.ZalModuly(source) && data_.holdsOwnFields(source) && memosFit(source)));
        return sound || refuse("Archivní soubory nejsou v pořádku ...");
    }

    /// A memo file that is not its table's would fail the rebuild of the data halfway, or give rows others' texts.
    [[nodiscard]] bool memosFit(const QString& source) const {
        return std::ranges::all_of(globals_.SouDbf(),
                                   [&](const QString& name) { return table::memosFitRows(files::join(source, name)); });
    }

    /// Makes the folder that tells the next start that a restore broke off, and the safety copy in it. False when the
    /// run ends there, with nothing changed.
    [[nodiscard]] bool protect() {
        if (!context_.attempt("Obnova", [&] { files::makeFolder(copy_.folder()); })) {
            return false;
        }
        refused_ = !takeSafetyCopy();
        return !refused_;
    }

    [[nodiscard]] bool takeSafetyCopy() {
        std::vector<QStringList> masks{host::masksOf(groupOf(type_), globals_)};
        if (type_ == ArchiveType::Configuration) {
            masks.front() << configurationIndexes(globals_);
        } else {
            // In the order of the copy's origins: the data, the accounting export, the store and the layouts.
            masks.front() << files::nameOf(globals_.cSouMem);
            masks.push_back({accountingTable});
            std::ranges::copy(storeMasks(globals_), std::back_inserter(masks));
        }
        protected_ = copy_.take(masks);
        if (protected_) {
            return true;
        }
        // Even when it is empty, the folder tells the next start that a restore broke off.
        library::clearFolder(copy_.folder());
        const bool goesOn = goesOnWithoutCopy();
        if (!goesOn) {
            library::discardFolder(copy_.folder());
        }
        return goesOn;
    }

    [[nodiscard]] bool goesOnWithoutCopy() const {
        return context_.messenger.show({"Kopie dat do pracovního adresáře není v pořádku.\n"
                                        "Chcete přesto pokračovat v obnově dat ?",
                                        platform::Icon::Exclamation, globals_.cPrgNaz, platform::Buttons::YesNo,
                                        platform::Answer::No}) == platform::Answer::Yes;
    }

    bool change(const std::function<void()>& work) {
        bool worked = false;
        if (copy_.commitAfter("Obnova", [&] {
                work();
                worked = true;
            })) {
            library::discardFolder(copy_.folder());
            return true;
        }
        if (copy_.isComplete() && copy_.putBack()) {
            library::discardFolder(copy_.folder());
            return false;
        }
        // Either the copy is still in force, or the change is in place but the removal of the mark, which made it
        // final, may not outlast a power cut, and the mark would then undo it. Only the next start can tell which
        // state holds, so neither outcome may be shown.
        if (copy_.isComplete() || (worked && protected_)) {
            leaveToNextStart(context_, "Obnova dat se nezdařila.");
        }
        // Without a safety copy nothing could be put back.
        unprotectedFailure_ = !protected_;
        globals_.lObnova = globals_.lObnova || !protected_;
        return false;
    }

    bool replaceConfiguration() {
        return change(
            [&] { host::mirrorFiles(folder_, globals_.Path, globals_.SouCfg, configurationIndexes(globals_)); });
    }

    bool replaceData(const QString& source, const std::function<void()>& installStore) {
        files::Variables settings = context_.settings.values;
        const bool done = change([&] {
            // The store goes first: its tables are held until it is installed, and a put-back could not replace them.
            installStore();
            if (globals_.variant == host::Variant::Delmaro) {
                restoreAccounting(source, settings);
            }
            data_.u_ObnovData(source,
                              [&](qint64, qint64) { context_.messenger.notice("Moment, probíhá obnova dat ..."); });
            data_.u_Idx_Kontrol(source);
        });
        if (done) {
            context_.settings.values = settings;
            globals_.lObnova = false;
            data_.OpenData();
        }
        return done;
    }

    void restoreAccounting(const QString& source, files::Variables& settings) const {
        host::mirrorFiles(source, library::accountingFolder(globals_), files::listFiles(source, accountingTable),
                          {accountingTable});
        if (const QString file = files::join(source, accountingSettings); files::isFile(file)) {
            // An archive comes from outside, so it may set this one value and no right or path besides.
            for (const auto& [name, value] : files::loadVariables(file, {library::accountingSetting})) {
                settings[name] = value;
            }
            // Into what the file holds now, so that what other stations have saved since this one started stays.
            host::saveSettings(globals_, host::Settings{settings}, {library::accountingSetting});
        }
    }

    host::Context& context_;
    host::Globals& globals_;
    host::RegisterData& data_;
    ArchiveType type_;
    QString folder_;
    library::SafetyCopy copy_;
    bool protected_ = false;
    bool refused_ = false;
    bool unprotectedFailure_ = false;
};

} // namespace

bool Obnova(const Register& target, ArchiveType type, const QString& folder) {
    host::Context& context = target.context;
    // Held from before the archive is chosen until both its cabinets have been read: otherwise another station's
    // archive could replace the store's cabinet after the data's had been unpacked, and the data of one archive would
    // come back with the store of another.
    // The archive folder is noted too, for the lock that the restore makes there.
    std::optional<files::FolderClaim> archives = claimArchives(context, writtenFolders(context.globals) << folder);
    if (!archives) {
        return false;
    }
    const auto release = qScopeGuard([&] { library::releaseWorkFolder(context, archives); });
    // The work folder's claim keeps out only this register's archives, not those of another that shares the folder.
    const std::optional<files::NameLock> archive = lockArchiveFolder(context, folder, files::Claim::Shared);
    if (!archive) {
        return false;
    }
    RestoreRun restore(target, type, wholeArchiveIn(context, folder, target.data.stampName(kindOf(type))));
    if (!restore.archiveIsComplete()) {
        return false;
    }
    const bool done = withDataClosed(target, [&] { return restore.run(); });
    if (done && type == ArchiveType::Configuration) {
        context.inform("Provedli jste obnovu konfiguračních souborů.\nProgram je nutno sputit znovu ...");
    } else if (!restore.hasToldAll()) {
        showRestoreOutcome(context, done);
    }
    return done;
}

bool restoreMissingConfiguration(const Register& target, const QString& typed) {
    host::Context& context = target.context;
    // As for a restore: what is read of an archive folder comes from one archive.
    std::optional<files::FolderClaim> archives = claimArchives(context, {context.globals.Path, typed});
    if (!archives) {
        return false;
    }
    const auto release = qScopeGuard([&] { library::releaseWorkFolder(context, archives); });
    const std::optional<files::NameLock> archive = lockArchiveFolder(context, typed, files::Claim::Shared);
    if (!archive) {
        return false;
    }
    const QString folder = wholeArchiveIn(context, typed, target.data.stampName(host::ArchiveKind::Configuration));
    for (const QString& name : context.globals.SouCfg) {
        const QString path = context.globals.inData(name);
        if (files::isFile(path)) {
            continue;
        }
        if (!files::isFile(files::join(folder, name))) {
            context.warn("V záložním adresáři chybí konfigurační soubory : \n\n" + name + " ...");
            return false;
        }
        const bool copied = context.attempt("CopyFile", [&] {
            // An index that outlived its table does not describe the one that comes back.
            files::removeFile(table::indexPath(path));
            files::copyFile(files::join(folder, name), path);
            // At once, so that a later file that stops the run leaves no table without its index.
            target.data.indexConfigurationFile(name);
        });
        if (!copied) {
            return false;
        }
    }
    if (!context.attempt("OpenPrist", [&] { target.data.OpenPrist(); })) {
        return false;
    }
    context.inform("Obnova konfiguračních souborů\nproběhla v pořádku ...");
    return true;
}

} // namespace maint
