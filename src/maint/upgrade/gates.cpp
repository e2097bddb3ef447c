/*
 * Works out what data of a given version still need: a step to run, fields to add, or both. For
 * each version that brought fields, a function lists them as runs of tables and fields;
 * `gatesAbove` pairs these lists with the steps and drops the gates that the data have passed.
 * Within a run the first table gets all its fields before the second gets any, and the runs follow
 * one another. Since this order decides the codes of the dictionary rows, tables, fields and runs
 * must stay where they are, even where another grouping would look tidier.
 */
#include "maint/upgrade/gates.h"

#include "maint/upgrade/steps/steps.h"

namespace maint {
namespace {

// The tables into which `repairsSplit` divides `OPRAVY`. The gates from 7.00 to 8.00 use this
// list, so a newer table added here would put rows into the middle of those older lists; it
// belongs in `repairTables`.
QStringList firstRepairTables() {
    return {"OPR_HW", "OPR_SW", "OPR_PR", "OPR_LN"};
}

// For the gates from 8.03d on, after 8.03 has brought the two new kinds of accessories. The first
// four tables stay in front, in their old order.
QStringList repairTables() {
    return firstRepairTables() + QStringList{"OPR_PL", "OPR_PV"};
}

// `FAK_JED` is written out in four runs on purpose. One shared run would bring its four rows
// together and so change the order of the 19 rows.
FieldList fields605h() {
    return {{{"HARDWARE"},
             {{"FAK_JED", 'C', 3, "Fakt. jednotka"},
              {"INS_PROT", 'C', 10, "Instal. protokol"},
              {"VYSKLAD", 'D', 0, "Datum vysklad."},
              {"KS_PROC", 'N', 0, "Počet procesorů"},
              {"KS_PAM", 'N', 0, "Počet pamětí"},
              {"KS_HD", 'N', 0, "Počet pev. disků"},
              {"KAP_PAM", 'N', 0, "Kapacita paměti"},
              {"KAP_HD", 'N', 0, "Kapacita disků"}}},
            {{"PRISLUSE"},
             {{"FAK_JED", 'C', 3, "Fakt. jednotka"},
              {"INS_PROT", 'C', 10, "Instal. protokol"},
              {"VYSKLAD", 'D', 0, "Datum vysklad."}}},
            {{"SOFTWARE"},
             {{"STAV", 'N', 0, "Stav"},
              {"UPGRADE_CS", 'C', 8, "Před.Upgrade"},
              {"UPGNA", 'C', 8, "Násl.upgrade"},
              {"PUVNAZ", 'C', 56, "Název před. upg."},
              {"NEWNAZ", 'C', 56, "Název násl. upg."},
              {"FAK_JED", 'C', 3, "Fakt. jednotka"}}},
            {{"SITE"}, {{"FAK_JED", 'C', 3, "Fakt. jednotka"}}},
            {{"CIS_OSOB"}, {{"OS_CISLO", 'C', 10, "Osobní číslo"}}}};
}

// Gives 4 tables of 16 fields, 64 rows in all. The two fields added here end each table's block,
// so `AKTUAL` comes after `AKTUAL_NAM`.
FieldList fields700() {
    return {{firstRepairTables(), firstRepairFields() + NewFields{{"AKTUAL", 'D', 0, "Kdy aktualizoval"},
                                                                  {"AKTUAL_ZP", 'C', 2, "Jak aktualizoval"}}}};
}

// `DOK_LN` stands before `DOK_PR` here, while the repair tables have `OPR_PR` before `OPR_LN`. The
// two must not be brought into line, because the order counts.
FieldList fields703() {
    return {{{"DOK_HW", "DOK_SW", "DOK_LN", "DOK_PR"}, {{"VAZBANAZEV", 'C', 71, "Název vazby"}}}};
}

// `HARDWARE` is in both runs, so its `MAC_ADR` is row 11, after the `INTER_FA` of all ten tables
// and not right after its own.
FieldList fields704() {
    return {{QStringList{"HARDWARE", "PRISLUSE", "SOFTWARE", "SITE", "DOKUMENT", "POZADAV"} + firstRepairTables(),
             {{"INTER_FA", 'C', 15, "Interní faktura"}}},
            {{"HARDWARE"}, {{"MAC_ADR", 'C', 12, "MAC adresa"}}}};
}

// `SITE` is left out here, although the services of 7.05 do include it.
FieldList fields704a() {
    return {{{"HARDWARE", "PRISLUSE", "SOFTWARE"}, accountingFields()}};
}

// The services come first, 12 fields for each of 4 tables, so the fields that only `SOFTWARE` gets
// begin at row 49. `DOWNGRADE` and `BALIK_NAZ` occur in both `SOFTWARE` and `SOFT_PRI`: a field is
// known by its table and name together, and its caption may differ between tables.
FieldList fields705() {
    return {{{"HARDWARE", "PRISLUSE", "SITE", "SOFTWARE"}, serviceFields()},
            {{"SOFTWARE"},
             {{"LIC_NAKUP", 'C', 15, "Forma nákupu SW"},
              {"LIC_MINUS", 'L', 0, "Licen. > zakoup."},
              {"LIC_TYP", 'C', 15, "Typ instalace"},
              {"LIC_DOBA", 'D', 0, "Časové omezení"},
              {"LIC_UZIV", 'C', 25, "Omez. podle uživ"},
              {"LIC_PRAC", 'N', 0, "Poč. prac. uživ"},
              {"LIC_ZARIZ", 'C', 7, "Platnost lic.zař"},
              {"DOWNGRADE", 'L', 0, "Použ. nižší ver."},
              {"DOWN_POZN", 'C', 50, "Seznam niž.ver."},
              {"SW_LOKAL2", 'C', 15, "Typ lokalizace"},
              {"BALIK_NAZ", 'C', 30, "Název SW balíku"},
              {"UPG_KOD", 'C', 5, "Kód pro upgrade"}}},
            {{"CIS_SOFT"}, {{"BALIK", 'L', 0, "Příznak balíku"}, {"CENA", 'N', 0, "Průměrná cena SW"}}},
            {firstRepairTables(), {{"TYP_SERVC", 'C', 3, "Typ servisu"}}},
            {{"SOFT_PRI"},
             {{"DOWNGRADE", 'L', 0, "Označení downgrade"},
              {"DOWN_NAZEV", 'C', 50, "Název prov. SW"},
              {"DOWN_VERZE", 'C', 10, "Verze prov. SW"},
              {"DOWN_BALIK", 'C', 30, "Balík"},
              {"BALIK_NAZ", 'C', 30, "Název SW balíku"},
              {"AKT_VERZE", 'L', 0, "Aktuální verze"}}}};
}

// `CISVOLNY` goes through all four tables before `ROKVYR` begins. In `fields803` the same two
// fields share a run, so there each table gets both at once.
FieldList fields800() {
    return {{{"HARDWARE", "PRISLUSE", "SOFTWARE", "SITE"}, {{"CISVOLNY", 'C', 30, "Volné číslo"}}},
            {{"HARDWARE", "PRISLUSE"}, {{"ROKVYR", 'C', 4, "Rok výroby"}}},
            {firstRepairTables(), revisionFields()}};
}

FieldList fields801() {
    return {{{"SOFT_PRI"}, {{"SP", 'C', 4, "Service Pack"}}}};
}

FieldList fields802b() {
    return {{{"HARDWARE"}, {{"POCBEZLIC", 'N', 0, "Počet bezlicence"}}},
            {{"SOFTWARE"}, {{"UPG_KS1", 'N', 0, "Počet UPG_KS1"}, {"UPG_KS2", 'N', 0, "Počet UPG_KS2"}}}};
}

// Kept apart from `accessoryDetails` because in `fields803` the `SITE` of `PRIS_LAN` stands
// between the two. Joining them would move that row.
NewFields accessoryPurchase() {
    return {{"NAZEV", 'C', 40, "Název"},          {"DODAVATEL", 'C', 30, "Dodavatel"},
            {"SMLOUVA", 'C', 25, "Smlouva"},      {"DODAK", 'C', 15, "Dodací list"},
            {"DOKLADY", 'C', 40, "Doklady"},      {"FAKTURA", 'C', 15, "Faktura"},
            {"DATUM", 'D', 0, "Zakoupení"},       {"CENA", 'N', 0, "Cena"},
            {"ORG_CS", 'C', 8, "Org. číslo"},     {"MISTO_CS", 'C', 8, "Umístění"},
            {"OSOBA", 'C', 30, "Odpov. osoba"},   {"TYP", 'C', 4, "Typ PŘ"},
            {"TYPNAZ", 'C', 20, "Název typu PŘ"}, {"OBLAST1", 'C', 30, "Oblast 1"},
            {"OBLAST2", 'C', 30, "Oblast 2"}};
}

// Includes fields that the older accessories in `PRISLUSE` got one version at a time, such as
// `INS_PROT` from 6.05h and `INTER_FA` from 7.04.
NewFields accessoryDetails() {
    return {{"STAV", 'N', 0, "Stav"},
            {"KS", 'N', 0, "Kusy"},
            {"IRQ", 'C', 2, "IRQ"},
            {"PORT", 'C', 4, "Port"},
            {"NODE", 'C', 12, "Node"},
            {"NETWORK", 'C', 8, "Network"},
            {"IP", 'C', 15, "TCP/IP adresa"},
            {"IC", 'C', 20, "Inventární číslo"},
            {"VC", 'C', 40, "Výrobní číslo"},
            {"SC", 'C', 20, "Specifické číslo"},
            {"ZARUKA", 'D', 0, "Záruka"},
            {"ZAR_MES", 'N', 0, "Záruka v měs."},
            {"ODPIS", 'D', 0, "Odpis"},
            {"INVENTURA", 'D', 0, "Inventura"},
            {"AKTUAL", 'D', 0, "Aktualizováno"},
            {"POZNAMKA", 'M', 0, "Poznámka"},
            {"SOUCAST_PC", 'L', 0, "Součást PC"},
            {"AKTUAL_NAM", 'C', 8, "Kdo aktualizoval"},
            {"VOLNE1", 'C', 40, "Volné 1"},
            {"VOLNE2", 'C', 40, "Volné 2"},
            {"BUS", 'C', 10, "BUS"},
            {"PRIPOJ", 'L', 0, "Přípojné místo"},
            {"INTER", 'L', 0, "Interní PŘ"},
            {"UVEDENO", 'D', 0, "Uvedeno"},
            {"NAD_PRIS", 'C', 8, "Nadř. PŘ"},
            {"INS_PROT", 'C', 10, "Inst. protokol"},
            {"VYSKLAD", 'D', 0, "Vyskladněno"},
            {"INTER_FA", 'C', 15, "Interní faktura"}};
}

// The 15 purchase fields of both tables fill rows 1 to 30, and `SITE` is row 31. Then each table
// gets 28 details, 4 accounting and 12 service fields, 88 rows together, which end at row 119. A
// field added to any of these shared lists moves everything behind it.
FieldList fields803() {
    const QStringList accessories{"PRIS_LAN", "PRIS_VOL"};
    return {{accessories, accessoryPurchase()},
            {{"PRIS_LAN"}, {{"SITE", 'C', 8, "Číslo sítě"}}},
            {accessories, accessoryDetails() + accountingFields() + serviceFields()},
            {accessories, {{"CISVOLNY", 'C', 30, "Volné číslo"}, {"ROKVYR", 'C', 4, "Rok výroby"}}},
            {{"DOK_PRL", "DOK_PRV"},
             {{"NAZEV", 'C', 50, "Název dokum."},
              {"VAZBA", 'C', 8, "Číslo Hw/Př/.."},
              {"KUSY", 'N', 0, "Kusy"},
              {"VAZBANAZEV", 'C', 71, "Název vazby"}}}};
}

// `VYROBCE` has the same type and length in both runs, but for `HARDWARE` it must stay between
// `MODEL` and `DOMENA`. The four current measurements share one caption, so only their names tell
// them apart.
FieldList fields803d() {
    return {{{"HARDWARE"},
             {{"IP", 'C', 15, "IP adr.síť.karty"},
              {"ORG_NAZEV", 'C', 30, "Název org.člen."},
              {"MODEL", 'C', 20, "Model"},
              {"VYROBCE", 'C', 20, "Výrobce"},
              {"DOMENA", 'C', 25, "Název domény"},
              {"DOMENA_VZ", 'C', 25, "Vztah k doméně"}}},
            {{"PRISLUSE", "PRIS_LAN", "PRIS_VOL"}, {{"VYROBCE", 'C', 20, "Výrobce"}}},
            {repairTables(),
             {{"POCHVP", 'N', 0, "Měření proudu"},
              {"POCHVR", 'N', 0, "Měření proudu"},
              {"DOTPP", 'N', 0, "Měření proudu"},
              {"DOTPR", 'N', 0, "Měření proudu"}}},
            {{"CIS_SOFT"},
             {{"LICENCE", 'N', 0, "Poč.leg.licencí"},
              {"NELEG", 'N', 0, "Poč.neleg.instal"},
              {"BEZLIC", 'N', 0, "Poč.ins.bez lic."},
              {"INSTAL", 'N', 0, "Poč.leg.instal."},
              {"ZBYVA", 'N', 0, "Poč.volných lic."},
              {"ROZDIL", 'N', 0, "Celková bilance"}}}};
}

// `ZAR_MES` comes before `ZARUKA` here, the reverse of `accessoryDetails`. `POZNAMKA` is text of
// 60 characters here but a memo there, so a type found for one table does not hold for another.
FieldList fields803f() {
    return {{{"POZADAV"}, {{"PREDMET", 'C', 50, "Čeho se týká"}}},
            {{"PRISLUSE"}, {{"VELIKOST", 'N', 0, "Velikost RAM"}}},
            {repairTables(),
             {{"UCTODUVLIK", 'C', 30, "Důvod likvidace"},
              {"ZAR_MES", 'N', 0, "Záruka v měs."},
              {"ZARUKA", 'D', 0, "Datum záruky"}}},
            {{"HARDWARE"}, {{"NAZEVPC", 'C', 15, "Název PC"}}},
            {{"CIS_OSOB"},
             {{"POZNAMKA", 'C', 60, "Poznámka"},
              {"POHLAVI", 'N', 0, "Muž, či žena"},
              {"TITULPR", 'C', 10, "Titul před jm."},
              {"TITULZA", 'C', 10, "Titul za jménem"},
              {"MISTO_CS", 'C', 8, "Umístění"},
              {"ORG_CS", 'C', 8, "Organiz. členění"},
              {"MOBIL", 'C', 20, "Mobil"},
              {"FUNKCE", 'C', 20, "Funkce"},
              {"USERJM", 'C', 20, "Uživatel. jméno"},
              {"TYPOS", 'C', 20, "Stupeň org. zař."}}}};
}

// `VYRESENO` is the date of the solution and `VYRESENI` the expected one; they differ only in the
// last letter. `SUBJECT` is a field of its own beside the `PREDMET` that 8.03f gave the same
// table.
FieldList fields804() {
    return {{{"PRIS_VOL"}, {{"IP", 'C', 30, "IP adresa"}}},
            {{"SOFTWARE"}, {{"PC_VOLNE", 'N', 0, "Volné licence"}}},
            {{"POZADAV"},
             {{"KATEGORIE", 'C', 30, "Kategorie"},
              {"STAV", 'N', 0, "Stav"},
              {"ZADATEL", 'C', 30, "Žadatel"},
              {"RESITEL", 'C', 30, "Řešitel"},
              {"TYP", 'C', 30, "Typ"},
              {"SUBJECT", 'C', 30, "Předmět"},
              {"DETAIL", 'M', 0, "Detail"},
              {"RESENI", 'M', 0, "Řešení"},
              {"ZPRAVA", 'M', 0, "Zpráva žadateli"},
              {"ZAEVIDOVAN", 'T', 0, "Dat. zaevidování"},
              {"PREVZATO", 'T', 0, "Dat. převzetí"},
              {"VYRESENO", 'T', 0, "Dat. vyřešení"},
              {"REKLAMACE", 'T', 0, "Dat. reklamace"},
              {"UZAVRENO", 'T', 0, "Dat. uzavření"},
              {"ODSTRANENO", 'T', 0, "Dat. odstranění"},
              {"VYRESENI", 'T', 0, "Předp.dat.řešení"},
              {"PREDANO", 'T', 0, "Dat. předání"}}}};
}

} // namespace

// A new gate goes at the end, since the steps rely on the ones before, and its version must also
// sort last as text: "10.00" would come before "6.05h". Letter case counts too. An empty `i_verze`
// gets all 14 gates, and one of "8.04" or above gets none. A gate without a step only adds fields,
// and 8.02 has only a step.
std::vector<Gate> gatesAbove(const QString& i_verze) {
    std::vector<Gate> gates{
        {"6.05h", nullptr, fields605h()},
        {"7.00", u_Upgr_Sest_700, fields700()},
        {"7.03", u_Upgr_Sest_703, fields703()},
        {"7.04", u_Upgr_Sest_704, fields704()},
        {"7.04a", u_Upgr_Sest_704a, fields704a()},
        {"7.05", u_Upgr_Sest_705, fields705()},
        {"8.00", u_Upgr_Sest_800, fields800()},
        {"8.01", nullptr, fields801()},
        {"8.02", u_Upgr_Sest_802, {}},
        {"8.02b", nullptr, fields802b()},
        {"8.03", u_Upgr_Sest_803, fields803()},
        {"8.03d", u_Upgr_Sest_803d, fields803d()},
        {"8.03f", u_Upgr_Sest_803f, fields803f()},
        {"8.04", u_Upgr_Sest_804, fields804()},
    };
    // A version equal to the data's own counts as passed. Data of "7.04a" lose the first five
    // gates and keep the nine from 7.05 on, still in order.
    std::erase_if(gates, [&](const Gate& gate) { return gate.version <= i_verze; });
    return gates;
}

} // namespace maint
