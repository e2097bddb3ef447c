/*
 * Turns the stored codes of field types, operators, marks and totals into their Czech texts and
 * properties by searching three constant tables. The public functions are thin lookups that keep
 * no state, so a text is changed in its table row alone. What a missing entry gives differs by
 * table: operators and totals have a fallback text, while a mark must have its row.
 */
#include "sestavy/store/codes.h"

#include <algorithm>
#include <string_view>

namespace sestavy {
namespace {

struct OperatorRow {
    OperatorCode code;
    std::string_view kinds; ///< The letters of the field types for which it is offered and reads like this.
    const char* readable;
};

/// The last row of a code also serves the types for which the code is not offered.
constexpr OperatorRow operators[]{
    {OperatorCode::Equal, "L", "je true "},
    {OperatorCode::Equal, "CM", "začíná "},
    {OperatorCode::Equal, "NDT", "je rovno "},
    {OperatorCode::NotEqual, "L", "je false "},
    {OperatorCode::NotEqual, "C", "nezačíná "},
    {OperatorCode::NotEqual, "MNDT", "není rovno "},
    {OperatorCode::Greater, "CNDT", "je větší než "},
    {OperatorCode::GreaterOrEqual, "CNDT", "je větší nebo rovno "},
    {OperatorCode::Less, "CNDT", "je menší než "},
    {OperatorCode::LessOrEqual, "CNDT", "je menší nebo rovno "},
    {OperatorCode::Contains, "CM", "obsahuje "},
    {OperatorCode::NotContains, "CM", "neobsahuje "},
    {OperatorCode::ContainedIn, "C", "je obsažen v "},
    {OperatorCode::NotContainedIn, "C", "není obsažen v "},
    {OperatorCode::Empty, "CM", "je prázdná položka "},
    {OperatorCode::NotEmpty, "CM", "není prázdná položka "},
    {OperatorCode::EmptyDate, "DT", "je prázdný datum "},
    {OperatorCode::NotEmptyDate, "DT", "není prázdný datum "},
    {OperatorCode::Between, "CNDT", "je v rozmezí "},
    {OperatorCode::Exact, "C", "přesně odpovídá "},
    {OperatorCode::InList, "C", "odpovídá "},
    {OperatorCode::InList, "NDT", "rovno "},
    {OperatorCode::SoundsLike, "C", "zní podobně "},
    {OperatorCode::EqualField, "", "je rovno "},
    {OperatorCode::EndsWith, "CM", "končí "},
};

// Works because the value of a `FieldKind` is its letter. Empty `letters` match no kind, which is
// why `EqualField` is never offered.
bool isAmong(FieldKind kind, std::string_view letters) {
    return letters.find(static_cast<char>(kind)) != std::string_view::npos;
}

struct MarkRow {
    Mark mark;
    const char* text;
    int groupLevel;
    const char* aggregate;
};

// Each `Mark` needs a row with a text of its own, as `markOf` searches the same rows backwards
// from text to mark.
constexpr MarkRow marks[]{
    {Mark::None, "", 0, ""},
    {Mark::Group1, "GRP 1", 1, ""},
    {Mark::Group2, "GRP 2", 2, ""},
    {Mark::Group3, "GRP 3", 3, ""},
    {Mark::Sum, "(SUM)", 0, "SUM"},
    {Mark::Average, "(AVG)", 0, "AVG"},
    {Mark::Count, "(CNT)", 0, "COUNT"},
    {Mark::Max, "(MAX)", 0, "MAX"},
    {Mark::Min, "(MIN)", 0, "MIN"},
    {Mark::Unknown, "?", 0, ""},
};

// The result of the search is not compared with the end, so a mark without a row would read past
// the table.
const MarkRow& rowOf(Mark mark) {
    return *std::ranges::find(marks, mark, &MarkRow::mark);
}

struct TotalRow {
    TotalKind kind;
    const char* footerWord;
    const char* summaryWord;
};

constexpr TotalRow totals[]{
    {TotalKind::Count, " Počet:", "Počet: "},
    {TotalKind::Sum, " Suma:", "Suma: "},
    {TotalKind::Average, " Průměr:", "Průměr: "},
    {TotalKind::Lowest, " Nejmenší:", "Min: "},
    {TotalKind::Highest, " Největší:", "Max: "},
    {TotalKind::Deviation, " Stan. Odchylka:", "Sta. Odchylka: "},
    {TotalKind::Variance, " Rozdílnost:", "Rozdílnost: "},
};

// Returns a copy, because the fallback row is a temporary to which a reference would dangle.
// `TotalKind::None` has no row and takes that fallback.
TotalRow rowOf(TotalKind kind) {
    const auto* found = std::ranges::find(totals, kind, &TotalRow::kind);
    return found == std::end(totals) ? TotalRow{kind, "", "Chyba: "} : *found;
}

} // namespace

bool isKnown(FieldKind kind) {
    return isAmong(kind, "CMDTNL");
}

QString readableOperator(OperatorCode code, FieldKind kind) {
    const char* readable = "{porovnávací operator} ";
    for (const OperatorRow& row : operators) {
        if (row.code == code) {
            // Set before the type is tested, so that without a match the last row of the code
            // stays. `Equal` on a memo stops at "začíná "; on a blank type it runs through to "je
            // rovno ".
            readable = row.readable;
            if (isAmong(kind, row.kinds)) {
                break;
            }
        }
    }
    return readable;
}

bool isOffered(OperatorCode code, FieldKind kind) {
    return std::ranges::any_of(operators,
                               [&](const OperatorRow& row) { return row.code == code && isAmong(kind, row.kinds); });
}

QString markText(Mark mark) {
    return rowOf(mark).text;
}

Mark markOf(const QString& text) {
    // Blanks around the text are ignored but letter case counts: " GRP 2 " gives `Group2`, "grp 2"
    // gives `Unknown`. A blank text matches the empty one of `None`.
    const auto* found = std::ranges::find_if(marks, [&](const MarkRow& row) { return text.trimmed() == row.text; });
    // The unrecognised text itself is not kept: `markText` gives "?" for it afterwards.
    return found == std::end(marks) ? Mark::Unknown : found->mark;
}

int groupLevelOf(Mark mark) {
    return rowOf(mark).groupLevel;
}

QString aggregateOf(Mark mark) {
    return rowOf(mark).aggregate;
}

QString footerWordOf(TotalKind kind) {
    return rowOf(kind).footerWord;
}

QString summaryWordOf(TotalKind kind) {
    return rowOf(kind).summaryWord;
}

} // namespace sestavy
