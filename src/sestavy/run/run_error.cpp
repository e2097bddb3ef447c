/*
 * Runs a piece of work and turns a platform::Error from it into a message box and an ErrorLevel.
 * The task decides first: any error of a SELECT is explained as a fault of the statement. For
 * printing, an unknown name is explained as a field that the layout uses and the output lacks, and
 * the rest get a general message with number and text.
 */
#include "sestavy/run/run_error.h"

namespace sestavy {
namespace {

const char* const paragraph = "\n  \n";

void explainSelect(const RunContext& run, const platform::Error& error) {
    // Cut to 76 characters because, outside the debug mode, this text becomes the title of the
    // box.
    const QString message = error.text().left(76).trimmed();
    const QString lead = QString("The SQL SELECT statement that is being executed by Verbix has an error in it.  This "
                                 "error may be in the join condition.  It could also be in the spelling of a field or "
                                 "file name.") +
                         paragraph;
    // In debug mode the parts of the statement are already on view, so the user is sent to them.
    // Otherwise the text tells how to turn that mode on.
    if (run.generator.lDebug_mode) {
        run.generator.messenger.stop(lead +
                                         "Carefully review each component of the SQL SELECT statement that is shown in "
                                         "the lDebug_mode window for correct spelling and logic.  This review can "
                                         "often reveal the cause of the error." +
                                         paragraph + "The error message is:\n" + message,
                                     "Error In The SQL SELECT Statement");
        return;
    }
    run.generator.messenger.stop(lead + "To identify its cause, set the lDebug_mode parameter that is passed into "
                                        "VX_MAN() to true.  Then, run the query again. This will cause the components "
                                        "of the SQL SELECT statement to be shown in a window for your inspection.  "
                                        "Carefully review each section of this statement for correct spelling and "
                                        "logic. This process will often reveal the cause of the error.",
                                 message);
}

void explainMissingField(const RunContext& run, const QString& name) {
    // Output types other than Report and DetailSummary are all described by the last wording.
    const QString kind = run.cOutput_type == OutputType::Report          ? "sloupcová sestava"
                         : run.cOutput_type == OutputType::DetailSummary ? "Detail/Summary-sestava"
                                                                         : "řádková sestava";
    run.generator.messenger.stop("Sestava nebyla vygenerována protože " + kind + " obsahuje položku jména " + name +
                                     " která není ve výstupních položkách. " + paragraph +
                                     "Možnosti odstranění problému:" + paragraph +
                                     "(1) Provést reset formuláře.\n"
                                     "(2) Přidat chybějící položku do výstupních položek.\n"
                                     "(3) Odstranit položku z formuláře.",
                                 "Missing Field In Output Field Set");
}

} // namespace

// Only platform::Error is caught, so an exception of an unrelated type passes on to the caller.
// The work is not undone: what it did before the error stays done.
ErrorLevel VX_ERROR(const RunContext& run, Task cTask, const std::function<void()>& work) {
    try {
        work();
        return ErrorLevel::None;
    } catch (const platform::Error& error) {
        // A notice left by the interrupted work, such as a percentage, would otherwise stay on
        // show behind the message box.
        run.generator.messenger.clearNotice();
        // The task is tested before the error number. An unknown name in a SELECT therefore gives
        // SelectFailed and not MissingField, whose advice concerns the layout.
        if (cTask == Task::Select) {
            explainSelect(run, error);
            return ErrorLevel::SelectFailed;
        }
        if (error.number() == platform::UnknownName) {
            explainMissingField(run, error.name().trimmed());
            return ErrorLevel::MissingField;
        }
        // The error text is filled in last, so that a "%1" inside it is not taken for a place to
        // fill.
        run.generator.messenger.stop(
            QString("Sestavu se nepodařilo vytvořit.\n\nChyba %1: %2").arg(error.number()).arg(error.text()),
            "Cannot Generate Report");
        return ErrorLevel::PrintFailed;
    }
}

} // namespace sestavy
