/*
 * Puts together the field list of a table: the names come from its caption procedure and a short
 * list of extras, the formats from one table keyed by field name. A format is sought from the
 * particular to the general, first for the table, then for its family, then for the name alone.
 * The formats are written as blank-separated strings and parsed into a map that later calls share.
 * Archive tables borrow the formats of their register but keep their own names.
 */
#include "app/sample/schema/fields.h"

#include "captions/crea_capt.h"

#include <algorithm>
#include <map>
#include <span>

namespace sample {
namespace {

using table::FieldType;

// Dates, times, memos and logical fields are given by type alone, so they keep width 0 and pass it
// on to the table layer.
struct Format {
    FieldType type = FieldType::Character;
    int width = 0;
    int decimals = 0;
};

constexpr Format text(int width) {
    return {FieldType::Character, width};
}
// In a DBF the width counts the decimal point and the decimals: `number(7, 2)` has room for
// 9999.99.
constexpr Format number(int width, int decimals = 0) {
    return {FieldType::Numeric, width, decimals};
}

// One format with all the names that have it. The names are split at single blanks, and the
// compiler joins adjacent literals, so each piece but the last must end with a blank. Without it
// two names would run together and neither would be found.
struct FormatRow {
    Format format;
    /// A name holds wherever neither "TABLE.NAME" nor, for a family of tables, "SW_*.NAME" stands in some row. The two
    /// sides of a link must be equally wide.
    const char* fields;
};

// The qualified names keep links equally wide or part two meanings of one name. CISLO is 8 wide in
// general, but CIS_VOLN.CISLO is 30 like CISVOLNY, and CIS_PTYP.CISLO is 4 like TYP. When a width
// changes here, change it for every field that is linked with it.
constexpr FormatRow formats[] = {
    {text(1), "SEST SKUPINA METUNP ZAR_TYP DOKUMENT.VAZBA"},
    {text(2), "AKTUAL_ZP SW_LOKAL KOD"},
    {text(3), "FAK_JED TROCHR TYP_SERVC TYP_SERV1 TYP_SERV2 TYP_SERV3 TYP_SERV4 DISK"},
    {text(4), "TYP ROKVYR SP CIS_PTYP.CISLO"},
    {text(5), "UPG_KOD UPGRADE.KOD"},
    {text(6), "PSC"},
    {text(7), "LIC_ZARIZ"},
    {text(8), "CISLO ORG_CS MISTO_CS SITE SIT PRIRAD VAZBA SOFTWARE NAD_PRIS CISLOLIC OEM OEMPUVOD BASELICEN PUVCISLO "
              "UPGRADE_CS UPGNA AKTUAL_NAM ICO CAS"},
    {text(10),
     "VERZE DOWN_VERZE INS_PROT OS_CISLO TITULPR TITULZA MPOCHRO MPIZO MPUNP PRIPONA ZASUVKA VYROBCEID SYSTEM "
     "KARTA ZMENA USING HH_SLOTY.NAPETI HH_HARD.TYP HH_HARD.VYRID TAG TRIDENI PRGVER SETUP.SOUBOR "
     "SIDCISLO.SOUBOR"},
    {text(11), "PORTY"},
    {text(12), "MAC_ADR"},
    {text(14), "DIC"},
    {text(15), "FAKTURA INTER_FA DODAK NAZEVPC JAZYK EDICE SITE_TYP LIC_NAKUP LIC_TYP SW_LOKAL2 ZAEVIDOVAL "
               "SOFTWARE.SW_LOKAL SOFT_PRI.SW_LOKAL CIS_SOFT.SW_LOKAL SAVEGRID.UZIV"},
    {text(16), "HARDWARE.SOUBOR"},
    {text(20), "IC TYPNAZ POUZITI MODEL VYROBCE TELEFON MOBIL FUNKCE USERJM TYPOS CMPOCHRO CMPIZO CMPUNP VERZE_PROD "
               "DRUH UZIVATEL HESLO PRISTUP MASKA INTERFACE TRANSFER SLOT OPENID CIS_OSOB.FAX CIS_HPOU.NAZEV "
               "CIS_PTYP.NAZEV CIS_SERV.NAZEV DOKUSCAN.TYP HH_PROC.ID HH_PCI.ID"},
    {text(25), "SMLOUVA DOMENA DOMENA_VZ LIC_UZIV ULICE MESTO"},
    {text(30), "NAZEV DODAVATEL OSOBA OSOBA_ZAP DELMARO ZADATEL RESITEL JMENO JMENO2 AUTOR CISVOLNY ORG_NAZEV ZNACKA "
               "SC IRQ PORT NODE NETWORK IP BUS OBLAST OBLAST1 OBLAST2 PODOBLAST BALIK_NAZ DOWN_BALIK SOUBOR NAZEVSOUB "
               "MAINFILE UCTODUVLIK KATEGORIE SUBJECT MEDIA HH_OBLAST1 HH_NODE HH_NETWORK OPENPROJ PRODUCT KON_TYPE "
               "INT_REF PORT_TYPE FRMNAME GRDSOURCE COLUMNNAME COMPILE CIS_VOLN.CISLO SITE.LICEN POZADAV.TYP "
               "CIS_ORGA.POZNAMKA CIS_UMIS.POZNAMKA"},
    {text(35), "LICEN"},
    {text(40), "DOKLADY UCTOMAJET VC OS SW_SYS PROVEDENI VOLNE1 VOLNE2 EMAIL STAT PRISLUS HH_NAZEV HH_VC CAPTION "
               "HARDWARE.TYP PRISLUSE.NAZEV PRIS_LAN.NAZEV PRIS_VOL.NAZEV CIS_PNAZ.NAZEV CIS_OSHW.NAZEV CIS_OSSW.NAZEV "
               "CIS_VYR.NAZEV CIS_SOFT.VYROBCE HH_ZMENY.NAZEV HH_NEURC.NAZEV"},
    {text(50), "APLIKACE SOF_NAZEV DOWN_NAZEV PREDMET TELEFON1 TELEFON2 EMAIL1 EMAIL2 FAX WWW PARAMETRY "
               "SOFTWARE.NAZEV DOKUMENT.NAZEV CIS_SOFT.NAZEV CIS_APLI.NAZEV CIS_VYR.TELEFON CIS_VYR.EMAIL DOK_*.NAZEV "
               "SW_*.NAZEV SW_SOUB.CESTA"},
    {text(56), "PUVNAZ NEWNAZ"},
    {text(60), "POZNAMKA PRIZNAKY PRIZNAKY2 PRODUKT POPIS NAZEV_PUV SOURCE CIS_VOLN.NAZEV HH_PROC.NAZEV HH_PCI.NAZEV "
               "SW_*.VYROBCE"},
    {text(70), "OBSAH KABELAZ DOWN_POZN"},
    {text(71), "VAZBANAZEV"},
    {text(80), "CIS_VYR.POZNAMKA CIS_SERV.POZNAMKA"},
    {text(90), "DOKUMENT.POZNAMKA"},
    {text(100), "CESTA ADRESAR REGISTRMOD REGISTRBAL"},
    {text(150), "SW_REG.NAZEV SAVEGRID.NAZEV"},

    {number(1), "STAV POHLAVI DRUHSW CIS_PTYP.DRUH CIS_SOFT.DRUH"},
    {number(3), "ZAR_MES KS_PROC KS_PAM KS_HD INT_SERV VYDANI PORADI NUMBER POCTXTHW POCTXTSW"},
    {number(5), "KS KUSY VOLNEKUSY DNY_OPR DNY_ZAR NAPETI VYKON POCNEURC POCINST POCLICEN POCBEZLIC OLDPOCSW COUNT "
                "COUNTINS POCSOUBORU INST UPG_INST KOD_CISLO CACHE OTACKY WIDTH"},
    {number(7), "PAMET PAMET_OLD KAP_PAM KAP_HD CAPACITY UZIV STANICE LIC_PRAC OMEZENI PC_PUVOD PC_DODANO PC_INST "
                "PC_ZBYVA PC_PREVOD PC_VOLNE PC_UPG PC_UPGINST UPG_KS1 UPG_KS2 NPOMINST"},
    {number(8), "ID IDCISLO IDOSOBA IDDELMARO IDZAPUJCIL IDZADATEL IDRESITEL IDWEB IDWEBPOZ PARENT HODNOTA CISPROT "
                "UCTOEXPORT LICENCE NELEG BEZLIC INSTAL ZBYVA UPGRADE VOLNE ROZDIL"},
    {number(12), "VELIKOST HH_LOGHD.VOLNE"},
    {number(7, 2), "DELKA OCHRODP IZODP POCHVP POCHVR DOTPP DOTPR UNPROUD PROUD"},
    {number(12, 2), "CENA CENA_PRIS CENA_CELK CENA_PRED CENA_KS CENAKS"},

    {{FieldType::Date},
     "DATUM UVEDENO ZARUKA ODPIS INVENTURA AKTUAL VYSKLAD UCTOZARAD UCTOVYRAD DAT_SERV1 DAT_SERV2 "
     "DAT_SERV3 DAT_SERV4 DATHW DATTXTHW DATSW DATTXTSW CISTYSTAV LIC_DOBA INS_DAT DAT_ZAHAJ DAT_ZAP "
     "DAT_INST UKONCENI ZAPOCATO UKONCENO"},
    {{FieldType::DateTime},
     "ZAEVIDOVAN PREVZATO VYRESENO REKLAMACE UZAVRENO ODSTRANENO VYRESENI PREDANO POSLZMEN "
     "REKLAMOVAN VYRIZENO"},
    {{FieldType::Memo},
     "PORUCHA DETAIL RESENI ZPRAVA DUVOD VYJADRENI PODMINKA HARDWARE.POZNAMKA SOFTWARE.POZNAMKA "
     "PRISLUSE.POZNAMKA PRIS_LAN.POZNAMKA PRIS_VOL.POZNAMKA SITE.POZNAMKA FIRMY.POZNAMKA"},
    {{FieldType::Logical},
     "POMOC POMOC1 NOVY NOVA SCHVALIL SERVER KOPROCESOR ZPRACOVAN NOVYHW PRIPOJ SWZPRAC HWZPRAC ZMENAPR PRV_SERV1 "
     "PRV_SERV2 PRV_SERV3 PRV_SERV4 SOUCAST_PC INTER INTEG SERVIS HWSCAN LIC_MINUS DOWNGRADE MULTILIC SIT_SOFT "
     "AKT_VERZE NASEL PRVNI REVIZE VYPR VYZK VYCELK WEB OPRAVNENA SLOUPEC READONLY RUCNEPRIR VIRTUALNI MAEXE VSESDIL "
     "VSEZAPIS DOCAS BALIK HLAVNI_SOU ZAPIS SDILEN VYRID ROOT ARCHIV ZRUS SMAZAT RUCNE SW_*.OS SW_*.PRIRAD "
     // Which fields an accessory type uses (P), and which of them it shows in lists (L).
     "PNAZEV POBLAST1 POBLAST2 PVOLNE1 PVOLNE2 PIRQ PPORT PNODE PNETWORK PIP PVC PBUS PVYROBCE LTYP LNAZEV_TYP LNAZEV "
     "LOBLAST1 LOBLAST2 LVOLNE1 LVOLNE2 LIRQ LPORT LNODE LNETWORK LIP LVC LBUS LVYROBCE"},
};

// The second column depends on the list: blank-separated field names in `uncaptionedFields`, the
// name of the register in `archives`.
struct TableRow {
    const char* table;
    const char* text;
};

/// The fields that no caption procedure names.
constexpr TableRow uncaptionedFields[] = {
    {"HARDWARE", "FAK_JED KAP_PAM"},
    {"SOFTWARE", "FAK_JED UPGRADE_CS UPGNA PUVNAZ NEWNAZ"},
    {"PRISLUSE", "FAK_JED"},
    {"SITE", "FAK_JED"},
    {"PRIS_LAN", "SOUCAST_PC INTER"},
    {"PRIS_VOL", "SOUCAST_PC INTER"},
    {"SOFT_PRI", "AKT_VERZE"},
    {"POZADAV", "PREDMET"},
    {"OPR_HW", "PRIZNAKY PRIZNAKY2 POZNAMKA METUNP"},
    {"OPR_SW", "PRIZNAKY PRIZNAKY2 POZNAMKA METUNP"},
    {"OPR_PR", "PRIZNAKY PRIZNAKY2 POZNAMKA METUNP"},
    {"OPR_LN", "PRIZNAKY PRIZNAKY2 POZNAMKA METUNP"},
    {"OPR_PL", "METUNP"},
    {"OPR_PV", "METUNP"},
};

/// An archive of disposals has the formats of its register.
constexpr TableRow archives[] = {
    {"LIK_HARD", "HARDWARE"}, {"LIK_SOFT", "SOFTWARE"}, {"LIK_PRIS", "PRISLUSE"},
    {"LIK_PLAN", "PRIS_LAN"}, {"LIK_PVOL", "PRIS_VOL"}, {"LIK_SITE", "SITE"},
};

// The comparison is exact, including case, and the first matching row counts. A table without a
// row gives `otherwise`.
QString lookUp(std::span<const TableRow> rows, const QString& table, const QString& otherwise = {}) {
    const auto found = std::ranges::find_if(rows, [&](const TableRow& row) { return table == row.table; });
    return found != rows.end() ? found->text : otherwise;
}

// SW_REG.NAZEV has a row of its own and is 150 wide; SW_SOUB.NAZEV has none and takes 50 from
// `SW_*.NAZEV`; FIRMY.NAZEV matches neither form and takes the general 30.
Format formatOf(const QString& table, const QString& field) {
    // Parsed on the first call only; the language makes the initialization of a local static safe
    // between threads.
    static const auto byName = [] {
        std::map<QString, Format> all;
        for (const auto& row : formats) {
            for (const auto& name : QString(row.fields).split(' ')) {
                // A name that stood in two rows would silently take the later format, so each
                // spelling belongs in one row.
                all[name] = row.format;
            }
        }
        return all;
    }();
    // The family is what stands before the first underscore: `SW_SOUB` gives `SW_*`. A name
    // without one, such as HARDWARE, gives `HARDWARE_*`, which no row uses, so the search goes on
    // to the bare name.
    const QString family = table.section('_', 0, 0) + "_*";
    for (const QString& name : {QString(table + '.' + field), QString(family + '.' + field)}) {
        if (const auto found = byName.find(name); found != byName.end()) {
            return found->second;
        }
    }
    // Throws `std::out_of_range` when no row has the name. A field that is new in a caption
    // procedure or in `uncaptionedFields` therefore needs a format before its table can be
    // defined.
    return byName.at(field);
}

} // namespace

// The order of the result is the order of the fields in the table. Names are not checked for
// repeats, so a field that gets a caption procedure must leave `uncaptionedFields`, or it would
// come twice.
std::vector<table::Field> fieldsOf(const QString& table) {
    QStringList names;
    for (const auto& texts : captions::of(table)) {
        names << texts.field;
    }
    // Most tables have no extras. Splitting their empty text would otherwise yield one empty name,
    // for which there is no format.
    names << lookUp(uncaptionedFields, table).split(' ', Qt::SkipEmptyParts);

    // Only the formats come from the register; the captions and extras above were sought under the
    // archive's own name. So a POZNAMKA in LIK_HARD is a memo, as in HARDWARE, and not the general
    // 60 characters. For other tables the model is the table itself.
    const auto model = lookUp(archives, table, table);
    std::vector<table::Field> fields;
    for (const auto& name : names) {
        const auto format = formatOf(model, name);
        fields.push_back({name, format.type, format.width, format.decimals});
    }
    return fields;
}

} // namespace sample
