/*
 * Builds group SS, which joins each computer to what a scan of its software found, and gives group
 * CO the places and organisation units. The lists are pure data, and their order settles the codes
 * of the rows. In an empty SS group the 48 fields of HARDWARE get the numbers 1 to 48, the 102
 * scan rows 49 to 150 and the seven rows of places 151 to 157, well below the limit of 999 for one
 * group.
 */
#include "maint/upgrade/steps/steps.h"

namespace maint {
namespace {

// OS, VC and SOUBOR repeat the lengths that step 705 sets for existing rows, because these rows
// are added after it. SC and IP start at 20 and 15 and are widened to 30 by step 804. A length
// changed here affects only rows that are still missing: `append` leaves a row that exists
// untouched.
NewFields computers() {
    return {{"CISLO", 'C', 8, "Evid. číslo"},
            {"SOUBOR", 'C', 16, "Název lok. PC"},
            {"DODAVATEL", 'C', 30, "Dodavatel"},
            {"DATUM", 'D', 0, "Zakoupení"},
            {"CENA", 'N', 0, "Cena"},
            {"CENA_PRIS", 'N', 0, "Cena přísl."},
            {"ORG_CS", 'C', 8, "Org. číslo"},
            {"CENA_CELK", 'N', 0, "Cena celkem"},
            {"MISTO_CS", 'C', 8, "Umístění"},
            {"STAV", 'N', 0, "Stav"},
            {"SERVER", 'L', 0, "Server"},
            {"SITE", 'C', 8, "Čís. sítě"},
            {"TYP", 'C', 40, "Procesor"},
            {"ZNACKA", 'C', 30, "Značka"},
            {"PROVEDENI", 'C', 40, "Provedení"},
            {"POUZITI", 'C', 20, "Použití"},
            {"OS", 'C', 40, "Operační systém"},
            {"KOPROCESOR", 'L', 0, "Koproc."},
            {"PORTY", 'C', 11, "Porty"},
            {"PAMET", 'N', 0, "Paměť"},
            {"OSOBA", 'C', 30, "Odpov. osoba"},
            {"DELMARO", 'C', 30, "Správce"},
            {"VC", 'C', 40, "Výrobní číslo"},
            {"IC", 'C', 20, "Inventární číslo"},
            {"SC", 'C', 20, "Specifické číslo"},
            {"POZNAMKA", 'M', 0, "Poznámka"},
            {"UVEDENO", 'D', 0, "Uvedeno"},
            {"POCLICEN", 'N', 0, "Legální sw - ks"},
            {"POCNEURC", 'N', 0, "Neur.soub. - ks"},
            {"POCINST", 'N', 0, "Nelegální sw- ks"},
            {"KS_PROC", 'N', 0, "Počet procesorů"},
            {"KS_PAM", 'N', 0, "Počet pamětí"},
            {"KS_HD", 'N', 0, "Počet pev. disků"},
            {"KAP_HD", 'N', 0, "Kapacita disků"},
            {"MAC_ADR", 'C', 12, "MAC adresa"},
            {"CISVOLNY", 'C', 30, "Volné číslo"},
            {"ROKVYR", 'C', 4, "Rok výroby"},
            {"POCBEZLIC", 'N', 0, "Počet bezlicence"},
            {"IP", 'C', 15, "IP adr.síť.karty"},
            {"ORG_NAZEV", 'C', 30, "Název org.člen."},
            {"MODEL", 'C', 20, "Model"},
            {"VYROBCE", 'C', 20, "Výrobce"},
            {"DOMENA", 'C', 25, "Název domény"},
            {"DOMENA_VZ", 'C', 25, "Vztah k doméně"},
            {"SWZPRAC", 'L', 0, "Zprac. SW-Scan"},
            {"HWZPRAC", 'L', 0, "Zprac. HW-Scan"},
            {"NAZEVSOUB", 'C', 30, "Náz. Txt souboru"},
            {"CISTYSTAV", 'D', 0, "Dat.ul.čist.stav"}};
}

// OS is a logical value here, unlike the text of the same name in HARDWARE. `setLength` with a
// leading dot looks at the field name and not at the kind, so a later step that sets `.OS` would
// give these rows a length too. Step 705, which does so, comes before they exist.
NewFields foundSoftware() {
    return {{"CISLO", 'C', 8, "Evid. číslo HW"},
            {"NAZEV", 'C', 50, "Název SW"},
            {"VERZE", 'C', 10, "Verze SW"},
            {"BALIK_NAZ", 'C', 30, "Název balíku SW"},
            {"DATUM", 'D', 0, "Datum SW"},
            {"SW_LOKAL", 'C', 2, "Lokalizace SW"},
            {"POCSOUBORU", 'N', 0, "Počet souborů SW"},
            {"COUNTINS", 'N', 0, "Poč. nalez.soub."},
            {"KS", 'N', 0, "Počet kusů"},
            {"CISLOLIC", 'C', 8, "Číslo licence"},
            {"DRUHSW", 'N', 0, "Druh SW"},
            {"SP", 'C', 4, "Service pack"},
            {"OS", 'L', 0, "Je operační syst"}};
}

// SOUBOR has 30 characters here against 16 in HARDWARE. A later `setLength` on `.SOUBOR` would set
// both alike.
NewFields foundFiles() {
    return {{"CISLO", 'C', 8, "Evid. číslo HW"},    {"SOUBOR", 'C', 30, "Název souboru"},
            {"CESTA", 'C', 100, "Cesta k souboru"}, {"VELIKOST", 'N', 0, "Velikost souboru"},
            {"DATUM", 'D', 0, "Datum souboru"},     {"CAS", 'C', 8, "Čas souboru"},
            {"DAT_INST", 'D', 0, "Datum instalace"}};
}

// The path has 50 characters here, while `foundFiles` and `filesByExtension` allow 100.
NewFields filesOfSoftware() {
    return {{"CISLO", 'C', 8, "Evid. číslo HW"},
            {"NAZEV", 'C', 50, "Název SW"},
            {"VERZE", 'C', 10, "Verze SW"},
            {"SOUBOR", 'C', 30, "Název souboru"},
            {"CESTA", 'C', 50, "Cesta k souboru"},
            {"VELIKOST", 'N', 0, "Velikost souboru"},
            {"DATUM", 'D', 0, "Datum souboru"},
            {"CAS", 'C', 8, "Čas souboru"},
            {"VERZE_PROD", 'C', 20, "Verze produktu"},
            {"CISLOLIC", 'C', 8, "Číslo licence"}};
}

NewFields filesByExtension() {
    return {{"CISLO", 'C', 8, "Evid. číslo HW"},      {"SOUBOR", 'C', 30, "Název souboru"},
            {"PRIPONA", 'C', 10, "Přípona souboru"},  {"CESTA", 'C', 100, "Cesta k souboru"},
            {"VELIKOST", 'N', 0, "Velikost souboru"}, {"DATUM", 'D', 0, "Datum souboru"},
            {"CAS", 'C', 8, "Čas souboru"},           {"VERZE_PROD", 'C', 20, "Verze produktu"}};
}

// Rows are made table by table within a run, so all 13 fields of SW_LICSW come before the first of
// SW_NALEZ. SW_NEVED has the same fields but a run of its own, which places it after SW_SOUB.
// SW_ZRUS and SW_NEURC each take two runs, the shared file fields first and their own after them.
FieldList scanResults() {
    const NewFields productVersion{{"VERZE_PROD", 'C', 20, "Verze produktu"}};
    return {{{"SW_LICSW", "SW_NALEZ", "SW_BEZLI"}, foundSoftware()},
            {{"SW_SOUB"}, filesOfSoftware()},
            {{"SW_NEVED"}, foundSoftware()},
            {{"SW_ARCH"}, foundFiles() + productVersion},
            {{"SW_PRIP"}, filesByExtension()},
            {{"SW_REG"}, {{"CISLO", 'C', 8, "Evid. číslo HW"}, {"NAZEV", 'C', 150, "Název z registrů"}}},
            {{"SW_ZRUS"}, foundFiles() + productVersion},
            {{"SW_ZRUS"}, {{"SMAZAT", 'L', 0, "Smazat automat."}, {"RUCNE", 'L', 0, "Ruční přiřazení"}}},
            {{"SW_NEURC"}, foundFiles()},
            {{"SW_NEURC"},
             {{"SDILEN", 'L', 0, "Sdílaný soubor"},
              {"VYROBCE", 'C', 60, "Výrobce"},
              {"PRODUKT", 'C', 60, "Produkt"},
              {"VERZE_PROD", 'C', 20, "Verze produktu"},
              {"POPIS", 'C', 60, "Popis"}}}};
}

FieldList placesOfComputers() {
    return {{{"CIS_UMIS"}, {{"CISLO", 'C', 8, "Číslo umístění"}, {"NAZEV", 'C', 30, "Název umístění"}}},
            {{"CIS_VOLN"}, {{"CISLO", 'C', 30, "Číslo"}, {"NAZEV", 'C', 60, "Název"}}},
            {{"SITE"},
             {{"CISLO", 'C', 8, "Číslo sítě"}, {"NAZEV", 'C', 30, "Název sítě"}, {"VERZE", 'C', 10, "Verze sítě"}}}};
}

// The captions differ from those `codeLists` gives the same fields. That works because a caption
// belongs to the row of one group; where CO already has the field, its old caption stays. The
// notes have the 30 characters that step 803d sets.
FieldList placesOfPersons() {
    return {
        {{"CIS_UMIS"},
         {{"CISLO", 'C', 8, "Číslo umístění"},
          {"NAZEV", 'C', 30, "Název umístění"},
          {"POZNAMKA", 'C', 30, "Poznámka"}}},
        {{"CIS_ORGA"},
         {{"CISLO", 'C', 8, "Org. číslo"}, {"NAZEV", 'C', 30, "Název org.člen."}, {"POZNAMKA", 'C', 30, "Poznámka"}}}};
}

} // namespace

void u_Upgr_Sest_803f(Upgrade& upgrade) {
    // The full name keeps SITE.LICEN at its own length.
    upgrade.setLength("SOFTWARE.LICEN", 35);
    upgrade.append("SS", {{{"HARDWARE"}, computers()}});
    // Needs the row added just above, or no filter would be set.
    upgrade.defaultFilter("SS", "HARDWARE.CISLO");
    upgrade.append("SS", scanResults() + placesOfComputers());
    upgrade.append("CO", placesOfPersons());
}

} // namespace maint
