/*
 * Puts together the filters and reports that the store starts with, as plain data that names
 * fields by table and field. Small helpers build the parts: compare, opening and closing make
 * condition rows, and fields turns a line of names into rows. deliveredQueries first makes one
 * filter per id and then appends the fixed lists in order.
 */
#include "app/sample/store/queries.h"

#include "app/sample/schema.h"
#include "sestavy/joins/join_rules.h"

namespace sample {
namespace {

using sestavy::Mark;
using sestavy::OutputType;
using enum sestavy::OperatorCode;
using enum sestavy::ValueSource;

// A connector stands on the row before the condition that it joins, so the last condition of a
// filter has none.
constexpr auto andNext = ".AND.";
constexpr auto orNext = ".OR.";

// Takes only the codes that have a sign in the map; for another, such as NotEmpty, signs.at throws
// std::out_of_range. The value is passed on as written, so a text must bring its own quotes.
DeliveredCondition compare(const QString& field, sestavy::OperatorCode code, const QString& value,
                           sestavy::ValueSource source = Typed, const QString& connector = {}) {
    static const std::map<sestavy::OperatorCode, QString> signs{
        {Equal, "="}, {Greater, ">"}, {GreaterOrEqual, ">="}, {Less, "<"}, {LessOrEqual, "<="}};
    return {field,
            {.left = field,
             .operatorText = signs.at(code),
             .value = value,
             .connector = connector,
             .code = code,
             .source = source}};
}

// Works on a copy and returns it, so it can wrap compare directly. Each opening needs a closing on
// the same or a later row.
DeliveredCondition opening(DeliveredCondition condition) {
    condition.row.openingBrackets = "(";
    return condition;
}

DeliveredCondition closing(DeliveredCondition condition) {
    condition.row.closingBrackets = ")";
    return condition;
}

// For a table T with the key field K, the row reads EMPTY(T.K) = .F., so it asks only that the key
// is filled. It is written out by hand because compare has no sign for NotEmpty.
DeliveredQuery everything(const QString& cDataDic_id) {
    const auto table = sestavy::mainTableOf(cDataDic_id);
    const auto key = sestavy::FieldName{table, keyFieldOf(table)}.text();
    return {cDataDic_id,
            "Vše",
            {{key, {.left = "EMPTY(" + key + ")", .operatorText = "=", .value = ".F.", .code = NotEmpty}}}};
}

/// Names with blanks between. One without a table belongs to the table named last.
std::vector<sestavy::SetRow> fields(const QString& names) {
    // "CIS_ORGA.NAZEV HARDWARE.CISLO NAZEVPC" gives CIS_ORGA.NAZEV, HARDWARE.CISLO and
    // HARDWARE.NAZEVPC. The first name must have its table, and there must be just one blank
    // between names, since split would turn a second blank into an empty name.
    std::vector<sestavy::SetRow> rows;
    QString table;
    for (const auto& name : names.split(' ')) {
        if (name.contains('.')) {
            table = name.section('.', 0, 0);
        }
        // The part after the last dot, which is the whole name when there is no dot.
        rows.push_back({sestavy::FieldName{table, name.section('.', -1)}.text()});
    }
    return rows;
}

// The brackets in the filter of notebooks and servers make it read (PROVEDENI = "Notebook" .OR.
// SERVER = .T.) .AND. ZARUKA < DATE(), so the date applies to both kinds. The unsolved requests
// are those with STAV below 3, which are the codes 1 "Nový" and 2 "Převzatý" of STAV_POZADAVKU.
std::vector<DeliveredQuery> filters() {
    return {
        {"HW", "Servery", {compare("HARDWARE.SERVER", Equal, ".T.")}},
        {"HW",
         "Počítače v provozu dražší než 25 000 Kč",
         {compare("HARDWARE.STAV", Equal, "1", CodeList, andNext), compare("HARDWARE.CENA", Greater, "25000.00")}},
        {"HW",
         "Záruka končí do 90 dnů",
         {compare("HARDWARE.ZARUKA", GreaterOrEqual, "DATE()", Expression, andNext),
          compare("HARDWARE.ZARUKA", LessOrEqual, "DATE()+90", Expression)}},
        {"HW",
         "Notebooky a servery po záruce",
         {opening(compare("HARDWARE.PROVEDENI", Equal, R"("Notebook")", CodeList, orNext)),
          closing(compare("HARDWARE.SERVER", Equal, ".T.", Typed, andNext)),
          compare("HARDWARE.ZARUKA", Less, "DATE()", Expression)}},
        {"HW", "Počítače zadané osoby", {compare("HARDWARE.OSOBA", Equal, "{To be entered later}")}},
        {"SW", "Chybějící licence", {compare("SOFTWARE.PC_VOLNE", Less, "0")}},
        {"PO", "Nevyřešené požadavky", {compare("POZADAV.STAV", Less, "3", CodeList)}},
    };
}

// A report that names no output keeps the default, OutputType::Report. Grouping is written in two
// ways: the DetailSummary report names its groupField and summaryField, while the report by brands
// marks its fields with Group1, Count and Sum and needs neither.
std::vector<DeliveredQuery> computerReports() {
    return {
        {.cDataDic_id = "HW",
         .title = "Seznam počítačů",
         .fields = fields("HARDWARE.CISLO NAZEVPC OSOBA DATUM CENA"),
         .sort = fields("HARDWARE.CISLO")},
        {.cDataDic_id = "HW",
         .title = "Karta počítače",
         .output = OutputType::FormReport,
         .fields = fields("HARDWARE.CISLO NAZEVPC ZNACKA TYP KAP_PAM OS VC OSOBA ZARUKA CIS_UMIS.NAZEV"),
         .sort = fields("HARDWARE.CISLO")},
        {.cDataDic_id = "HW",
         .title = "Ceny počítačů podle útvarů",
         .output = OutputType::DetailSummary,
         .fields = fields("CIS_ORGA.NAZEV HARDWARE.CISLO NAZEVPC DATUM CENA"),
         .groupField = "CIS_ORGA.NAZEV",
         .summaryField = "HARDWARE.CENA"},
        {.cDataDic_id = "HW",
         .title = "Počty a ceny podle značek",
         .fields = {{"HARDWARE.ZNACKA", Mark::Group1}, {"HARDWARE.CISLO", Mark::Count}, {"HARDWARE.CENA", Mark::Sum}}},
        {.cDataDic_id = "HW",
         .title = "Instalovaný software",
         .output = OutputType::Browse,
         .fields = fields("HARDWARE.CISLO NAZEVPC OSOBA SOFTWARE.NAZEV VERZE"),
         .sort = fields("HARDWARE.CISLO SOFTWARE.NAZEV")},
        {.cDataDic_id = "HW",
         .title = "Podklad pro inventuru (CSV)",
         .output = OutputType::Csv,
         .fields = fields("HARDWARE.MISTO_CS CISLO IC VC OSOBA CENA"),
         .sort = fields("HARDWARE.MISTO_CS CISLO"),
         .outputName = "TISK/INVENTURA"},
    };
}

// The sort by price is written as a row of its own, because fields() cannot set descending.
std::vector<DeliveredQuery> otherReports() {
    return {
        {.cDataDic_id = "SW",
         .title = "Přehled licencí",
         .fields = fields("SOFTWARE.CISLO NAZEV VERZE PC_DODANO PC_INST PC_VOLNE"),
         .sort = fields("SOFTWARE.NAZEV VERZE")},
        {.cDataDic_id = "PR",
         .title = "Příslušenství od nejdražšího",
         .fields = fields("PRISLUSE.CISLO NAZEV PRIRAD CENA"),
         .sort = {{.fieldName = "PRISLUSE.CENA", .descending = true}}},
        {.cDataDic_id = "PO",
         .title = "Přehled požadavků",
         .fields = fields("POZADAV.CISLO SUBJECT ZADATEL PREVZATO"),
         .sort = fields("POZADAV.CISLO")},
        {.cDataDic_id = "CO",
         .title = "Telefonní seznam (XLS)",
         .output = OutputType::Excel5,
         .fields = fields("CIS_OSOB.OSOBA TELEFON EMAIL CIS_ORGA.NAZEV"),
         .sort = fields("CIS_OSOB.OSOBA"),
         .outputName = "TISK/TELEFONY"},
    };
}

} // namespace

// The order of the result is fixed: the filters "Vše" in the order of dataDicIds, then the other
// filters, then the reports.
std::vector<DeliveredQuery> deliveredQueries() {
    std::vector<DeliveredQuery> queries;
    for (const auto& id : sestavy::dataDicIds()) {
        queries.push_back(everything(id));
    }
    for (const auto& more : {filters(), computerReports(), otherReports()}) {
        queries.insert(queries.end(), more.begin(), more.end());
    }
    return queries;
}

} // namespace sample
