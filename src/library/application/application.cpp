/*
 * Takes the register from interrupted work through the data checks to its menus, then runs the
 * event loop until something ends it. `Do` calls `start`, which runs the steps under the error
 * guard. An error goes to `Error`, which during the checks offers a repair as well. `Cleanup`,
 * `end` and `giveUp` stop the loop, and `ended_` and `failed_` tell `Do` whether to enter it and
 * what to return.
 */
#include "library/application/application.h"

#include "library/application/error_hook.h"
#include "library/application/recovery.h"
#include "library/application/start_up_clearing.h"
#include "platform/files/disk.h"

#include <QScopedValueRollback>

namespace library {
namespace {

/// What the start-up checks come to.
enum class Verdict { Open, Rebuild, RestoreMode, Stop };

// The first test that fails decides. A table that fails `TestTabulek` therefore means restore
// mode, even if its index is missing too, and the tags are compared only when all else is in
// order.
Verdict check(DataChecks& oSoubor, host::RegisterData& data) {
    if (!oSoubor.CiziTabulky()) {
        return Verdict::Stop;
    }
    if (!oSoubor.Tabulky() || !oSoubor.TestTabulek()) {
        return Verdict::RestoreMode;
    }
    if (!oSoubor.Indexy()) {
        return Verdict::Rebuild;
    }
    switch (oSoubor.Databaz()) {
    case ContainerCheck::Missing: return Verdict::Rebuild;
    case ContainerCheck::RebuildFailed: return Verdict::Stop;
    case ContainerCheck::Sound: break;
    }
    return data.m_TAG_Kontrola() ? Verdict::Open : Verdict::Rebuild;
}

/// Markers of work that broke off without harm to the data, and what the user is told.
constexpr std::array<std::pair<const char*, const char*>, 2> harmlessMarkers{{
    {"ARCHIV.MEM", "Archívace datových souborů neproběhla v pořádku ..."},
    {"PACK.MEM", "Setřepání datových souborů neproběhlo v pořádku ..."},
}};

} // namespace

Application::Application(Desktop& desktop, Parts parts) : desktop_(desktop), context_(desktop.context), parts_(parts) {
    auto hook = context_.errors.install([this](const platform::ErrorReport& report) { return Error(report); });
    // Held as a `shared_ptr<void>`, which still destroys the real type. The hook thus stays
    // installed until the members go, after the destructor's body.
    hookInForce_ = std::make_shared<decltype(hook)>(std::move(hook));
    context_.errors.onUnwind = [this](platform::Recovery recovery) { giveUp(recovery); };
    desktop_.window.onCloseBox = [this] {
        if (!desktop_.window.isWaiting()) {
            Cleanup();
        }
    };
}

Application::~Application() {
    // These callbacks capture `this`, while the window and the context belong to others, so they
    // are emptied before the object goes.
    desktop_.window.onCloseBox = {};
    context_.errors.onUnwind = {};
    desktop_.toolbar = nullptr;
}

bool Application::Do() {
    if (!start()) {
        return false;
    }
    // The program may have been ended during the start. An `exit` before `exec` has no effect on a
    // Qt event loop, so entering it now would wait for an end that has already come.
    if (!ended_) {
        loop_.exec();
    }
    return !failed_;
}

bool Application::start() {
    bool started = false;
    // `started` stays false when an error breaks the steps off.
    context_.errors.guardEvent("Do", [&] { started = runStartSteps(); });
    return started && !failed_;
}

bool Application::Cleanup() {
    // The forms go first: if one refuses, the data are still open for it.
    if (!desktop_.window.closeForms()) {
        return false;
    }
    parts_.data.u_ZavriFile();
    end();
    return true;
}

void Application::end() {
    // Must be set before the waits are cut short, because `giveUp` takes an unwinding for a
    // failure while this is false.
    ended_ = true;
    desktop_.window.endWaits(platform::Recovery::End);
    loop_.exit();
}

bool Application::runStartSteps() {
    const host::Globals& globals = context_.globals;
    desktop_.toolbar = &parts_.oTbHlavni;
    // The markers are handled before `lObnova` is read, since that step can clear it. `OpenData`
    // can set it, which is why it is tested again below.
    if (!handleMarkers() || (!globals.lObnova && !OpenData())) {
        return false;
    }
    if (globals.lObnova) {
        parts_.oTbHlavni.Tlacitka(false);
    }
    if (!parts_.oDalsi.Zahajeni()) {
        return false;
    }
    parts_.host.MainMenu();
    if (!parts_.oDalsi.DodejMenu()) {
        return false;
    }
    parts_.oTbHlavni.Show();
    parts_.host.unlockKeyTable();

    const host::Settings& settings = context_.settings;
    if (globals.variant == host::Variant::Delmaro && !settings.flag("i_HxcPriStartu") && settings.flag("plPSpustHx")) {
        parts_.HxClient.start(globals);
    }
    return true;
}

bool Application::handleMarkers() {
    host::Globals& globals = context_.globals;
    // A running rebuild comes first: no copy may be put back over the files that it is working on.
    if (rebuildRunsElsewhere(context_) || !recoverRestore(context_, parts_.data)) {
        return false;
    }
    if (files::isFile(globals.inData("OBNOVA2.MEM"))) {
        // With the flag cleared, the data are checked and opened as usual, unless a later step
        // sets it again.
        globals.lObnova = false;
    }
    if (!recoverRebuild(context_, parts_.data)) {
        return false;
    }
    for (const auto& [name, message] : harmlessMarkers) {
        if (const QString marker = globals.inData(name); files::isFile(marker)) {
            context_.inform(message);
            // Guarded on its own, so that a marker that cannot be deleted does not stop the start.
            context_.errors.guard("Do", [&] { files::removeFile(marker); });
        }
    }
    if (!parts_.oDalsi.DalsiMem()) {
        return false;
    }
    // Every copy in the work folder has been put back by now, so what an archive left there can go.
    clearAbandonedArchive(context_);
    clearAbandonedLocksAndTemporaries(globals);
    return true;
}

bool Application::OpenData() {
    // The lambda confines `checking_` to the checks. It is back to its old value when the verdict
    // is acted on, so errors in opening or rebuilding get the ordinary answer.
    const Verdict verdict = [&] {
        const QScopedValueRollback checking(checking_, true);
        return check(parts_.oSoubor, parts_.data);
    }();
    switch (verdict) {
    case Verdict::Open: parts_.data.OpenData(); return true;
    case Verdict::Rebuild: return parts_.host.Reindex();
    // The start goes on with the data closed, and `runStartSteps` then switches the toolbar's
    // buttons.
    case Verdict::RestoreMode: context_.globals.lObnova = true; return true;
    case Verdict::Stop: break;
    }
    return false;
}

platform::Recovery Application::Error(const platform::ErrorReport& report) {
    if (!checking_) {
        return answerError(context_, report);
    }
    return answerError(context_, report, [this] {
        // Switched off during the repair, so that an error inside it does not offer the same
        // repair again.
        const QScopedValueRollback repairing(checking_, false);
        if (!parts_.oSoubor.Tabulky()) {
            context_.globals.lObnova = true;
        } else if (!parts_.host.Reindex()) {
            // The checks cannot go on after a failed rebuild, so the work is abandoned by
            // unwinding.
            throw platform::Unwind{platform::Recovery::Abandon};
        }
    });
}

void Application::giveUp(platform::Recovery recovery) {
    // The waits that `end` cuts short arrive here too, and are no failure.
    failed_ = failed_ || !ended_;
    // Changed only after `failed_` has read it: a first call without `end` records a failure, and
    // later calls keep it.
    ended_ = true;
    desktop_.window.endWaits(recovery);
    loop_.exit();
}

} // namespace library
