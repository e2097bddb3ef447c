#include "captions/procedure.h"

namespace captions {
namespace {

/// The files of the software recognised on a computer.
constexpr Procedure CAPT_SW_SOUB{
    .table = "SW_SOUB",
    .lines{
        {"CISLO", "Číslo HW", "Evidennčí číslo HW"},
        {"NAZEV", "Název SW"},
        {"VERZE", "Verze SW"},
        {"SOUBOR", "Název", "Název souboru"},
        {"CESTA", "Cesta", "Cesta k souboru"},
        {"VELIKOST", "Velikost", "Velikost souboru"},
        {"DATUM", "Datum", "Datum souboru"},
        {"CAS", "Čas", "Čas souboru"},
        auxiliary("POMOC"),
        {"VERZE_PROD", "Verze", "Verze produktu"},
        {"SDILEN", "", "Sdílený soubor"},
        {"CISLOLIC", "Číslo lic.", "Číslo licence"},
    },
};

/// Of software that the register does not hold.
constexpr Procedure CAPT_SW_NSOUB{
    .table = "SW_NSOUB",
    .lines{
        {"CISLO", "Vazba HW"},
        {"NAZEV", "Název SW"},
        {"VERZE", "Verze SW"},
        {"SOUBOR", "Soubor"},
        {"CESTA", "Cesta"},
        {"VELIKOST", "Velikost"},
        {"DATUM", "Datum"},
        {"CAS", "Čas"},
        auxiliary("POMOC"),
        {"SDILEN", "", "Sdílený soubor"},
        {"VERZE_PROD", "", "Verze produktu"},
    },
};

/// Of temporary software.
constexpr Procedure CAPT_SW_DSOUB{
    .table = "SW_DSOUB",
    .like = &CAPT_SW_NSOUB,
    .lines{
        {"VERZE_PROD", "Verze produktu"},
    },
};

/// Undetermined files.
constexpr Procedure CAPT_SW_NEURC{
    .table = "SW_NEURC",
    .lines{
        {"CISLO", "Číslo HW", "Evidenční číslo HW"},
        {"SOUBOR", "Název", "Název souboru"},
        {"CESTA", "Cesta", "Cesta k souboru"},
        {"VELIKOST", "Velikost", "Velikost souboru"},
        {"DATUM", "Datum", "Datum souboru"},
        {"CAS", "Čas", "Čas souboru"},
        {"DAT_INST", "Datum inst.", "Datum instalace"},
        {"SDILEN", "", "Sdílený soubor"},
        {"VYROBCE", "Výrobce"},
        {"PRODUKT", "Produkt"},
        {"VERZE_PROD", "Verze produktu"},
        {"POPIS", "Popis"},
        auxiliary("POMOC"),
    },
};

/// Archived files.
constexpr Procedure CAPT_SW_ARCH{.table = "SW_ARCH", .like = &CAPT_SW_NEURC, .without = "VYROBCE PRODUKT POPIS"};

/// Files to be dropped.
constexpr Procedure CAPT_SW_ZRUS{
    .table = "SW_ZRUS",
    .like = &CAPT_SW_ARCH,
    .lines{
        {"SMAZAT", "", "Smazat automat.", after("VERZE_PROD")},
        {"RUCNE", "", "Ruční přiřazení", after("SMAZAT")},
    },
};

/// Files listed by their extension.
constexpr Procedure CAPT_SW_PRIP{
    .table = "SW_PRIP",
    .like = &CAPT_SW_ARCH,
    .without = "DAT_INST SDILEN",
    .lines{
        {"PRIPONA", "Přípona", "Přípona souboru", after("SOUBOR")},
    },
};

/// The files as a comparison reports them.
constexpr Procedure CAPT_SW_PORSO{
    .table = "SW_PORSO",
    .lines{
        {"CISLO", "Vazba HW"},
        {"SOUBOR", "Soubor"},
        {"CESTA", "Cesta"},
        {"VELIKOST", "Velikost"},
        {"DATUM", "Datum"},
        {"CAS", "Čas"},
        {"VYROBCE", "Výrobce"},
        {"PRODUKT", "Produkt"},
        {"VERZE_PROD", "Verze produktu"},
        {"POPIS", "Popis"},
        {"ZMENA", "Změna"},
        {"KARTA", "Karta"},
        auxiliary("POMOC"),
    },
};

/// The files with the tab that shows them.
constexpr Procedure CAPT_SW_CISSO{.table = "SW_CISSO", .like = &CAPT_SW_PORSO, .without = "ZMENA"};

} // namespace

Procedures scannedFileProcedures() {
    return {&CAPT_SW_SOUB, &CAPT_SW_NSOUB, &CAPT_SW_DSOUB, &CAPT_SW_NEURC, &CAPT_SW_ARCH,
            &CAPT_SW_ZRUS, &CAPT_SW_PRIP,  &CAPT_SW_PORSO, &CAPT_SW_CISSO};
}

} // namespace captions
