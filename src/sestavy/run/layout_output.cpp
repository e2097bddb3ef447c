/*
 * Leads a result into a printable layout. requestFor packs the run's settings with two callbacks,
 * through which the layout code asks for a field's place and for leave to regenerate. VX_RTYPE has
 * a layout provided and then opens the print dialog, while generateLayout only builds one; both
 * work through `succeeds`, which turns exceptions and refusals into false.
 */
#include "sestavy/run/layout_output.h"

#include "sestavy/layout/generation.h"
#include "sestavy/run/detail_summary.h"
#include "sestavy/run/run_error.h"
#include "sestavy/setup_windows.h"

#include <algorithm>

namespace sestavy {
namespace {

/// `aSay_missed`: what a layout's expressions are to the user. One that names a dictionary field gets its description.
QStringList describe(Generator& generator, const QStringList& expressions) {
    const std::vector<DictionaryField> dictionary = generator.store.dictionary(generator.cDataDic_id);
    QStringList descriptions;
    for (const QString& expression : expressions) {
        // Only the field part of a dictionary name is compared, without its table, so the first of
        // two equally named fields supplies the description. An expression that matches none is
        // shown trimmed and in upper case.
        const QString name = expression.trimmed().toUpper();
        const auto field = std::ranges::find(dictionary, name,
                                             [](const DictionaryField& row) { return FieldName::of(row.name).field; });
        descriptions << (field == dictionary.end() ? name : field->description);
    }
    return descriptions;
}

// The callbacks hold `run` by reference, so the request must be used up while the run exists.
LayoutRequest requestFor(const RunContext& run) {
    return {.cOutput_type = run.cOutput_type,
            .cReptFormFullName = run.layoutPath(),
            .aFld_spec = run.aFld_list,
            .Sest_Sirka = run.generator.Sest_Sirka,
            .detailSummary = storedDetailSummary(run),
            .placeOf =
                [&run](const QString& cFld_id) {
                    const auto place = VX_FRX_L(run, cFld_id, true);
                    // VX_FRX_L counts from 0 and FieldPlace from 1: the first output field is
                    // found at 0 and passed on as 1. The list itself is still indexed with the
                    // unshifted place.
                    return place ? FieldPlace{static_cast<int>(*place) + 1, run.aFld_list[*place].field.description}
                                 : FieldPlace{};
                },
            .mayRegenerate =
                [&run](const QStringList& missing) {
                    return run.generator.setupWindows.confirmRegeneration(describe(run.generator, missing));
                }};
}

/// A layout that cannot be read or written is explained as any failure of printing is.
bool succeeds(const RunContext& run, const std::function<bool()>& work) {
    bool done = false;
    // VX_ERROR must stand first, as it runs the work that sets `done`. Work that returns false
    // without an exception gives ErrorLevel::None, and `done` then still makes the answer false.
    return VX_ERROR(run, Task::Print, [&] { done = work(); }) == ErrorLevel::None && done;
}

} // namespace

bool VX_RTYPE(RunContext& run, table::Cursor& result) {
    platform::Messenger& messenger = run.generator.messenger;
    if (!run.report()) {
        messenger.noticeAndWait("Dotaz nebyl nalezen!  Jiný uživatel dotaz smazal.");
        return false;
    }
    if (!succeeds(run, [&] { return provideLayout(requestFor(run), result, messenger); })) {
        return false;
    }
    run.generator.setupWindows.showPrintDialog(run, result);
    return true;
}

bool generateLayout(const RunContext& run, table::Cursor& result) {
    return succeeds(run, [&] { return VX_FRX(requestFor(run), result.schema(), run.generator.messenger); });
}

QString cSay_recs(int count) {
    // 1 gives "Vybrán 1 záznam"; any other count, 0 included, takes the plural, as in "Vybráno 5
    // záznamů".
    return QString(count == 1 ? "Vybrán %1 záznam" : "Vybráno %1 záznamů").arg(count);
}

} // namespace sestavy
