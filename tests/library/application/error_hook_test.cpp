/*
 * Drives library::answerError with numbered errors and checks what comes of a call: the Recovery
 * it returns, the texts it sends to the scripted messenger and the flags it sets in the globals.
 * Calls mostly go through raise(), and takeFlags() closes a case by emptying flags and messages
 * together, so that the next case in the same context starts from nothing. The later tests vary
 * the attempt number, the repair callback, the scripted answers and the Debug flag.
 */
#include "library/application/error_hook.h"

#include "support/scripted_messenger.h"
#include "support/testing.h"

namespace {

using platform::Answer;
using platform::Recovery;
using support::Says;
using testing::ElementsAre;

class ErrorHook : public testing::Test {
protected:
    // The line number is fixed at 7, which is where the 7 in the expected texts comes from.
    Recovery raise(int number, const QString& method, int attempt = 1, const std::function<void()>& repair = {}) {
        const platform::Error error(static_cast<platform::ErrorNumber>(number), {}, "Text");
        return library::answerError(context, {error, method, 7, attempt}, repair);
    }
    /// The flags that are set, which are then cleared with the messages.
    QString takeFlags() {
        host::Globals& globals = context.globals;
        messenger.messages.clear();
        // The names are joined in a fixed order without a separator, so two flags at once would
        // read "lChybalObnova" and fail a comparison with either one.
        return QString(std::exchange(globals.lChyba, false) ? "lChyba" : "") +
               (std::exchange(globals.lObnova, false) ? "lObnova" : "") +
               (std::exchange(globals.plMainError, false) ? "plMainError" : "");
    }

    support::ScriptedMessenger messenger;
    host::Context context{messenger};
};

TEST_F(ErrorHook, AnswersEachErrorAsItsRuleSays) {
    const struct {
        int number;
        const char* method;
        const char* message;
        const char* flags;
        Recovery recovery;
    } cases[] = {
        {15, library::filterCondition, "Špatně zadaná podmínka filtru ...", "lChyba", Recovery::GoOn},
        {15, "Any", "Poškozená tabulka ...", "lObnova", Recovery::GoOn},
        {41, "Any", "", "lChyba", Recovery::GoOn},
        {56, "Any", "Málo místa na disku. Program bude ukončen.\n", "lChyba", Recovery::Abandon},
        {108, "copyfile", "Nelze zapisovat na výstupní zařízení ...", "lChyba", Recovery::GoOn},
        {108, "Any", "Chyba číslo    :  108\nChybová zpráva : Text\nNázev programu : Any\nČíslo řádku    :    7",
         "plMainError", Recovery::GoOn},
        {114, "Any", "zašlete výrobci.\nChyba číslo    :  114", "", Recovery::End},
        {202, "Tisky", "není přístupné ... (Tisky      7)", "lChyba", Recovery::GoOn},
        {1552, "Any", "Chyba číslo    : 1552", "plMainError", Recovery::GoOn},
        {1705, "OpenData", ".....\n\nPravděpodobně nelze vytvořit adresář\n\nNázev", "", Recovery::Abandon},
        {1705, "Any", "Odepřen přístup k souboru", "lChyba", Recovery::GoOn},
        {1707, "Any", "", "", Recovery::Retry},
        {1961, "Any", "", "", Recovery::GoOn},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.number << " in " << each.method);
        EXPECT_EQ(raise(each.number, each.method), each.recovery);
        EXPECT_THAT(messenger.texts().join('|'), Says(each.message));
        // An empty expected text means that nothing was sent at all, as for 41, 1707 and 1961.
        // This has to be read before takeFlags(), which clears the messages.
        EXPECT_EQ(messenger.messages.empty(), *each.message == 0);
        EXPECT_EQ(takeFlags(), each.flags);
    }
    // Which table is damaged is said under the message.
    const platform::Error damaged(platform::NotATable, "GEN_SEST/VX_S_SET.DBF");
    (void)library::answerError(context, {damaged, "Any", 7, 1});
    EXPECT_THAT(messenger.texts(), ElementsAre("Poškozená tabulka ...\nGEN_SEST/VX_S_SET.DBF"));
}

TEST_F(ErrorHook, AMissingIndexIsNotRetriedForEver) {
    EXPECT_EQ(raise(platform::IndexMissing, "Any", 4), Recovery::GoOn);
    EXPECT_EQ(takeFlags(), "plMainError");
}

TEST_F(ErrorHook, DamagedIndexesAndContainersAreRepairedDuringTheStart) {
    int repairs = 0;
    // Without a repair the table above expects End for 114 and a message for 1552; with one, both
    // go on silently after a single call of it.
    for (const int number : {114, 1551, 1552}) {
        EXPECT_EQ(raise(number, "Any", 1, [&] { ++repairs; }), Recovery::GoOn);
    }
    EXPECT_EQ(repairs, 3);
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(ErrorHook, AbortRollsBackAndAbandonsExceptForADeveloper) {
    context.data.beginTransaction();
    // One answer for each of the three times that 10 is raised; the last Abort is given with Debug
    // on and yields GoOn.
    messenger.answers = {Answer::Retry, Answer::Abort, Answer::Abort};
    EXPECT_EQ(raise(10, "Any"), Recovery::Retry);
    EXPECT_EQ(raise(10, "Any"), Recovery::Abandon);
    EXPECT_EQ(context.data.transactionLevel(), 0);

    context.globals.Debug = true;
    EXPECT_EQ(raise(10, "Any"), Recovery::GoOn);
    // Also drops the messages of the three earlier errors, so that the duplicate key is the one
    // text left to compare.
    EXPECT_EQ(takeFlags(), "plMainError");
    std::ignore = raise(platform::DuplicateKey, "Uloz");
    EXPECT_THAT(messenger.texts(), ElementsAre("Duplicita údajů ...\nPRG - Uloz Řádek -    7"));
}

} // namespace
