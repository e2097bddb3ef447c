#include "captions/procedure.h"

namespace captions {
namespace {

/// The software titles found on a computer.
constexpr Procedure CAPT_SW_NALEZ{
    .table = "SW_NALEZ",
    .lines{
        {"CISLO", "Číslo HW", "Evidenční číslo HW"},
        {"NAZEV", "Název SW"},
        {"VERZE", "Verze SW"},
        {"BALIK_NAZ", "Balík SW", "Název balíku SW"},
        {"DATUM", "Datum SW"},
        {"SW_LOKAL", "Lokalizace", "Lokalizace SW"},
        {"POCSOUBORU", "Počet soub.", "Počet souborů SW"},
        {"COUNTINS", "Nalez.soub.", "Poč. nalez. souborů"},
        {"MAEXE", "", "Má hl. soubor"},
        {"KS", "Ks", "Počet kusů"},
        auxiliary("POMOC"),
        auxiliary("PRIRAD"),
        {"CISLOLIC", "Číslo licence"},
        {"DRUHSW", "Druh SW"},
        {"SP", "SP", "Service pack"},
        {"OS", "Je OS", "Je operační systém"},
    },
};

/// Those that the register does not hold.
constexpr Procedure CAPT_SW_NEVED{
    .table = "SW_NEVED",
    .like = &CAPT_SW_NALEZ,
    .lines{
        {"BALIK_NAZ", "Balíku SW", "Název balíku SW"},
        {"SW_LOKAL", "Lokal", "Lokalizace SW"},
        {"POCSOUBORU", "Poč. soub.", "Počet souborů SW"},
        {"KS", "Počet ks", "Počet kusů"},
        {"CISLOLIC", "Číslo lic.", "Číslo licence"},
        {"DRUHSW", "Druh", "Druh SW"},
    },
};

/// Those without a licence.
constexpr Procedure CAPT_SW_BEZLI{
    .table = "SW_BEZLI",
    .like = &CAPT_SW_NALEZ,
    .lines{
        {"SW_LOKAL", "Lokal", "Lokalizace SW"},
        {"POCSOUBORU", "Poč. soub.", "Počet souborů SW"},
        {"COUNTINS", "Nalez.soub.", "Počet nalez. souborů"},
        {"KS", "Počet ks", "Počet kusů"},
        {"CISLOLIC", "Číslo lic.", "Číslo licence"},
    },
};

/// The licensed ones.
constexpr Procedure CAPT_SW_LICSW{
    .table = "SW_LICSW",
    .like = &CAPT_SW_NALEZ,
    .lines{
        {"SW_LOKAL", "Lokal", "Lokalizace SW"},
        {"POCSOUBORU", "Poč.soub.", "Počet souborů SW"},
        {"COUNTINS", "Nalez.soub.", "Poč. nalez.souborů"},
        {"KS", "Počet ks", "Počet kusů"},
        {"CISLOLIC", "Číslo lic.", "Číslo licence"},
    },
};

/// The temporary ones.
constexpr Procedure CAPT_SW_DOCSW{
    .table = "SW_DOCSW",
    .like = &CAPT_SW_NALEZ,
    .lines{
        {"CISLO", "Vazba HW"},
        {"BALIK_NAZ", "Balík"},
        {"DATUM", "Datum"},
        {"SW_LOKAL", "Lokal", "Lokalizace"},
        {"POCSOUBORU", "Poč. soub.", "Počet souborů"},
        {"COUNTINS", "Nalez.soub.", "Poč. nalez.souborů"},
        {"KS", "Ks", "Kusy"},
        {"CISLOLIC", "Číslo SW"},
        {"DRUHSW", "Druh Sw"},
        {"OS", "Operační systém"},
    },
};

/// The names read from a computer's registry.
constexpr Procedure CAPT_SW_REG{
    .table = "SW_REG",
    .lines{
        {"CISLO", "Číslo HW", "Evidenční číslo HW"},
        {"NAZEV", "Název", "Název z registrů"},
        auxiliary("POMOC"),
    },
};

/// The titles as a comparison reports them.
constexpr Procedure CAPT_SW_PORSW{
    .table = "SW_PORSW",
    .lines{
        {"CISLO", "Vazba HW"},
        {"NAZEV", "Název"},
        {"VERZE", "Verze"},
        {"BALIK_NAZ", "Balík"},
        {"SW_LOKAL", "Lokal"},
        {"SP", "SP", "Service pack"},
        {"DATUM", "Datum"},
        auxiliary("POMOC"),
        {"ZMENA", "Změna"},
        {"KARTA", "Karta"},
        {"DRUHSW", "Druh SW"},
    },
};

/// The titles with the tab that shows them.
constexpr Procedure CAPT_SW_CISSW{
    .table = "SW_CISSW",
    .lines{
        {"CISLO", "Vazba HW"},
        {"NAZEV", "Název SW"},
        {"VERZE", "Verze SW"},
        {"BALIK_NAZ", "Balík"},
        {"SW_LOKAL", "Lokal", "Lokalizace"},
        {"SP", "SP", "Service pack"},
        {"DATUM", "Datum"},
        {"POCSOUBORU", "Poč. soub.", "Počet souborů"},
        {"COUNTINS", "Inst. soub.", "Počet instal. soub."},
        auxiliary("POMOC"),
        {"KARTA", "Karta"},
        {"DRUHSW", "Druh SW"},
    },
};

} // namespace

Procedures scannedTitleProcedures() {
    return {&CAPT_SW_NALEZ, &CAPT_SW_NEVED, &CAPT_SW_BEZLI, &CAPT_SW_LICSW,
            &CAPT_SW_DOCSW, &CAPT_SW_REG,   &CAPT_SW_PORSW, &CAPT_SW_CISSW};
}

} // namespace captions
