#include "maint/rebuild/rebuild.h"

#include "host/file_groups.h"
#include "library/application/recovery.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"

namespace maint {
namespace {

/// Walks through a fixed list of steps.
class Steps {
public:
    Steps(const StepReport& report, QStringList titles) : report_(report), titles_(std::move(titles)) {}

    void next() {
        ++step_;
        tell();
    }
    /// For long work within a step, so that the window goes on being painted.
    [[nodiscard]] platform::Progress heartbeat() const {
        return [this](qint64, qint64) { tell(); };
    }

private:
    void tell() const { report_(step_, titles_[step_ - 1], static_cast<int>(titles_.size())); }

    const StepReport& report_;
    QStringList titles_;
    int step_ = 0;
};

class DataRebuild {
public:
    DataRebuild(const Register& target, const StepReport& report)
        : context_(target.context), data_(target.data), copy_(library::workCopy(context_)),
          markerPath_(context_.globals.inData(library::rebuildMarker)),
          steps_(report, {"Smazání souborů z pracovního adresáře", "Kopírování souborů do pracovního adresáře",
                          "Smazání indexů, úprava tabulek", "Vytvoření nových datových souborů",
                          "Kontrola obnovených souborů", "Smazání souborů z pracovního adresáře", "Otevření souborů"}) {
    }

    bool run() {
        // The copy lies in the work folder, which an archive at another station would otherwise empty or pack.
        std::optional<files::FolderClaim> claim;
        if (!context_.attempt("Reindex",
                              [&] { claim = library::claimWorkFolder(context_, {context_.globals.Path}); })) {
            return false;
        }
        if (!claim) {
            library::explainTakenWorkFolder(context_);
            return false;
        }
        const auto release = qScopeGuard([&] { library::releaseWorkFolder(context_, claim); });
        if (!makeRoom() || !takeCopy()) {
            return false;
        }
        rebuild();
        steps_.next();
        library::clearFolder(copy_.folder());
        steps_.next();
        data_.OpenData();
        return true;
    }

private:
    bool makeRoom() {
        steps_.next();
        context_.messenger.notice("Moment probíhá záloha souborů ...");
        copy_.discard();
        const qint64 size = host::VelFile(context_.globals, context_.globals.Path, host::FileGroup::Register);
        return host::VolneMisto(context_, copy_.folder(), size,
                                "Nedostatek volného místa na pracovním disku.\n"
                                "Reindex nelze provést ... (data v prac. adresáři byla smazána)");
    }

    bool takeCopy() {
        steps_.next();
        // The marker is claimed from the moment that it appears: made and claimed after, a station that starts in
        // between would take it for one that a rebuild left which broke off.
        const auto setMarker = [&] { marker_.emplace(files::Replacement(markerPath_).commitClaimed()); };
        if (context_.attempt("Reindex", setMarker) &&
            copy_.take({host::masksOf(host::FileGroup::Register, context_.globals)}, steps_.heartbeat())) {
            return true;
        }
        context_.warn("Došlo k chybě při vytváření pracovních dat ...");
        removeMarker();
        return false;
    }

    void rebuild() {
        // The copy is read without its indexes and container, so this step has nothing to change in it.
        steps_.next();
        steps_.next();
        if (!context_.attempt("Reindex", [&] { data_.u_ObnovData(copy_.folder(), steps_.heartbeat()); })) {
            giveUp();
        }
        steps_.next();
        if (!copy_.commitAfter("Reindex", [&] { data_.u_Idx_Kontrol(copy_.folder()); })) {
            giveUp();
        }
        removeMarker();
    }

    [[noreturn]] void giveUp() const { leaveToNextStart(context_, "Obnova databáze se nezdařila."); }

    void removeMarker() {
        marker_.reset();
        files::removeFile(markerPath_);
    }

    host::Context& context_;
    host::RegisterData& data_;
    library::SafetyCopy copy_;
    QString markerPath_;
    std::optional<files::File> marker_;
    Steps steps_;
};

} // namespace

bool rebuildData(const Register& target, const StepReport& report) {
    return withDataClosed(target, [&] { return DataRebuild(target, report).run(); });
}

bool rebuildIndexes(const Register& target, const std::function<bool()>& GenRei, const StepReport& report) {
    Steps steps(report,
                {"Uzavření datových souborů ", "Obnova indexů", "Obnova indexů generátoru sestav", "Otevření souborů"});
    steps.next();
    bool storeDone = false;
    const bool done = withDataClosed(target, [&] {
        steps.next();
        if (!target.context.attempt("Index", [&] { target.data.u_Index(steps.heartbeat()); })) {
            leaveToNextStart(target.context, "Obnova indexů se nezdařila.");
        }
        steps.next();
        storeDone = GenRei();
        steps.next();
        target.data.OpenData();
        return true;
    });
    return done && storeDone;
}

} // namespace maint
