#pragma once

#include "app/forms/record_keeper.h"
#include "app/procedures/records.h"
#include "sestavy/generator.h"
#include "support/sample/scripted_windows.h"
#include "support/scripted_messenger.h"

#include <QFile>

#include <random>

namespace stress {

/// One of several users of a root, who works without a pause through the code that the forms use. Whatever the program
/// has reported as done goes into a diary, as a line of the deed, its subject and a number:
///
///     added HW000025 77    a new computer, with this price
///     raised 2 51          the price in this row of HARDWARE is one higher, and the note spells it
///     paired - 9           the prices in `pairedRow` of HARDWARE and SOFTWARE are one higher, in one transaction
///     issued HW0000031 0   a query id
///     saved HW0000031 14   a filter with `conditionsOf` this version
///     reported - 0
///     shared - 5           the shared filter with `conditionsOf` this version, and this in its title
///     picked - 5           the fields (or the sort) of the shared report, as `setOf` this version has them
///     copied HW0000032 0   a copy of the shared report
class Clerk {
public:
    static constexpr int raisedRows = 3;
    static constexpr int pairedRow = 4;

    Clerk(const QString& root, const QString& diary, unsigned seed);

    /// Throws on anything but the refusals that users who meet each other must expect.
    void doSomething();

    /// Their number and each one's value tell the version.
    [[nodiscard]] static sestavy::Conditions conditionsOf(int version);
    /// Their number and each one's name tell the version.
    [[nodiscard]] static std::vector<sestavy::SetRow> setOf(int version);
    /// The version of a set that `setOf` made, or nothing for a mix.
    [[nodiscard]] static std::optional<int> versionOf(const std::vector<sestavy::SetRow>& set);

    /// Every clerk saves these two, and copies the report.
    static inline const sestavy::QueryId sharedFilter{"HW", 9'000'001};
    static inline const sestavy::QueryId sharedReport{"HW", 9'000'002};
    /// Adds them to the store of a root.
    static void share(const QString& root);

private:
    void addComputer();
    void raisePrice();
    void raisePair();
    void saveFilter();
    void runReport();
    void saveSharedFilter();
    void pickSharedFields();
    void copySharedReport();
    void note(const QString& deed, const QString& subject, int number);

    std::mt19937 dice_;
    QFile diary_;
    support::ScriptedMessenger messenger_;
    support::ScriptedWindows windows_;
    host::Context context_{messenger_};
    std::optional<sestavy::Generator> generator_;
    app::SampleRecords writer_{context_};
    table::DataSession form_;
    table::Cursor& computers_;
    app::RecordKeeper keeper_;
    sestavy::QueryId filter_;
    int version_ = 0;
};

} // namespace stress
