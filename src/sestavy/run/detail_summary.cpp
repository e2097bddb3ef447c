/*
 * Reads, sets up and describes the Detail/Summary settings of a run. The settings refer to fields
 * by id, and these ids are looked up among the run's output fields, which may have changed since.
 * A field that is no longer there is therefore an expected case, answered with a substitute text
 * or a message.
 */
#include "sestavy/run/detail_summary.h"

#include "sestavy/setup_windows.h"

#include <algorithm>

namespace sestavy {
namespace {

/// Nothing for a field that is not among the output fields.
std::optional<QString> descriptionOf(const RunContext& run, const QString& cFld_id) {
    const auto found = std::ranges::find(run.aFld_list, cFld_id, [](const SetEntry& entry) { return entry.field.id; });
    return found == run.aFld_list.end() ? std::nullopt : std::optional(found->field.description);
}

} // namespace

DetailSummary storedDetailSummary(const RunContext& run) {
    // A run without a report gets the settings of a default `QueryRow`; callers tell from `levels`
    // being 0 that nothing is set up.
    return run.report().value_or(QueryRow()).detailSummary;
}

bool VX_FRX_G(RunContext& run) {
    std::vector<DictionaryField> aGroup_flds;
    for (const SetEntry& entry : run.aFld_list) {
        if (entry.field.type != FieldKind::Memo) {
            aGroup_flds.push_back(entry.field);
        }
    }
    // One field is needed to group by and another to sum up, and memo fields count for neither.
    if (aGroup_flds.size() < 2) {
        run.generator.messenger.warn("Dřív než budete nastavovat Detail/Summary - sestavu , musíte vybrat nejméně dvě "
                                     "výstupní položky, které nejsou typu memo, pro nastavení skupiny a shrnující "
                                     "položky. ",
                                     "Need More Output Fields");
        return false;
    }
    return run.generator.setupWindows.setUpDetailSummary(run, aGroup_flds);
}

// The place counts from 0 and can index `aFld_list`. `lShowError` silences only the last message:
// an empty id or one unknown to the store is reported regardless.
std::optional<std::size_t> VX_FRX_L(const RunContext& run, const QString& cFld_id, bool lShowError) {
    platform::Messenger& messenger = run.generator.messenger;
    if (cFld_id.isEmpty()) {
        messenger.noticeAndWait("VX_FRX_L() Chyba: Funkce je volána s chybějící id položkou!");
        return std::nullopt;
    }
    const std::optional<DictionaryField> field = run.generator.store.fieldWithId(cFld_id);
    if (!field) {
        messenger.stop("Nelze najít v Detail/Summary - sestavě  shrnující položku v dictionary pro id položku : " +
                           cFld_id,
                       "ERROR");
        return std::nullopt;
    }
    // The id serves to get the dictionary field; the output fields are then searched by its name.
    const auto place = placeOf(run.aFld_list, field->name);
    if (!place && lShowError) {
        messenger.warn("Nelze pokračovat v Detail/Summary - sestavě. Musíte přidat položku do výstupních položek, nebo "
                       "předělat nastavení Detail/Summary-sestavy.\n\nNázev položky: " +
                           field->description,
                       "Missing Field");
    }
    return place;
}

QStringList VX_FRX_R(const RunContext& run) {
    // The result has five lines in every case, and those of unused levels stay empty.
    QStringList lines(5);
    const DetailSummary setUp = storedDetailSummary(run);
    if (setUp.levels == 0) {
        lines[0] = "Detail/Summary-sestava nebyla nastavena";
        return lines;
    }
    const auto summary = descriptionOf(run, setUp.summaryField);
    // Without a summary field the word stays empty, so that the substitute text stands alone and
    // the rule below starts at the left edge. A word of 6 characters would shift the rule by 6
    // blanks, to stand under the description.
    const QString word = summary ? summaryWordOf(setUp.total) : QString();
    const QString indent(7, ' ');
    const auto& [first, second, third] = setUp.groupFields;
    lines[0] = word + summary.value_or("  Suma: Chybí summary položka!");
    lines[1] = QString(word.size(), ' ') + QString(23, '_');
    lines[2] = "Skupina: " + descriptionOf(run, first).value_or("Chybí položka první skupiny!");
    if (setUp.levels >= 2 && !second.isEmpty()) {
        lines[3] = indent + descriptionOf(run, second).value_or("Chybí položka druhé skupiny!");
    }
    if (setUp.levels == 3 && !third.isEmpty()) {
        const auto place = VX_FRX_L(run, third, true);
        lines[4] = indent + (place ? run.aFld_list[*place].field.description : "Chybí položka třetí skupiny!");
    }
    return lines;
}

} // namespace sestavy
