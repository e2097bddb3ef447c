#pragma once

#include "pair_station.h"

#include <map>
#include <set>

namespace pairs {

/// What a run of a pair came to.
struct Tally {
    std::map<QString, int> done;    ///< By operation.
    std::map<QString, int> refused; ///< By operation, in the program's words.
    std::map<QString, int> faults;  ///< By kind: an error's number ("E202"), "told", "lost", "mixed", "left" ...
    QStringList examples;           ///< A few faults as they were found.
    std::map<QString, std::set<QString>> refusals; ///< By operation: what the refused were told.
    std::map<QString, int> refusedForUsers; ///< By operation: refused because users were in the definition store.
    std::map<QString, int> longestWait;     ///< By operation: the milliseconds of its longest wait without a notice.
    std::map<QString, int> unshown;         ///< By operation: waits that went on past the silence without a notice.
    int kills = 0;

    void noteWait(const QString& operation, int milliseconds);
    void fault(const QString& kind, const QString& example);
    [[nodiscard]] int faultCount() const;
    /// One line: the pair, what was done and refused, and the faults by kind.
    [[nodiscard]] QString summary(const QString& pair) const;
};

/// Makes the root on which the stations of a pair work, with the definitions, settings and layouts that they share,
/// and, when `archived`, the archives that restores put back.
void makeRoot(const QString& root, bool archived);

/// Starts the program on the root as the next user does, and checks that each operation of the diary was done whole
/// or refused, and that nothing is lost, mixed, taken or left behind.
/// `scratch` is a folder of the test's own for what the check writes.
[[nodiscard]] Tally checkRoot(const QString& root, const QString& scratch, const QStringList& operations);

} // namespace pairs
