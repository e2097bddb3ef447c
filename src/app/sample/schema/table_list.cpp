/*
 * Holds the constant list from which the tables, their order and their tags are made. Tags stay
 * plain strings here and are parsed by the code that builds definitions, which gives the
 * uniqueness and the condition to the first tag alone. The order within a string matters for that
 * reason, and the order of the rows matters because tables are also known by position.
 */
#include "app/sample/schema/table_list.h"

namespace sample {
namespace {

// Lets a row say in words that its first tag is unique; rows that leave it out get false. SAVEGRID
// writes `!keyed` only because the condition is the next member and cannot be given without it.
constexpr bool keyed = true;

// PRISLUSE begins with the same tags but spells them out, since it adds two on PRIRAD; a change
// here does not reach it.
constexpr auto accessoryTags = "CISLO NAZEV TYP TYPNAZ IC VC DATUM CENA";
// The tables with these tags are not keyed, so one CISLO may have several repairs.
constexpr auto repairTags = "CISLO DATUM CENA TYP_SERVC";
// A link can be found from either end, by CISLO or by VAZBA. The two compound tags need names of
// their own: without them they would again be called CISLO and VAZBA, after their first fields.
constexpr auto documentLinkTags = "CISLO VAZBA CIS_NAZEV=CISLO+VAZBANAZEV VAZ_NAZEV=VAZBA+NAZEV";
// The first tag is named TYP, and its uniqueness covers the pair: the same NAZEV may stand under
// two types, but not twice under one.
constexpr auto perTypeTags = "TYP+NAZEV NAZEV";
// `CIS_NAZEV` keeps the titles of one CISLO together and sorted by name. Without a plant field its
// key is 58 characters, 8 of CISLO and 50 of NAZEV, and the first 8 alone find the group.
constexpr auto foundTitleTags = "CISLO NAZEV+VERZE CIS_NAZEV=CISLO+NAZEV";
// Built like the title tags, with the file name in place of the title: 8 characters of CISLO and
// 30 of SOUBOR.
constexpr auto foundFileTags = "CISLO SOUBOR CIS_SOUBOR=CISLO+SOUBOR";

// Programs of the host rely on the positions of the first five tables, SOFT_PRI (8), CIS_ORGA (15), CIS_UMIS (16),
// SW_LICSW (36), SW_SOUB (66), SW_NALEZ (76) and SW_BEZLI (77). A new table goes to the end.
constexpr TableEntry entries[] = {
    {"HARDWARE", "CISLO NAZEVPC TYP ZNACKA POUZITI OS IC VC IP DATUM CENA", keyed},
    {"SOFTWARE", "CISLO NAZEV+VERZE SW_SYS LICEN IC DATUM CENA", keyed},
    {"PRISLUSE", "CISLO NAZEV TYP TYPNAZ IC VC DATUM CENA PRIRAD PRIR_NAZEV=PRIRAD+NAZEV", keyed},
    {"DOKUMENT", "CISLO NAZEV AUTOR DATUM CENA", keyed},
    {"FIRMY", "NAZEV ICO MESTO", keyed},
    {"SITE", "CISLO NAZEV DATUM CENA", keyed},
    {"POZADAV", "CISLO VAZBA SUBJECT ZADATEL KATEGORIE STAV PREVZATO", keyed},
    {"SOFT_PRI", "CISLO SOFTWARE SOF_NAZEV+VERZE CIS_NAZEV=CISLO+SOF_NAZEV SOFT_CISLO=SOFTWARE+CISLO"},
    {"PRIS_LAN", accessoryTags, keyed},
    {"PRIS_VOL", accessoryTags, keyed},
    {"POZAREKL", "CISLO"},
    {"LICENCE", "CISLO LICEN"},
    {"SETUP", "SOUBOR", keyed},
    {"SIT_HESL", "SIT JMENO"},
    {"CIS_ORGA", "CISLO NAZEV", keyed},
    {"CIS_UMIS", "CISLO NAZEV", keyed},
    {"CIS_OSOB", "OSOBA OS_CISLO FUNKCE IDCISLO", keyed},
    {"CIS_VOLN", "CISLO NAZEV", keyed},
    {"CIS_PTYP", "CISLO NAZEV", keyed},
    {"CIS_PNAZ", perTypeTags, keyed},
    {"CIS_POB1", perTypeTags, keyed},
    {"CIS_POB2", perTypeTags, keyed},
    {"CIS_SOFT", "NAZEV+VERZE OBLAST+PODOBLAST VYROBCE", keyed},
    {"CIS_OBLA", "NAZEV+PODOBLAST PODOBLAST", keyed},
    {"CIS_VYR", "NAZEV MESTO", keyed},
    {"CIS_OSHW", "NAZEV", keyed},
    {"CIS_OSSW", "NAZEV", keyed},
    {"CIS_HZNA", "NAZEV", keyed},
    {"CIS_HPOU", "NAZEV", keyed},
    {"CIS_SERV", "TYP_SERVC NAZEV", keyed},
    {"CIS_DOKU", "NAZEV", keyed},
    {"CIS_LOKA", "KOD NAZEV", keyed},
    {"CIS_APLI", "NAZEV", keyed},
    {"APLI_PRI", "OSOBA APLIKACE APLI_OSOBA=APLIKACE+OSOBA"},
    {"SIDCISLO", "SOUBOR", keyed},
    {"SW_LICSW", foundTitleTags},
    {"OPR_HW", repairTags},
    {"OPR_SW", repairTags},
    {"OPR_PR", repairTags},
    {"OPR_LN", repairTags},
    {"OPR_PL", repairTags},
    {"OPR_PV", repairTags},
    {"DOK_HW", documentLinkTags},
    {"DOK_SW", documentLinkTags},
    {"DOK_PR", documentLinkTags},
    {"DOK_LN", documentLinkTags},
    {"DOK_PRL", documentLinkTags},
    {"DOK_PRV", documentLinkTags},
    {"DOKUSCAN", "CISLO"},
    {"LIK_HARD", "CISLO NAZEVPC ODPIS"},
    {"LIK_SOFT", "CISLO NAZEV+VERZE ODPIS"},
    {"LIK_PRIS", "CISLO NAZEV ODPIS"},
    {"LIK_PLAN", "CISLO NAZEV ODPIS"},
    {"LIK_PVOL", "CISLO NAZEV ODPIS"},
    {"LIK_SITE", "CISLO NAZEV ODPIS"},
    {"UPGRADE", "CISLO KOD"},
    {"UPG_KUSY", "CISLO"},
    {"HH_LOGHD", "CISLO"},
    {"HH_ZMENY", "CISLO"},
    {"HH_NEURC", "CISLO"},
    {"HH_SLOTY", "CISLO"},
    {"HH_KONEK", "CISLO"},
    {"HH_PROC", "ID"},
    {"HH_PCI", "ID"},
    {"HH_HARD", "MODEL"},
    {"SW_SOUB", foundFileTags},
    {"SW_NSOUB", foundFileTags},
    {"SW_DSOUB", foundFileTags},
    {"SW_NEURC", foundFileTags},
    {"SW_ZRUS", foundFileTags},
    {"SW_ARCH", foundFileTags},
    {"SW_PRIP", foundFileTags},
    {"SW_PORSO", foundFileTags},
    {"SW_CISSO", foundFileTags},
    {"SW_REG", "CISLO"},
    {"SW_NALEZ", foundTitleTags},
    {"SW_BEZLI", foundTitleTags},
    {"SW_NEVED", foundTitleTags},
    {"SW_DOCSW", foundTitleTags},
    {"SW_PORSW", foundTitleTags},
    {"SW_CISSW", foundTitleTags},
    {"SW_LIST", "SOUBOR NAZEV+VERZE"},
    {"SW_DOCAS", "SOUBOR NAZEV+VERZE"},
    {"SW_BALIK", "BALIK_NAZ ID"},
    {"SW_MODUL", "ID"},
    {"SW_KONFI", "ADRESAR"},
    {"SW_SABLO", "NAZEV", keyed},
    {"SW_SABSW", "NAZEV"},
    {"SAVEGRID", "UZIVNAZ_S=UZIV+NAZEV+GRDSOURCE UZIVNAZPOR=UZIV+NAZEV+STR(PORADI,3)", !keyed, ".NOT. SLOUPEC"},
    {"SAVEFILT", "FRMNAZEV=FRMNAME+NAZEV"},
};

} // namespace

// The array has static storage, so the span and references into it stay valid for the whole run.
std::span<const TableEntry> tableEntries() {
    return entries;
}

} // namespace sample
