/*
 * Loads the dictionary fields that conditions may test and refuses the whole dictionary at the
 * first fault found. The fields pass through a fixed order of steps: duplicate names, choice of
 * the offered ones, sorting, checks of each field, and at last the form in which conditions see
 * them. Every refusal shows a message and gives an empty list, so a caller needs to test for
 * nothing else. The lookup by name works on any span of fields.
 */
#include "sestavy/conditions/field_dictionary.h"

#include "platform/text/collation.h"
#include "platform/text/strings.h"
#include "sestavy/conditions/condition.h"
#include "sestavy/conditions/value_rule.h"
#include "sestavy/store/definition_store.h"

#include <QSet>

#include <algorithm>

namespace sestavy {
namespace {

constexpr auto errorTitle = "Verbix Error in function VX_LOAD()";

QString labelOf(const DictionaryField& field) {
    // Trimming leaves no blank at either end, so a label without a blank means that the name or
    // the description is missing; the checks below rely on it.
    return (field.name + ' ' + field.description).trimmed();
}

/// Why a field cannot be offered, or "".
QString faultOf(const DictionaryField& field) {
    const QString label = labelOf(field);
    // All conditions and texts are worked out up front and the first true one wins, so the order
    // matters: an empty label also has no blank, and must be caught by the first entry.
    const std::pair<bool, QString> faults[]{
        {label.isEmpty(), "V Data Dictionary zaznamu chybí jméno položky a popis položky."},
        {!label.contains(' '),
         "V Data Dictionary záznamu chybí jméno položky nebo chybí popis položky pro položku : " + label},
        {field.type == FieldKind::None,
         "V Data Dictionary záznamu chybí datový typ položky. Tato položka záznamu je: " + label},
        {!isKnown(field.type), "Data Dictionary záznam obsahuje neznámý datový typ : " + letterOf(field.type) +
                                   " Tato položka záznamu je: " + label},
        {field.type == FieldKind::Text && field.length < 1,
         "Data Dictionary v záznamu je položka typu character, ale není zadána délka pro položku: " + label},
        {label.section(' ', 1).trimmed().size() > 26,
         "Data Dictionary záznam obsahuje popis položky delší než 26 znaků pro položku : " + label},
        {isValidation(field.rule) && field.ruleMessage.isEmpty(),
         "Položka obsahuje potvrzovací výraz bez chybového hlášení. Potvrzení: " + field.rule},
        {field.rule.toUpper() == "/F",
         "Položka potvrzení obsahuje '/F' bez funkčního jména! Tato položka záznamu je : " + label},
    };
    const auto* fault = std::ranges::find(faults, true, &std::pair<bool, QString>::first);
    // The blank separates this text from the row details that the caller appends.
    return fault == std::end(faults) ? QString() : fault->second + ' ';
}

QString faultOf(const std::vector<DictionaryField>& fields, const QString& cDataDic_id) {
    if (fields.empty()) {
        return "Data dictonary položky nebyly uloženy do seznamu (pick list) protože VX_DICT.FIELD_PICK "
               "položka nebyla nastavena na true pro žádnou položku.";
    }
    // When every label is empty, one message about the dictionary replaces a complaint about its
    // first row.
    if (std::ranges::all_of(fields, [](const DictionaryField& field) { return labelOf(field).isEmpty(); })) {
        return "The data dictionary loading function VX_LOAD() did not find any "
               "fields for the dictionary with the id value of: " +
               cDataDic_id;
    }
    // The number counts from 1 in the list as passed, which `VX_LOAD` has already filtered and
    // sorted, so it is not the position in the stored dictionary.
    for (int row = 1; const DictionaryField& field : fields) {
        if (const QString fault = faultOf(field); !fault.isEmpty()) {
            return fault + "Dictionary položka (některý z aQuery_fld[] array řádku) obsahuje chybu. řádek je : " +
                   QString::number(row).rightJustified(3);
        }
        ++row;
    }
    return {};
}

} // namespace

std::vector<DictionaryField> VX_LOAD(DefinitionStore& store, platform::Messenger& messenger,
                                     const QString& cDataDic_id) {
    std::vector<DictionaryField> fields = store.dictionary(cDataDic_id);
    if (fields.empty()) {
        messenger.stop(cDataDic_id.isEmpty() ? "Data dictionary id proměnná jména cDataDic_id je prázdná!"
                                             : "Dictionary nebyl nalezen v  VX_DICT.DBF pro id hodnotu: " + cDataDic_id,
                       errorTitle);
        return {};
    }
    // This runs before the filtering, so a duplicate among fields that are not offered also stops
    // the load.
    if (!VX_DUPCK(messenger, fields)) {
        return {};
    }
    // Only fields marked for picking and without an expression remain. This can empty the list,
    // which `faultOf` reports.
    std::erase_if(fields, [](const DictionaryField& field) { return !field.pickable || !field.expression.isEmpty(); });
    sortByName(fields);
    if (const QString fault = faultOf(fields, cDataDic_id); !fault.isEmpty()) {
        messenger.stop(fault, errorTitle);
        return {};
    }
    // The adaptation comes last, so the checks above see lengths and pictures as the store gave
    // them.
    std::ranges::transform(fields, fields.begin(), forConditions);
    return fields;
}

bool VX_DUPCK(platform::Messenger& messenger, std::span<const DictionaryField> dictionary) {
    QSet<QString> names;
    for (const DictionaryField& field : dictionary) {
        // Names are compared in capitals, so "Odb.Name" and "ODB.NAME" clash. Two fields without a
        // name clash too, and are reported here rather than by `faultOf`.
        if (names.contains(field.name.toUpper())) {
            messenger.stop("Data Dictionary obsahuje dvě nebo více kopii jména položky: " + field.name, errorTitle);
            return false;
        }
        names << field.name.toUpper();
    }
    return true;
}

void sortByName(std::vector<DictionaryField>& fields) {
    // The order follows `text::compare`, not character codes, and names that compare equal keep
    // their order.
    std::ranges::stable_sort(
        fields, [](const DictionaryField& a, const DictionaryField& b) { return text::compare(a.name, b.name) < 0; });
}

const DictionaryField* fieldNamed(std::span<const DictionaryField> fields, const QString& name) {
    const auto found =
        std::ranges::find_if(fields, [&](const DictionaryField& field) { return text::sameName(field.name, name); });
    // The pointer leads into the caller's own fields, so it holds only while they are neither
    // moved nor destroyed. Without a match it is null, and the caller must test for that.
    return found == fields.end() ? nullptr : &*found;
}

} // namespace sestavy
