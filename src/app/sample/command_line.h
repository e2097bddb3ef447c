#pragma once

#include "app/sample/root.h"

#include <QStringList>

#include <iosfwd>
#include <optional>

namespace sample {

/// What the program was asked to do.
struct CommandLine {
    QString root;                         ///< Absolute. Without `--root` it lies in the user's data directory.
    std::optional<host::Variant> variant; ///< Without `--variant` the root tells, and a new root is DELMARO.
    QString user;                         ///< The administrator without `--user`.
    bool debug = false;
    bool create = false;
    bool repairStore = false; ///< Sort and reindex the definition store, as an operator's repair.
    int computers = Recipe().computers;
    bool help = false;
    QString mistake; ///< What is wrong with the arguments; empty when nothing is.
};

/// `arguments` are those after the program's name. Needs no application object.
[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

/// Does what needs no display: reports a mistake, prints the help or carries out `--create` or `--repair-store`.
/// Returns the program's exit code then, and nothing when the program is to start.
[[nodiscard]] std::optional<int> runWithoutDisplay(const CommandLine& commandLine, std::ostream& out,
                                                   std::ostream& errors);

/// Creates the sample where the root is vacant, and fills `globals` with the root, the user and the developer mode.
/// Throws `platform::Error`, also for a folder that holds something else or a root of the other variant.
void openRoot(const CommandLine& commandLine, host::Globals& globals);

} // namespace sample
