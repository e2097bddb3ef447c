/*
 * Holds one table of facts about the output types and answers lookups in it. `outputTypeOf` turns
 * the stored code or older number of a report into an `OutputType`; `infoOf` turns that type back
 * into its row, from which `VX_SAY_O` takes the captions.
 */
#include "sestavy/store/output_type.h"

#include <algorithm>

namespace sestavy {
namespace {

using Type = OutputType;
using Family = OutputFamily;

// `infoOf` dereferences what it finds without testing for the end, so every enumerator of
// `OutputType` needs a row here. Codes and nonzero numbers must stay unique, because
// `outputTypeOf` takes the first match.
constexpr OutputTypeInfo types[]{
    {Type::Report, "REPORT", 1, Family::Layout, "sloupcová sestava"},
    {Type::FormReport, "FORM_REPT", 2, Family::Layout, "řádková sestava"},
    {Type::DetailSummary, "DS_REPT", 3, Family::Layout, "Detail/Summary - sestava"},
    {Type::Browse, "BROWSE", 4, Family::Browse, "prohlížení záznamů"},
    {Type::CurrentTable, "NDB_DBF", 0, Family::Table, "DBF .DBF tabulka", nullptr, "DBF"},
    {Type::Version2Table, "ZEB2X_DBF", 5, Family::Table, "DBF 2.x format .DBF tabulka", "DBF 2.x .DBF tabulka",
     "DBF 2.x"},
    {Type::Version3Table, "ZEBBASE", 6, Family::Table, "dBASE III format .DBF tabulka", "dBASE III .DBF tabulka",
     "dBASE III"},
    {Type::MergeFile, "WORDPERFEC", 7, Family::Merge, "WordPerfect merge soubor"},
    {Type::TextFixed, "TEXT_FIXED", 8, Family::Text, "textový soubor s pevnou délkou záznamu"},
    {Type::TextComma, "TEXT_COMMA", 9, Family::Text, "textový soubor - záznamy oddělené čárkou",
     "textový soubor(oddělovač - čárka)"},
    {Type::TextTab, "TEXT_TAB", 0, Family::Text, "textový soubor - záznamy oddělené tabelátorem",
     "textový soubor(oddělovač - tabelátor)"},
    {Type::TextBlank, "TEXT_BLANK", 0, Family::Text, "textový soubor - záznamy oddělené mezerou",
     "textový soubor(oddělovač - mezera)"},
    {Type::Excel5, "EXCEL5", 0, Family::Sheet, "Excel Version 5 worksheet", "Excel Ver 5 worksheet"},
    {Type::Excel2, "EXCEL2", 10, Family::Sheet, "Excel Version 2 worksheet", "Excel Ver 2 worksheet"},
    {Type::Csv, "CSV", 0, Family::Sheet, "soubor ve formátu CSV"},
    {Type::Lotus2, "LOTUS2", 11, Family::Sheet, "Lotus 123, Version 2 .WK1 sheet", "Lotus 123, .WK1 sheet"},
    {Type::Lotus1, "LOTUS1", 12, Family::Sheet, "Lotus 123, Version 1-A .WKS sheet", "Lotus 123, 1-A .WKS sheet"},
    {Type::Symphony12, "SYMPHONY12", 13, Family::Sheet, "Lotus Symphony 1.1/1.2 sheet", "Lotus Symphony 1.2 sheet"},
    {Type::Symphony10, "SYMPHONY10", 14, Family::Sheet, "Lotus Symphony 1.0 .WR1 sheet", "Lotus Symphony 1.0 sheet"},
    {Type::MultiplanMod, "MULTI_MOD", 15, Family::Sheet, "Multiplan 4 MOD worksheet"},
    {Type::MultiplanSylk, "MULTI_SYLK", 16, Family::Sheet, "Multiplan SYLK worksheet"},
    {Type::Visicalc, "VISICALC", 17, Family::Sheet, "Visicalc .DIF datový soubor"},
    {Type::Unknown, "", 0, Family::None, "Neznámý kod"},
};

} // namespace

const OutputTypeInfo& infoOf(OutputType type) {
    return *std::ranges::find(types, type, &OutputTypeInfo::type);
}

OutputType outputTypeOf(const QString& F_OUT_TYPE, int F_QRY_TYPE) {
    const QString code = F_OUT_TYPE.trimmed();
    for (const OutputTypeInfo& info : types) {
        // The number counts only while the code is blank: a blank code with 5 gives
        // `Version2Table`, but "CSV" with 5 gives `Csv`. The test against 0 keeps a report without
        // a number from matching `CurrentTable`, the first row whose number is 0.
        if (code.isEmpty() ? F_QRY_TYPE != 0 && F_QRY_TYPE == info.number : code == info.code) {
            return info.type;
        }
    }
    // A blank code with an unlisted number, such as 99, falls back to the column layout. A code
    // that is present but not listed becomes `Unknown`; the comparison is case-sensitive, so "csv"
    // ends here too.
    return code.isEmpty() ? OutputType::Report : OutputType::Unknown;
}

OutputCaptions VX_SAY_O(OutputType cOutput_type) {
    const OutputTypeInfo& info = infoOf(cOutput_type);
    // `Excel2` has two different captions, while `Csv` has no short one and gets its full caption
    // in both places.
    return {info.caption, info.shortCaption ? info.shortCaption : info.caption};
}

} // namespace sestavy
