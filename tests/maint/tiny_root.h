#pragma once

#include "app/procedures/register.h"
#include "maint/rebuild/closed_data.h"
#include "support/faults.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"

#include <map>

namespace support {

/// Files by their paths, with their bytes.
using Files = std::map<QString, QByteArray>;

/// The paths of the files that are not in both, or not the same.
[[nodiscard]] QStringList differingFiles(const Files& found, const Files& expected);

/// A root with two register tables, a store of a few rows and one layout, under the application's error table. It is
/// small enough to be made anew for every file operation that a test makes fail.
class TinyRoot {
public:
    /// A copy of `model`, or else a new root in the state "old".
    explicit TinyRoot(const TinyRoot* model = nullptr);
    /// The program started anew on a root that is there already.
    explicit TinyRoot(const QString& existing);

    /// Gives the data, the store and the layouts other contents, all marked with `state`.
    void fill(const QString& state);
    /// The live rows of the register's tables, and the accounting export.
    [[nodiscard]] QStringList dataRows() const;
    /// The live rows of the store, and the layouts.
    [[nodiscard]] QStringList storeRows(const QStringList& leaving = {}) const;
    /// Every file of the data, the accounting export, the store and the layouts, with its bytes.
    [[nodiscard]] Files registerFiles() const;

    /// Runs an operation under the fault. True when it returned that, rather than false or ending the program.
    bool runUnder(Fault& fault, const std::function<bool()>& operation);
    /// Whether a restore or a change of the store left its folder behind, which would tell the next start that it broke
    /// off.
    [[nodiscard]] bool leftWorkBehind() const;
    /// What the next start does about interrupted work.
    void restart();
    [[nodiscard]] bool wasTold(const QString& words) const { return messenger.texts().join('\n').contains(words); }

    TempFolder folder;
    ScriptedMessenger messenger;
    host::Context context{messenger};
    app::SampleRegister data{context};
    const maint::Register target{context, data};
    const QString archive = folder.path("ARCHIV");

private:
    void describe();
    void create();

    std::shared_ptr<void> hook_;
};

} // namespace support
