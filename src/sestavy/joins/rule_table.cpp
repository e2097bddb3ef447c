/*
 * Builds the rule set of each data-dictionary id out of small functions. Some make a single rule,
 * others a group of rules that follow one pattern for a main table, and the register functions
 * string these together with `operator+`. Order counts twice: within a rule the first branch that
 * holds is taken, and within a set the first rule for a table is the one found. Rules also lean on
 * each other, because a condition names tables whose own rules already bring part of the way, so a
 * change to one rule can break those that name its table.
 */
#include "sestavy/joins/rule_table.h"

#include <initializer_list>

namespace sestavy {
namespace {

using Rules = std::vector<JoinRule>;
constexpr BlankRow blank = BlankRow::Yes;

// Rules for the same table are not merged. The one from the left operand comes first and hides the
// later one from `applyRules`.
Rules operator+(Rules rules, const Rules& more) {
    rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

JoinRule always(const QString& table, const QStringList& terms, BlankRow blankRow = BlankRow::No) {
    return {table, {{{}, terms}}, blankRow};
}

/// A rule that gives nothing when one of `others` is used, because that table's rule has done the work.
JoinRule unless(const QString& table, const QStringList& others, const QStringList& terms) {
    // The empty branch has to stand first: the second one has no condition and would otherwise
    // always be taken.
    return {table, {{others, {}}, {{}, terms}}};
}

/// A rule whose last term is enough when one of `others` is used. Otherwise it needs the `road` there as well.
JoinRule behind(const QString& table, const QStringList& others, const QStringList& road, const QString& term,
                BlankRow blankRow = BlankRow::No) {
    // `CIS_ORGA` under `CT` shows both branches. Beside `HARDWARE` it gives just `HARDWARE.ORG_CS
    // = CIS_ORGA.CISLO`; without it, `CIS_HPOU.NAZEV = HARDWARE.POUZITI` comes first, and
    // `HARDWARE` can then join as a bridge.
    return {table, {{others, {term}}, {{}, road + QStringList{term}}}, blankRow};
}

/// A table that the registers refer to, its key, and the field by which they usually do.
struct Lookup {
    const char* table;
    const char* key;
    const char* link;

    [[nodiscard]] QString keyField() const { return QString("%1.%2").arg(table, key); }
    // `supplier.termFrom("HARDWARE")` gives "HARDWARE.DODAVATEL = FIRMY.NAZEV".
    [[nodiscard]] QString termFrom(const QString& from) const {
        return QString("%1.%2 = %3").arg(from, link, keyField());
    }
};

constexpr Lookup supplier{"FIRMY", "NAZEV", "DODAVATEL"};
constexpr Lookup network{"SITE", "CISLO", "SITE"};
constexpr Lookup unit{"CIS_ORGA", "CISLO", "ORG_CS"};
constexpr Lookup place{"CIS_UMIS", "CISLO", "MISTO_CS"};
constexpr Lookup person{"CIS_OSOB", "OSOBA", "OSOBA"};
// The same table as `person`, reached by another field. A set that gave `CIS_OSOB` a rule from
// each would use only the first, so `requests` takes this one alone.
constexpr Lookup solver{"CIS_OSOB", "OSOBA", "RESITEL"};
constexpr Lookup freeList{"CIS_VOLN", "CISLO", "CISVOLNY"};

/// From a register to its lookup tables. A link may be empty, so each of them gets a blank row.
Rules lookups(const QString& main, std::initializer_list<Lookup> tables) {
    Rules rules;
    for (const Lookup& lookup : tables) {
        rules.push_back(always(lookup.table, {lookup.termFrom(main)}, blank));
    }
    return rules;
}

/// From a code list to the tables that refer to it.
Rules users(const Lookup& list, const QStringList& tables) {
    // The link field lies in the other table here, so `unit` with `HARDWARE` gives `CIS_ORGA.CISLO
    // = HARDWARE.ORG_CS`. These tables get no blank row.
    Rules rules;
    for (const QString& table : tables) {
        rules.push_back(always(table, {QString("%1 = %2.%3").arg(list.keyField(), table, list.link)}));
    }
    return rules;
}

/// Tables whose rows carry the number of a row of `main`.
Rules dependants(const QString& main, const QStringList& tables) {
    Rules rules;
    for (const QString& table : tables) {
        rules.push_back(always(table, {QString("%1.CISLO = %2.CISLO").arg(main, table)}));
    }
    return rules;
}

/// A register's link table, which the rule of `DOKUMENT` joins when that is used.
JoinRule documentLink(const QString& from, const QString& link) {
    return unless(link, {"DOKUMENT"}, {QString("%1.CISLO = %2.VAZBA").arg(from, link)});
}

// In a link table `VAZBA` holds the number of the register's row and `CISLO` that of the document.
// `HARDWARE` thus reaches its documents by `HARDWARE.CISLO = DOK_HW.VAZBA` and `DOK_HW.CISLO =
// DOKUMENT.CISLO`, with `DOK_HW` as a bridge when the report does not use it. The link's own rule
// stays silent beside `DOKUMENT`, whose rule already holds its equality.
Rules documents(const QString& main, const QString& link) {
    return {always("DOKUMENT", {QString("%1.CISLO = %2.VAZBA").arg(main, link), link + ".CISLO = DOKUMENT.CISLO"}),
            documentLink(main, link)};
}

/// From a document to a register.
JoinRule documented(const QString& table, const QString& link, const QStringList& others) {
    return behind(table, others, {QString("DOKUMENT.CISLO = %1.CISLO").arg(link)},
                  QString("%1.VAZBA = %2.CISLO").arg(link, table), blank);
}

/// Lookup tables that lie behind the table `via`. The first of them that is used brings the `road` there.
Rules lookupsBehind(const QString& via, QStringList others, const QStringList& road,
                    std::initializer_list<Lookup> tables, BlankRow blankRow = BlankRow::No) {
    // `others` grows with each lookup, so of several used ones only the first in `tables` brings
    // the road. Under `SW` with `CIS_ORGA` and `CIS_OSOB`, the first gives `SOFTWARE.CISLO =
    // SOFT_PRI.SOFTWARE` and its own link, the second just `SOFT_PRI.OSOBA = CIS_OSOB.OSOBA`. The
    // tables that a caller passes in `others` must bring the same road by their own rules.
    Rules rules;
    for (const Lookup& lookup : tables) {
        rules.push_back(behind(lookup.table, others, road, lookup.termFrom(via), blankRow));
        others << lookup.table;
    }
    return rules;
}

Rules hardwareCatalogue(const QString& term) {
    return Rules{always("HARDWARE", {term})} +
           lookupsBehind("HARDWARE", {"HARDWARE"}, {term}, {supplier, unit, place, person});
}

// `SOFTWARE` lies behind `SOFT_PRI`, where `CISLO` is the number of the hardware and `SOFTWARE`
// that of the software. Its rule brings both equalities, so the rule of `SOFT_PRI` gives its
// single one only when `SOFTWARE` is not used.
Rules hardware() {
    return lookups("HARDWARE", {supplier, network, unit, place, person, freeList}) + documents("HARDWARE", "DOK_HW") +
           dependants("HARDWARE", {"OPR_HW"}) +
           Rules{always("SOFTWARE", {"HARDWARE.CISLO = SOFT_PRI.CISLO", "SOFT_PRI.SOFTWARE = SOFTWARE.CISLO"}),
                 always("PRISLUSE", {"HARDWARE.CISLO = PRISLUSE.PRIRAD"}, blank),
                 always("POZADAV", {"HARDWARE.CISLO = POZADAV.VAZBA"}),
                 unless("SOFT_PRI", {"SOFTWARE"}, {"HARDWARE.CISLO = SOFT_PRI.CISLO"}),
                 documentLink("SOFTWARE", "DOK_SW"),
                 documentLink("SITE", "DOK_LN"),
                 documentLink("PRISLUSE", "DOK_PR")};
}

Rules software() {
    const QString installed = "SOFTWARE.CISLO = SOFT_PRI.SOFTWARE";
    // Supplier and free code hang on `SOFTWARE` itself, but unit, place and person on the
    // installation in `SOFT_PRI`. The rules of `SOFT_PRI` and `HARDWARE` both contain `installed`,
    // which is why either of them spares the lookups that road.
    return lookups("SOFTWARE", {supplier, freeList}) + documents("SOFTWARE", "DOK_SW") +
           Rules{always("HARDWARE", {installed, "SOFT_PRI.CISLO = HARDWARE.CISLO"}),
                 unless("SOFT_PRI", {"HARDWARE"}, {installed}),
                 always("CIS_SOFT", {"SOFTWARE.NAZEV = CIS_SOFT.NAZEV", "SOFTWARE.VERZE = CIS_SOFT.VERZE"})} +
           lookupsBehind("SOFT_PRI", {"SOFT_PRI", "HARDWARE"}, {installed}, {unit, place, person}, blank);
}

Rules accessories() {
    return lookups("PRISLUSE", {supplier, network, unit, place, person, freeList}) + documents("PRISLUSE", "DOK_PR") +
           dependants("PRISLUSE", {"OPR_PR"}) + Rules{always("HARDWARE", {"PRISLUSE.PRIRAD = HARDWARE.CISLO"}, blank)};
}

Rules networkAccessories() {
    return lookups("PRIS_LAN", {supplier, network, unit, place, person, freeList}) + documents("PRIS_LAN", "DOK_PRL") +
           dependants("PRIS_LAN", {"OPR_PL"});
}

Rules unattachedAccessories() {
    return lookups("PRIS_VOL", {supplier, unit, place, person, freeList}) + documents("PRIS_VOL", "DOK_PRV") +
           dependants("PRIS_VOL", {"OPR_PV"});
}

Rules documentRegister() {
    return lookups("DOKUMENT", {supplier, unit, place, person}) +
           Rules{always("HARDWARE", {"DOKUMENT.CISLO = DOK_HW.CISLO", "DOK_HW.VAZBA = HARDWARE.CISLO"}),
                 documented("SOFTWARE", "DOK_SW", {"HARDWARE"}),
                 documented("PRISLUSE", "DOK_PR", {"HARDWARE", "SOFTWARE"}),
                 documented("PRIS_LAN", "DOK_PRL", {"HARDWARE", "SOFTWARE"}),
                 documented("PRIS_VOL", "DOK_PRV", {"HARDWARE", "SOFTWARE"}),
                 documented("SITE", "DOK_LN", {"HARDWARE", "SOFTWARE", "PRISLUSE"})};
}

// `SITE` stands on both sides: it refers to its own lookup tables, and other registers refer to
// it, as in `SITE.CISLO = HARDWARE.SITE`.
Rules networks() {
    return lookups("SITE", {supplier, unit, place, person, freeList}) + documents("SITE", "DOK_LN") +
           dependants("SITE", {"OPR_LN"}) + users(network, {"HARDWARE", "PRISLUSE", "PRIS_LAN"}) +
           Rules{always("SIT_HESL", {"SITE.CISLO = SIT_HESL.SIT"})};
}

Rules requests() {
    return lookups("POZADAV", {unit, place, solver}) +
           Rules{always("HARDWARE", {"POZADAV.VAZBA = HARDWARE.CISLO"}, blank),
                 always("POZAREKL", {"POZADAV.CISLO = POZAREKL.CISLO"}, blank)};
}

/// A table of scan results, which `keys` tie to the scanned files when those are used.
JoinRule scanResult(const QString& table, const QStringList& keys) {
    const QString toComputer = QString("HARDWARE.CISLO = %1.CISLO").arg(table);
    // The tie to the computer is needed in both branches. With `SW_SOUB` used, `SW_NALEZ` adds its
    // equalities on `CISLO`, `NAZEV` and `VERZE`, so a file matches only when all three agree.
    QStringList withFiles{toComputer};
    for (const QString& key : keys) {
        withFiles << QString("%1.%2 = SW_SOUB.%2").arg(table, key);
    }
    return {table, {{{"SW_SOUB"}, withFiles}, {{}, {toComputer}}}};
}

Rules softwareScans() {
    // `SW_SOUB` ties itself to `HARDWARE` only when none of the three `scanResult` tables is used,
    // since each of those already ties it in. A further `scanResult` table has to be added to that
    // list as well.
    return lookups("HARDWARE", {network, place, freeList}) +
           Rules{scanResult("SW_LICSW", {"CISLO", "CISLOLIC"}), scanResult("SW_NALEZ", {"CISLO", "NAZEV", "VERZE"}),
                 scanResult("SW_BEZLI", {"CISLO", "NAZEV", "VERZE"}),
                 unless("SW_SOUB", {"SW_LICSW", "SW_NALEZ", "SW_BEZLI"}, {"HARDWARE.CISLO = SW_SOUB.CISLO"})} +
           dependants("HARDWARE", {"SW_NEVED", "SW_ARCH", "SW_PRIP", "SW_REG", "SW_ZRUS", "SW_NEURC"});
}

Rules companies() {
    return users(supplier, {"HARDWARE", "SOFTWARE", "PRISLUSE", "PRIS_LAN", "PRIS_VOL", "DOKUMENT", "SITE", "OPR_HW",
                            "OPR_SW", "OPR_PR", "OPR_LN"});
}

Rules persons() {
    // `HARDWARE` and `SOFT_PRI` share this road. When a report uses `HARDWARE` without `SOFT_PRI`,
    // the second equality leads nowhere and `resolveJoin` drops it. `HARDWARE` must stay out of
    // the `users` list below, whose shorter rule would be found first.
    const QStringList installations{"CIS_OSOB.OSOBA = HARDWARE.OSOBA", "HARDWARE.CISLO = SOFT_PRI.CISLO"};
    return users(person, {"SOFTWARE", "PRISLUSE", "PRIS_LAN", "PRIS_VOL", "DOKUMENT", "SITE", "APLI_PRI"}) +
           users(solver, {"POZADAV"}) + lookups("CIS_OSOB", {unit, place}) +
           Rules{always("HARDWARE", installations), unless("SOFT_PRI", {"HARDWARE"}, installations),
                 always("CIS_APLI", {"CIS_OSOB.OSOBA = APLI_PRI.OSOBA", "APLI_PRI.APLIKACE = CIS_APLI.NAZEV"})};
}

/// The same for organisational units and for locations.
Rules whereabouts(const Lookup& list) {
    // `SOFTWARE` has no rule of its own in these sets. The second term of `SOFT_PRI` ties it in
    // when the report uses it, and is dropped by `resolveJoin` otherwise.
    return users(list, {"HARDWARE", "PRISLUSE", "PRIS_LAN", "PRIS_VOL", "DOKUMENT", "SITE", "POZADAV"}) +
           Rules{always("SOFT_PRI", {QString("%1 = SOFT_PRI.%2").arg(list.keyField(), list.link),
                                     "SOFT_PRI.SOFTWARE = SOFTWARE.CISLO"})};
}

Rules softwareSystems() {
    Rules rules{always("SOFTWARE", {"CIS_OSSW.NAZEV = SOFTWARE.SW_SYS"})};
    QStringList others{"HARDWARE"};
    for (const Lookup& lookup : {supplier, unit, place, person}) {
        rules.push_back({lookup.table, {{others, {lookup.termFrom("HARDWARE")}}}});
        others << lookup.table;
    }
    return rules;
}

// Name and version count together: the name alone would also pair a catalogue entry with other
// versions of the same software.
QStringList catalogueToSoftware() {
    return {"CIS_SOFT.NAZEV = SOFTWARE.NAZEV", "CIS_SOFT.VERZE = SOFTWARE.VERZE"};
}

Rules softwareCatalogue() {
    const QStringList installed{"SOFTWARE.CISLO = SOFT_PRI.SOFTWARE"};
    // The way runs from `CIS_SOFT` over `SOFTWARE` and `SOFT_PRI` to `HARDWARE`, and the farthest
    // used table brings all of it. `SOFT_PRI` therefore asks for `HARDWARE` first, then for
    // `SOFTWARE`, which leaves it only `installed` to add, and brings both parts when neither is
    // used.
    return {always("HARDWARE", catalogueToSoftware() + installed + QStringList{"SOFT_PRI.CISLO = HARDWARE.CISLO"}),
            unless("SOFTWARE", {"HARDWARE"}, catalogueToSoftware()),
            {"SOFT_PRI", {{{"HARDWARE"}, {}}, {{"SOFTWARE"}, installed}, {{}, catalogueToSoftware() + installed}}},
            always("CIS_VYR", {"CIS_SOFT.VYROBCE = CIS_VYR.NAZEV"}, blank)};
}

Rules softwareAreas() {
    const QStringList catalogue{"CIS_OBLA.NAZEV = CIS_SOFT.OBLAST", "CIS_OBLA.PODOBLAST = CIS_SOFT.PODOBLAST"};
    return {always("SOFTWARE", catalogue + catalogueToSoftware()), unless("CIS_SOFT", {"SOFTWARE"}, catalogue)};
}

Rules manufacturers() {
    const QStringList catalogue{"CIS_VYR.NAZEV = CIS_SOFT.VYROBCE"};
    // `FIRMY` is reached through the catalogue and `SOFTWARE`, by `SOFTWARE.DODAVATEL =
    // FIRMY.NAZEV`. `SOFTWARE` and `FIRMY` each bring the catalogue equality, so `CIS_SOFT` adds
    // it only when both are absent.
    return {always("SOFTWARE", catalogue + catalogueToSoftware()),
            behind("FIRMY", {"SOFTWARE"}, catalogue + catalogueToSoftware(), supplier.termFrom("SOFTWARE")),
            unless("CIS_SOFT", {"SOFTWARE", "FIRMY"}, catalogue)};
}

Rules accessoryTypes() {
    Rules rules{always("HARDWARE", {"CIS_PTYP.CISLO = PRISLUSE.TYP", "PRISLUSE.PRIRAD = HARDWARE.CISLO"})};
    for (const QString table : {"PRISLUSE", "PRIS_LAN", "PRIS_VOL"}) {
        rules.push_back(unless(table, {"HARDWARE"}, {QString("CIS_PTYP.CISLO = %1.TYP").arg(table)}));
    }
    // A lookup made for this one call: it gives `CIS_PTYP.CISLO = CIS_PNAZ.TYP` and the like.
    return rules + users({"CIS_PTYP", "CISLO", "TYP"}, {"CIS_PNAZ", "CIS_POB1", "CIS_POB2"});
}

Rules applications() {
    const QString granted = "CIS_APLI.NAZEV = APLI_PRI.APLIKACE";
    // With both tables used, `granted` appears twice in the candidates; `parseJoinString` keeps it
    // once.
    return {always("APLI_PRI", {granted}), always("CIS_OSOB", {granted, person.termFrom("APLI_PRI")})};
}

} // namespace

const std::vector<RuleSet>& ruleTable() {
    // Built on the first call and constant from then on, so references into it, such as those of
    // `ruleSetOf`, stay valid. `HARDWARE` is the main table of both `HW` and `SS`, so a set can be
    // told apart only by its id.
    static const std::vector<RuleSet> sets{
        {"CT", "CIS_HPOU", hardwareCatalogue("CIS_HPOU.NAZEV = HARDWARE.POUZITI")},
        {"CZ", "CIS_HZNA", hardwareCatalogue("CIS_HZNA.NAZEV = HARDWARE.ZNACKA")},
        {"CB", "CIS_OBLA", softwareAreas()},
        {"CR", "CIS_ORGA", whereabouts(unit)},
        {"CO", "CIS_OSOB", persons()},
        {"CP", "CIS_PTYP", accessoryTypes()},
        {"CS", "CIS_SOFT", softwareCatalogue()},
        {"CY", "CIS_OSHW", hardwareCatalogue("CIS_OSHW.NAZEV = HARDWARE.OS")},
        {"CE", "CIS_OSSW", softwareSystems()},
        {"CU", "CIS_UMIS", whereabouts(place)},
        {"CV", "CIS_VYR", manufacturers()},
        {"CI", "CIS_SERV", {}},
        {"CL", "CIS_VOLN", users(freeList, {"HARDWARE", "SOFTWARE", "PRISLUSE", "PRIS_LAN", "PRIS_VOL", "SITE"})},
        {"CA", "CIS_APLI", applications()},
        {"HW", "HARDWARE", hardware()},
        {"SW", "SOFTWARE", software()},
        {"PR", "PRISLUSE", accessories()},
        {"PL", "PRIS_LAN", networkAccessories()},
        {"PV", "PRIS_VOL", unattachedAccessories()},
        {"DO", "DOKUMENT", documentRegister()},
        {"FI", "FIRMY", companies()},
        {"SI", "SITE", networks()},
        {"PO", "POZADAV", requests()},
        {"SS", "HARDWARE", softwareScans()},
    };
    return sets;
}

} // namespace sestavy
