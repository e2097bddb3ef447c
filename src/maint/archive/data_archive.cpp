#include "maint/archive/data_archive.h"

#include "host/file_groups.h"
#include "library/application/recovery.h"
#include "maint/archive/qpack.h"
#include "maint/store/store_archive.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"

namespace maint {
namespace {

class ArchiveRun {
public:
    ArchiveRun(const Register& source, ArchiveType type, QString folder)
        : context_(source.context), globals_(context_.globals), data_(source.data), type_(type),
          folder_(std::move(folder)), previous_(previousArchive(context_, folder_)) {}

    bool run() {
        // Another station's archive could empty the work folder under this one, or use the same safety copy. A
        // rebuild holds the claim too, while it sets the data's memo files aside: nothing of the data is read before.
        std::optional<files::FolderClaim> claim = claimWorkFolder(context_, folder_);
        if (!claim) {
            return false;
        }
        const auto release = qScopeGuard([&] { library::releaseWorkFolder(context_, claim); });
        // Another register may archive into the same folder, or restore from it.
        const std::optional<files::NameLock> archive = lockArchiveFolder(context_, folder_, files::Claim::Exclusive);
        if (!archive || !hasRoom()) {
            return false;
        }
        context_.messenger.notice("Moment, probíhá archívace dat ...");
        const auto tidy = qScopeGuard([&] { discardUnusedCabinets(); });
        if (!previous_.putBack() || !sourceIsWhole() || !packCabinets() || !previous_.take({archiveMasks()}) ||
            !previous_.changeOrUndo("CopyFile", [&] { replaceArchive(); })) {
            return false;
        }
        if (type_ != ArchiveType::Configuration && globals_.variant == host::Variant::Delmaro) {
            context_.settings.set("aut_ArchD", QDate::currentDate());
            files::saveVariables(globals_.cSouAut, context_.settings.values, "AUT_");
        }
        return true;
    }

private:
    [[nodiscard]] bool hasRoom() const {
        // The old archive is kept until the new one is whole, so the new one needs room of its own.
        return type_ == ArchiveType::PackedData ||
               host::VolneMisto(context_, folder_, host::VelFile(globals_, globals_.Path, groupOf(type_)),
                                "Nedostatek volného místa na archivním disku.\nZáloha dat nebude provedena ...");
    }

    /// An archive that could not be restored must not replace one that can.
    [[nodiscard]] bool sourceIsWhole() const {
        const bool whole = VseFile(globals_, type_, globals_.Path) && KontrZaloha(globals_, type_, globals_.Path);
        if (!whole) {
            context_.warn("Archivované soubory nejsou v pořádku ...");
        }
        return whole;
    }

    /// Puts the plain files of the archive into a folder, in place of those that it holds.
    void copyPlainFiles(const QString& target) const {
        host::mirrorFiles(globals_.Path, target, host::filesOf(globals_, globals_.Path, groupOf(type_)),
                          host::masksOf(groupOf(type_), globals_));
        if (type_ == ArchiveType::Configuration || globals_.variant != host::Variant::Delmaro) {
            return;
        }
        const QString accounting = library::accountingFolder(globals_);
        host::mirrorFiles(accounting, target, files::listFiles(accounting, accountingTable), {accountingTable});
        files::saveVariables(files::join(target, accountingSettings), context_.settings.values,
                             library::accountingSetting);
    }

    bool packCabinets() {
        return type_ == ArchiveType::Configuration ||
               ((type_ == ArchiveType::PlainData || packData()) && packStore(context_, folder_));
    }

    bool packData() {
        const QString& work = globals_.PathPrac;
        const auto tidy = qScopeGuard([&] { library::clearFolder(work); });
        const auto gather = [&] {
            host::emptyFolder(work);
            copyPlainFiles(work);
        };
        return context_.attempt("CopyFile", gather) &&
               QPACK_Komprimace(context_, files::join(folder_, dataCabinet), true, {files::join(work, "*.*")});
    }

    /// Every file of the folder that belongs to an archive of this type.
    [[nodiscard]] QStringList archiveMasks() const {
        QStringList masks{data_.stampName(kindOf(type_))};
        if (type_ != ArchiveType::Configuration) {
            masks << files::nameOf(cabinetIn(folder_, storeCabinet));
        }
        if (type_ == ArchiveType::PackedData) {
            return masks << files::nameOf(cabinetIn(folder_, dataCabinet));
        }
        if (type_ == ArchiveType::PlainData) {
            masks << accountingTable << accountingSettings;
        }
        return masks << host::masksOf(groupOf(type_), globals_);
    }

    void replaceArchive() const {
        if (type_ != ArchiveType::PackedData) {
            copyPlainFiles(folder_);
        }
        for (const char* cabinet : cabinets()) {
            // A retry finds that the first has its name already.
            if (files::isFile(packedName(files::join(folder_, cabinet)))) {
                adoptCabinet(folder_, cabinet);
            }
        }
        data_.stampArchive(kindOf(type_), folder_);
    }

    [[nodiscard]] std::vector<const char*> cabinets() const {
        switch (type_) {
        case ArchiveType::PackedData: return {dataCabinet, storeCabinet};
        case ArchiveType::PlainData: return {storeCabinet};
        case ArchiveType::Configuration: break;
        }
        return {};
    }

    void discardUnusedCabinets() const noexcept {
        for (const char* cabinet : cabinets()) {
            library::discardFile(packedName(files::join(folder_, cabinet)));
        }
    }

    host::Context& context_;
    const host::Globals& globals_;
    host::RegisterData& data_;
    ArchiveType type_;
    QString folder_;
    library::SafetyCopy previous_;
};

} // namespace

bool Archivace(const Register& source, ArchiveType type, const QString& folder) {
    ArchiveRun archive(source, type, folder);
    const bool done = withDataClosed(source, [&] { return archive.run(); });
    showArchiveOutcome(source.context, done);
    return done;
}

} // namespace maint
