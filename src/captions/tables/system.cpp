#include "captions/procedure.h"

namespace captions {
namespace {

/// The last ids issued.
constexpr Procedure CAPT_SETUP{
    .table = "SETUP",
    .lines{
        {"SOUBOR", "", "Název tabulky"},
        {"HODNOTA", "", "Poslední ID"},
    },
};

constexpr Procedure CAPT_SIDCISLO{.table = "SIDCISLO", .like = &CAPT_SETUP};

/// Each user's grid layouts.
constexpr Procedure CAPT_SAVEGRID{
    .table = "SAVEGRID",
    .lines{
        {"UZIV", ""},
        {"NAZEV", ""},
        {"SLOUPEC", ""},
        {"TRIDENI", ""},
        {"PRGVER", ""},
        {"COMPILE", ""},
        {"DATUM", ""},
        {"GRDSOURCE", ""},
        {"SOURCE", ""},
        {"WIDTH", ""},
        {"TAG", ""},
        {"CAPTION", ""},
        {"READONLY", ""},
        {"COLUMNNAME", ""},
        {"PORADI", ""},
        {"POMOC", ""},
    },
};

/// The saved filters of the data forms.
constexpr Procedure CAPT_SAVEFILT{
    .table = "SAVEFILT",
    .lines{
        {"NAZEV", ""},
        {"FRMNAME", ""},
        {"PODMINKA", ""},
        {"POMOC", ""},
    },
};

} // namespace

Procedures systemProcedures() {
    return {&CAPT_SETUP, &CAPT_SIDCISLO, &CAPT_SAVEGRID, &CAPT_SAVEFILT};
}

} // namespace captions
