#include "platform/files/faults.h"

namespace files {
namespace {

// The seam has to reach every file of the process without its users knowing, so it cannot be passed around.
std::atomic<FaultInjection*> inForce = nullptr;
std::atomic<ReadWatch*> watching = nullptr;

enum class Refused { Nothing, Links, LinksAndExclusiveRenames };
std::atomic<Refused> refused = Refused::Nothing;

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
    FaultInjection* fault = inForce;
    if (fault == nullptr) {
        return;
    }
    const int count = ++fault->count_;
    if (count == fault->operation_ && fault->meanwhile_) {
        fault->meanwhile_();
    }
    if (count == fault->operation_ || (count > fault->operation_ && fault->kind_ == Kind::CutOff)) {
        throw platform::Error(fault->error_, path);
    }
}

void FaultInjection::beforeTidyUp(const QString& path) {
    const FaultInjection* fault = inForce;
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
    ++(look == Look::Read ? watch->reads_ : watch->statusQueries_);
    if (watch->watcher_) {
        watch->watcher_(look, path);
    }
}

} // namespace files
