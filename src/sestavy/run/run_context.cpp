/*
 * Gives the set-up window its texts, finds the layout file for the present output type, and writes
 * the changed settings back to the report's row. The store is asked for the row anew at each
 * write, so only real differences are sent.
 */
#include "sestavy/run/run_context.h"

#include "platform/files/path.h"
#include "sestavy/conditions/readable.h"

#include <algorithm>

namespace sestavy {
namespace {

// Gives the window a line to show where a list would be empty.
QStringList orElse(const QStringList& lines, const QString& line) {
    return lines.isEmpty() ? QStringList{line} : lines;
}

} // namespace

QStringList RunContext::aCond_list() const {
    QStringList lines;
    std::ranges::transform(aCondition, std::back_inserter(lines), VX_SAY_C);
    return orElse(lines, "Je potřeba nastavit filtr");
}

QStringList RunContext::aFld_desc() const {
    return orElse(entryTexts(aFld_list, SetKind::Fields), "Je potřeba vybrat výstupní položky");
}

QStringList RunContext::aSort_desc() const {
    return orElse(entryTexts(aSort_list, SetKind::Sort), "Setříděno podle aktuální položky");
}

QString RunContext::layoutPath() const {
    if (!usesLayout(cOutput_type)) {
        return {};
    }
    // The last name serves whatever type with a layout is neither Report nor FormReport.
    const QString cReptFormName = cOutput_type == OutputType::Report       ? cQuery_id.cLayoutNameCol()
                                  : cOutput_type == OutputType::FormReport ? cQuery_id.cLayoutNameForm()
                                                                           : cQuery_id.cLayoutNameDS();
    return files::join(generator.context.globals.PathSestQ, cReptFormName + ".FRX");
}

void RunContext::storeSetUp(bool withCheckBoxes) const {
    const std::optional<QueryRow> stored = report();
    if (!stored) {
        return;
    }
    const table::Schema& fields = generator.store.table("VX_LIST").schema();
    table::Assignments changes;
    // The width is asked of the table's own schema, so a name that does not fit is left out rather
    // than cut.
    if (!cOutputFileName.isEmpty() && cOutputFileName != stored->outputName &&
        fields[fields.indexOf(u"F_QRY_NAME")].fits(cOutputFileName)) {
        changes.push_back({"F_QRY_NAME", cOutputFileName});
    }
    // A type without a code cannot be stored, so the row keeps its former one.
    if (const QString code = infoOf(cOutput_type).code; !code.isEmpty() && code != stored->outputCode) {
        changes.push_back({"F_OUT_TYPE", code});
    }
    // One changed box writes both. If only `lB_browse` differs, F_UNIQUE is written again with the
    // value it had.
    if (withCheckBoxes && (stored->browse != lB_browse || stored->unique != lB_unique)) {
        changes.insert(changes.end(), {{"F_BROWSE", lB_browse}, {"F_UNIQUE", lB_unique}});
    }
    if (!changes.empty()) {
        store(changes);
    }
}

} // namespace sestavy
