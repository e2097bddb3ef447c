#include "captions/procedure.h"

namespace captions {
namespace {

/// Types of accessories.
constexpr Procedure CAPT_CIS_PTYP{
    .table = "CIS_PTYP",
    .lines{
        {"CISLO", "Číslo", "Číslo typu PŘ"},
        {"NAZEV", "Název", "Název příslušenství"},
        {"DRUH", "Druh PŘ"},
        {"PNAZEV", ""},
        {"POBLAST1", ""},
        {"POBLAST2", ""},
        {"PVOLNE1", ""},
        {"PVOLNE2", ""},
        {"PIRQ", ""},
        {"PPORT", ""},
        {"PNODE", ""},
        {"PNETWORK", ""},
        {"PIP", ""},
        {"PVC", ""},
        {"PBUS", ""},
        {"PVYROBCE", ""},
        {"LTYP", ""},
        {"LNAZEV_TYP", ""},
        {"LNAZEV", ""},
        {"LOBLAST1", ""},
        {"LOBLAST2", ""},
        {"LVOLNE1", ""},
        {"LVOLNE2", ""},
        {"LIRQ", ""},
        {"LPORT", ""},
        {"LNODE", ""},
        {"LNETWORK", ""},
        {"LIP", ""},
        {"LVC", ""},
        {"LBUS", ""},
        {"LVYROBCE", ""},
        approvalMark,
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// The first areas of an accessory type.
constexpr Procedure CAPT_CIS_POB1{
    .table = "CIS_POB1",
    .lines{
        {"TYP", "Typ", "Číslo typu PŘ"},
        {"NAZEV", "Název"},
        approvalMark,
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// Its second areas.
constexpr Procedure CAPT_CIS_POB2{.table = "CIS_POB2", .like = &CAPT_CIS_POB1, .without = "SCHVALIL"};

/// Its names.
constexpr Procedure CAPT_CIS_PNAZ{.table = "CIS_PNAZ", .like = &CAPT_CIS_POB1};

/// Software titles with their licence balance.
constexpr Procedure CAPT_CIS_SOFT{
    .table = "CIS_SOFT",
    .lines{
        {"NAZEV", "Název", "Název software"},
        {"VERZE", "Verze", "Verze software"},
        {"OBLAST", "Oblast"},
        {"PODOBLAST", "PodOblast"},
        {"DRUH", "Druh SW", "Druh software"},
        {"VYROBCE", "Výrobce"},
        auxiliary("POMOC"),
        approvalMark,
        {"COUNT", "Poč. soub.", "Počet souborů"},
        {"MAINFILE", "", "Hlavní soubor"},
        {"OS", "Oper. systém", "Operační systém"},
        {"MAEXE", "", "Má EXE modul"},
        {"VSESDIL", "", "Sdílený vzor"},
        {"VSEZAPIS", "", "Vše se zápisem"},
        {"DOCAS", "", "Dočasný SW"},
        {"BALIK", "SW balík", "Příznak balíku SW"},
        {"ID", "", "ID SW"},
        {"SW_LOKAL", "Lokal", "Lokalizace"},
        {"CENA", "Cena SW", "Průměrná cena SW"},
        auxiliary("NOVY"),
        {"LICENCE", "Licence", "Počet licencí"},
        {"NELEG", "Neleg.", "Počet nelegál. inst."},
        {"BEZLIC", "BezLic.", "Počet bez licencí"},
        {"INSTAL", "Instal", "Počet instalovaných"},
        {"ZBYVA", "", "Počet lic. k přiřazení"},
        {"UPGRADE", "Upg.", "Upgradované licence"},
        {"VOLNE", "Volné", "Volné licence"},
        {"ROZDIL", "Rozdil", "Celková bilance"},
    },
};

/// Operating systems of computers.
constexpr Procedure CAPT_CIS_OSHW{
    .table = "CIS_OSHW",
    .lines{
        {"NAZEV", "Název"},
        approvalMark,
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// Operating systems of software.
constexpr Procedure CAPT_CIS_OSSW{.table = "CIS_OSSW", .like = &CAPT_CIS_OSHW};

/// Brands of computers.
constexpr Procedure CAPT_CIS_HZNA{
    .table = "CIS_HZNA",
    .like = &CAPT_CIS_OSHW,
    .lines{
        {"NAZEV", "Název", "Název značky"},
    },
};

/// Uses of computers.
constexpr Procedure CAPT_CIS_HPOU{
    .table = "CIS_HPOU",
    .like = &CAPT_CIS_OSHW,
    .lines{
        {"NAZEV", "Název", "Název typu použití"},
    },
};

/// Areas of software.
constexpr Procedure CAPT_CIS_OBLA{
    .table = "CIS_OBLA",
    .lines{
        {"NAZEV", "Název", "Název oblasti"},
        {"PODOBLAST", "PodOblast", "Název PodOblasti"},
        approvalMark,
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// Manufacturers.
constexpr Procedure CAPT_CIS_VYR{
    .table = "CIS_VYR",
    .lines{
        {"NAZEV", "Výrobce"},
        {"STAT", "Stát"},
        {"MESTO", "Město"},
        {"ULICE", "Ulice"},
        {"PSC", "Psč"},
        {"ICO", "IČO"},
        {"DIC", "DIČ"},
        {"WWW", "www stránky"},
        {"JMENO", "Jméno"},
        {"TELEFON", "Telefon"},
        {"EMAIL", "Email"},
        {"FAX", "Fax"},
        {"POZNAMKA", "Poznámka"},
        auxiliary("POMOC"),
        approvalMark,
        auxiliary("NOVY"),
    },
};

/// Localisations.
constexpr Procedure CAPT_CIS_LOKA{
    .table = "CIS_LOKA",
    .lines{
        {"KOD", "Kód", "Kód lokalizace"},
        {"NAZEV", "Název"},
        {"KOD_CISLO", "Číslo"},
        auxiliary("POMOC"),
        approvalMark,
        auxiliary("NOVY"),
    },
};

} // namespace

Procedures catalogueProcedures() {
    return {&CAPT_CIS_PTYP, &CAPT_CIS_POB1, &CAPT_CIS_POB2, &CAPT_CIS_PNAZ, &CAPT_CIS_SOFT, &CAPT_CIS_OSHW,
            &CAPT_CIS_OSSW, &CAPT_CIS_HZNA, &CAPT_CIS_HPOU, &CAPT_CIS_OBLA, &CAPT_CIS_VYR,  &CAPT_CIS_LOKA};
}

} // namespace captions
