/*
 * Picks the reaction to a reported error from an ordered table of rules and returns it as a
 * Recovery. The first rule that matches shows its message, raises its host flag and then runs its
 * action, in that order; a rule without an action yields GoOn. Actions receive the context, the
 * report and the repair callback bundled in an Incident. Some pass the case on: a damaged index
 * can end in the container repair, and several paths end in the question that askUser puts.
 */
#include "library/application/error_hook.h"

#include "platform/text/strings.h"

namespace library {
namespace {

using platform::Recovery;

constexpr int missingIndexRetries = 3;

/// One error on its way through the table.
struct Incident {
    // These are references, so an Incident must not outlive the answerError call that builds it.
    host::Context& context;
    const platform::ErrorReport& report;
    const std::function<void()>& repairAtStart;

    [[nodiscard]] QString line(int width) const { return QString::number(report.line).rightJustified(width); }
    [[nodiscard]] QString numberLine() const { return QString("Chyba číslo    : %1").arg(report.error.number(), 4); }
    [[nodiscard]] QString placeLines() const {
        return "Název programu : " + report.method + "\nČíslo řádku    : " + line(4);
    }
    [[nodiscard]] QString details() const {
        return numberLine() + "\nChybová zpráva : " + report.error.text() + '\n' + placeLines();
    }
};

// Maps the user's answer to a Recovery. Retry returns before any flag is touched, so a repeated
// attempt starts without plMainError having been set here.
Recovery askUser(const Incident& incident, const QString& text) {
    host::Context& context = incident.context;
    const auto answer = context.messenger.show({text, platform::Icon::Exclamation, context.globals.cPrgNaz,
                                                platform::Buttons::AbortRetryIgnore, platform::Answer::Ignore});
    if (answer == platform::Answer::Retry) {
        return Recovery::Retry;
    }
    if (answer == platform::Answer::Abort) {
        // In Debug, Abort does not abandon: it logs the details and then goes on just as Ignore
        // does.
        if (!context.globals.Debug) {
            // The sessions of forms roll back as the forms are destroyed.
            while (context.data.transactionLevel() > 0) {
                // Transactions can be nested, so one rollback may not be enough; the loop runs
                // until the level is 0.
                context.data.rollback();
            }
            return Recovery::Abandon;
        }
        // The place for a developer's breakpoint.
        qWarning("%s", qUtf8Printable(incident.details()));
    }
    // Reached by Ignore, and by Abort in Debug. The flag is what tells later code that an error
    // was passed over.
    context.globals.plMainError = true;
    return Recovery::GoOn;
}

Recovery unexpected(const Incident& incident) {
    return askUser(incident, incident.details());
}

Recovery diskFull(const Incident& incident) {
    incident.context.messenger.stop(
        "Málo místa na disku. Program bude ukončen.\nUvolněte místo na disku a spusťte program znovu ...",
        incident.context.globals.cPrgNaz);
    return Recovery::Abandon;
}

Recovery damagedContainer(const Incident& incident) {
    // An empty callback means that no repair can be made now, so the user decides instead.
    if (!incident.repairAtStart) {
        return unexpected(incident);
    }
    incident.repairAtStart();
    return Recovery::GoOn;
}

Recovery damagedIndex(const Incident& incident) {
    // During the start-up checks an index is repaired by the same callback as a container, and no
    // message is shown from here.
    if (incident.repairAtStart) {
        return damagedContainer(incident);
    }
    if (incident.context.globals.Debug) {
        return askUser(incident, "[1] Systém pozdě uvolnil soubor k zápisu.\n" + incident.details());
    }
    incident.context.warn("[1] Systém pozdě uvolnil soubor k zápisu. Vypsanou chybovou zprávu zašlete výrobci.\n" +
                          incident.details());
    // Outside Debug the user gets no choice: after the warning the result is End, not Abandon.
    return Recovery::End;
}

Recovery badPath(const Incident& incident) {
    incident.context.warn("Špatně zadaná cesta, zařízení není přístupné ... (" + incident.report.method + "  " +
                          incident.line(5) + ')');
    return Recovery::GoOn;
}

Recovery unsavedChanges(const Incident& incident) {
    // Every cursor is reverted, not just the one that raised the error, since the report is not
    // consulted here.
    for (table::Cursor* cursor : incident.context.data.cursors()) {
        cursor->revertChanges();
    }
    return Recovery::GoOn;
}

Recovery accessDenied(const Incident& incident) {
    const QString& name = incident.report.error.name();
    incident.context.messenger.clearNotice();
    incident.context.warn(incident.numberLine() + "\nOdepřen přístup k souboru .....\n\n" +
                          (name.isEmpty() ? "Pravděpodobně nelze vytvořit adresář" : name) + "\n\n" +
                          incident.placeLines());
    const QStringList openingTheData{"OpenData", "Otevri", "OpenDalsi", "m_tag_kontrola"};
    // For these methods the result is Abandon and lChyba stays unset. That is why the table row
    // carries no flag and this function sets it itself further down.
    if (openingTheData.contains(incident.report.method, Qt::CaseInsensitive)) {
        return Recovery::Abandon;
    }
    incident.context.globals.lChyba = true;
    return Recovery::GoOn;
}

Recovery missingIndex(const Incident& incident) {
    // Attempts 1 to 3 are repeated without a word; attempt 4 brings the question to the user.
    return incident.report.attempt <= missingIndexRetries ? Recovery::Retry : unexpected(incident);
}

Recovery duplicateKey(const Incident& incident) {
    const QString place = "\nPRG - " + incident.report.method + " Řádek - " + incident.line(4);
    // The method and line are added only in Debug; other users see just the first sentence.
    incident.context.warn("Duplicita údajů ..." + (incident.context.globals.Debug ? place : QString()));
    return Recovery::GoOn;
}

struct Rule {
    std::vector<int> numbers;                      ///< Empty for any error.
    const char* method = nullptr;                  ///< Null for any method.
    const char* message = nullptr;                 ///< Shown first.
    bool namesIt = false;                          ///< The message has the file that the error concerns under it.
    bool host::Globals::*flag = nullptr;           ///< Set then.
    Recovery (*action)(const Incident&) = nullptr; ///< Null to go on.

    [[nodiscard]] bool matches(const platform::ErrorReport& report) const {
        // Both conditions must hold, so the CannotWrite row does not match an error raised outside
        // CopyFile.
        return (numbers.empty() || std::ranges::count(numbers, static_cast<int>(report.error.number())) > 0) &&
               (method == nullptr || text::sameName(report.method, QString(method)));
    }
};

/// The first rule that matches decides. Bare numbers are those that only the host's own code raises.
const std::vector<Rule>& rules() {
    using namespace platform;
    constexpr auto lChyba = &host::Globals::lChyba;
    constexpr auto lObnova = &host::Globals::lObnova;
    // Order matters. The filter rows come first and name no numbers, so DiskFull under
    // Filter.condition gives the filter message and GoOn, not diskFull's Abandon. A row with
    // numbers alone passes the error over silently.
    static const std::vector<Rule> table{
        {.method = filterCondition, .message = "Špatně zadaná podmínka filtru ...", .flag = lChyba},
        {.method = filterPosition, .flag = lChyba},
        {.numbers = {NotATable}, .message = "Poškozená tabulka ...", .namesIt = true, .flag = lObnova},
        {.numbers = {DamagedMemoFile, 978, 980, 986}, .flag = lChyba},
        {.numbers = {DiskFull}, .flag = lChyba, .action = diskFull},
        {.numbers = {CannotWrite},
         .method = "CopyFile",
         .message = "Nelze zapisovat na výstupní zařízení ...",
         .flag = lChyba},
        {.numbers = {DamagedIndex}, .action = damagedIndex},
        {.numbers = {BadPath}, .flag = lChyba, .action = badPath},
        {.numbers = {UnsavedChanges}, .action = unsavedChanges},
        {.numbers = {1550}, .flag = lObnova},
        {.numbers = {1551, DamagedContainer}, .action = damagedContainer},
        {.numbers = {AccessDenied, 1569}, .action = accessDenied},
        {.numbers = {IndexMissing}, .action = missingIndex},
        {.numbers = {DuplicateKey}, .flag = lChyba, .action = duplicateKey},
        {.numbers = {NoPrinter}, .message = "Není nainstalována žádná výchozí tiskárna ..."},
        {.numbers = {1558, 1561, DuplicateField, BadCodePage, FolderExists, 2012}},
        {.action = unexpected},
    };
    return table;
}

} // namespace

Recovery answerError(host::Context& context, const platform::ErrorReport& report,
                     const std::function<void()>& repairAtStart) {
    // The last row has neither numbers nor a method and so matches any report; without it the
    // search could reach the end, which must not be dereferenced.
    const Rule& rule = *std::ranges::find_if(rules(), [&](const Rule& row) { return row.matches(report); });
    if (rule.message != nullptr) {
        const QString& name = report.error.name();
        context.warn(rule.message + (rule.namesIt && !name.isEmpty() ? '\n' + name : QString()));
    }
    // Set before the action runs, so lChyba is already true while diskFull shows its message.
    if (rule.flag != nullptr) {
        context.globals.*rule.flag = true;
    }
    return rule.action != nullptr ? rule.action({context, report, repairAtStart}) : Recovery::GoOn;
}

} // namespace library
