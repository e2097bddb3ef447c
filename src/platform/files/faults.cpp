/*
 * Lets tests make disk work fail, be refused or be watched without the code under test being told.
 * Each object puts itself or its setting in a process-wide atomic when made and clears it when
 * destroyed, and the static functions consult that at the moment of each step. So an object acts
 * just for its own lifetime, and the asserts demand that no two of a kind overlap.
 */
#include "platform/files/faults.h"

namespace files {
namespace {

// The seam has to reach every file of the process without its users knowing, so it cannot be passed around.
std::atomic<FaultInjection*> inForce = nullptr;
std::atomic<ReadWatch*> watching = nullptr;

enum class Refused { Nothing, Links, LinksAndExclusiveRenames };
std::atomic<Refused> refused = Refused::Nothing;
std::atomic<bool> figuresWithheld = false;
std::atomic<ChangeHook*> hookInForce = nullptr;
// The hook's own steps, and those of threads that it starts, do not call it again.
std::atomic<bool> hookRunning = false;

} // namespace

FaultInjection::FaultInjection(int operation, Kind kind, platform::ErrorNumber error)
    : operation_(operation), kind_(kind), error_(error) {
    Q_ASSERT(inForce == nullptr);
    inForce = this;
}

FaultInjection::~FaultInjection() {
    inForce = nullptr;
}

void FaultInjection::beforeChange(const QString& path) {
    ChangeHook::run(path);
    FaultInjection* fault = inForce;
    if (fault == nullptr) {
        return;
    }
    // The result of the atomic increment is kept, so of several threads just one gets the chosen
    // number.
    const int count = ++fault->count_;
    if (count == fault->operation_ && fault->meanwhile_) {
        fault->meanwhile_();
    }
    // With operation 3, calls 1 and 2 pass and call 3 throws; call 4 passes under `Fail` but
    // throws under `CutOff`.
    if (count == fault->operation_ || (count > fault->operation_ && fault->kind_ == Kind::CutOff)) {
        throw platform::Error(fault->error_, path);
    }
}

void FaultInjection::beforeTidyUp(const QString& path) {
    const FaultInjection* fault = inForce;
    // The count is read but not raised, so tidying up never shifts which operation is struck.
    if (fault != nullptr && fault->kind_ == Kind::CutOff && fault->count_ >= fault->operation_) {
        throw platform::Error(fault->error_, path);
    }
}

SecondNamesRefused::SecondNamesRefused(Also also) {
    Q_ASSERT(refused == Refused::Nothing);
    refused = also == Also::ExclusiveRenames ? Refused::LinksAndExclusiveRenames : Refused::Links;
}

SecondNamesRefused::~SecondNamesRefused() {
    refused = Refused::Nothing;
}

bool SecondNamesRefused::refusesLinks() {
    return refused != Refused::Nothing;
}

bool SecondNamesRefused::refusesExclusiveRenames() {
    return refused == Refused::LinksAndExclusiveRenames;
}

SizeFiguresWithheld::SizeFiguresWithheld() {
    Q_ASSERT(!figuresWithheld);
    figuresWithheld = true;
}

SizeFiguresWithheld::~SizeFiguresWithheld() {
    figuresWithheld = false;
}

bool SizeFiguresWithheld::inForce() {
    return figuresWithheld;
}

ReadWatch::ReadWatch(std::function<void(Look, const QString&)> watcher) : watcher_(std::move(watcher)) {
    Q_ASSERT(watching == nullptr);
    watching = this;
}

ReadWatch::~ReadWatch() {
    watching = nullptr;
}

void ReadWatch::before(Look look, const QString& path) {
    ReadWatch* watch = watching;
    if (watch == nullptr) {
        return;
    }
    // Counted before the watcher runs, so a look whose watcher throws is still counted.
    ++(look == Look::Read ? watch->reads_ : look == Look::Status ? watch->statusQueries_ : watch->listings_);
    if (watch->watcher_) {
        watch->watcher_(look, path);
    }
}

ChangeHook::ChangeHook(std::function<void(const QString&)> step) : step_(std::move(step)) {
    Q_ASSERT(hookInForce == nullptr);
    hookInForce = this;
}

ChangeHook::~ChangeHook() {
    hookInForce = nullptr;
}

void ChangeHook::run(const QString& path) {
    ChangeHook* hook = hookInForce;
    // `exchange` returns the earlier value, so a change made while the step runs finds true and
    // goes on without it.
    if (hook == nullptr || hookRunning.exchange(true)) {
        return;
    }
    try {
        hook->step_(path);
    } catch (...) {
        // Left at true, the flag would keep every later change from reaching a hook.
        hookRunning = false;
        throw;
    }
    hookRunning = false;
}

} // namespace files
