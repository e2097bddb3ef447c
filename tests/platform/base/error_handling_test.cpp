/*
 * Checks what guard does with a thrown Error, which depends on the hook installed last. One
 * failing lambda serves every stage and counts its own runs, so a retry shows as a further run. An
 * outer hook that retries stays installed while inner hooks take its place for one loop pass each.
 */
#include "platform/base/error_handling.h"

#include "support/testing.h"

namespace platform {
namespace {

TEST(ErrorHandling, TheHookInForceDecidesWhatFollows) {
    ErrorHandling errors;
    int runs = 0;
    const auto failing = [&] {
        ++runs;
        throw Error(DamagedTable, "A.DBF");
    };
    EXPECT_THROW(errors.guard("Any", failing), Error) << "Without a hook the error goes on.";

    std::vector<int> attempts;
    const auto outer = errors.install([&](const ErrorReport& report) {
        attempts.push_back(report.attempt);
        EXPECT_EQ(report.error.number(), DamagedTable);
        EXPECT_EQ(report.method, "Otevri");
        // Attempts count from 1, so Retry answers attempts 1 and 2 and GoOn the third: three runs,
        // then guard returns false.
        return report.attempt < 3 ? Recovery::Retry : Recovery::GoOn;
    });
    runs = 0;
    EXPECT_FALSE(errors.guard("Otevri", failing));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(attempts, std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(errors.guard("Otevri", [] {}));

    for (const Recovery recovery : {Recovery::Abandon, Recovery::End}) {
        // The returned object keeps the inner hook in force until the pass ends. Dropping it would
        // uninstall the hook at once.
        const auto inner = errors.install([recovery](const ErrorReport&) { return recovery; });
        // A guard that the unwinding passes on its way out must neither stop it nor ask the hook again.
        bool after = false;
        try {
            (void)errors.guard("Outer", [&] {
                (void)errors.guard("Inner", failing);
                after = true;
            });
            ADD_FAILURE() << "The work was not given up.";
        } catch (const Unwind& unwind) {
            EXPECT_EQ(unwind.recovery, recovery);
        }
        EXPECT_FALSE(after);

        std::optional<Recovery> seen;
        errors.onUnwind = [&](Recovery ended) { seen = ended; };
        // guardEvent ends the unwinding itself and hands the recovery to onUnwind, whereas guard
        // lets Unwind through.
        EXPECT_FALSE(errors.guardEvent("Clicked", failing));
        EXPECT_EQ(seen, recovery);
    }
    attempts.clear();
    EXPECT_FALSE(errors.guard("Otevri", failing)) << "The outer hook is in force again.";
    EXPECT_EQ(attempts.size(), 3);
}

} // namespace
} // namespace platform
