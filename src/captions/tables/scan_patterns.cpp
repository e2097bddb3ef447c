#include "captions/procedure.h"

namespace captions {
namespace {

/// The files that mark a software title.
constexpr Procedure CAPT_SW_LIST{
    .table = "SW_LIST",
    .lines{
        {"SOUBOR", "Soubor"},
        {"CESTA", "Cesta"},
        {"VELIKOST", "Velikost"},
        {"DATUM", "Datum"},
        {"CAS", "Čas"},
        {"NAZEV", "Název"},
        {"VERZE", "Verze"},
        {"ID", "", "Pomocné ID"},
        {"HLAVNI_SOU", "Hlavní sou.", "Hlavní soubor"},
        {"ZAPIS", "", "Zápis"},
        {"SDILEN", "", "Sdílen"},
        {"VYRID", "", "Pomocná - vzor od nás"},
        {"VYROBCE", "Výrobce"},
        {"PRODUKT", "Produkt"},
        {"VERZE_PROD", "Verze produktu"},
        {"POPIS", "Popis produktu"},
        {"MASKA", "", "Maska pro verzi"},
        auxiliary("NOVA"),
        auxiliary("POMOC"),
    },
};

/// The files that mark temporary software.
constexpr Procedure CAPT_SW_DOCAS{
    .table = "SW_DOCAS",
    .lines{
        {"SOUBOR", "Soubor"},
        {"CESTA", "Cesta"},
        {"VELIKOST", "Velikost"},
        {"DATUM", "Datum"},
        {"CAS", "Čas"},
        {"NAZEV", "Název SW"},
        {"VERZE", "Verze SW"},
        {"SW_LOKAL", "Lokal", "lokalizace"},
        {"BALIK_NAZ", "Balík"},
        {"ID", "", "ID"},
        {"HLAVNI_SOU", "", "Hlavní soubor"},
        {"ZAPIS", "", "Zápis"},
        {"SDILEN", "", "Sdílený"},
        {"VYROBCE", "Výrobce"},
        {"PRODUKT", "Produkt"},
        {"VERZE_PROD", "Verze produktu"},
        {"POPIS", "Popis"},
        {"MASKA", "Maska verze"},
        auxiliary("NOVA"),
        auxiliary("POMOC"),
    },
};

/// Software packages.
constexpr Procedure CAPT_SW_BALIK{
    .table = "SW_BALIK",
    .lines{
        {"NAZEV", "Název SW"},
        {"VERZE", "Verze SW"},
        {"BALIK_NAZ", "Balík"},
        {"VYRID", "", "Pomocná - balík od dodav."},
        auxiliary("POMOC"),
        {"ID", "", "ID balíku"},
    },
};

/// Their modules.
constexpr Procedure CAPT_SW_MODUL{
    .table = "SW_MODUL",
    .lines{
        {"NAZEV", "Název"},
        {"VERZE", "Verze"},
        {"MAINFILE", "Hlavní soubor"},
        {"REGISTRMOD", "Registr modulu"},
        {"REGISTRBAL", "Registr balíku"},
        {"SDILEN", "", "Sdílený"},
        {"VYRID", "", "Pomocná - balík od dodav."},
        auxiliary("POMOC"),
        {"ID", "", "ID balíku"},
    },
};

/// The folders that a scan treats in a way of their own.
constexpr Procedure CAPT_SW_KONFI{
    .table = "SW_KONFI",
    .lines{
        {"ADRESAR", "Adresář"},
        {"ROOT", "Od rootu"},
        {"ARCHIV", "Na kartu Archiv", "Na archiv"},
        {"ZRUS", "Na zruš", "Na kartu Zruš"},
        auxiliary("POMOC"),
    },
};

/// Software templates.
constexpr Procedure CAPT_SW_SABLO{
    .table = "SW_SABLO",
    .lines{
        {"NAZEV", ""},
        {"POMOC", ""},
    },
};

/// The software of a template.
constexpr Procedure CAPT_SW_SABSW{
    .table = "SW_SABSW",
    .lines{
        {"NAZEV", ""},
        {"SOFTWARE", ""},
        {"POMOC", ""},
    },
};

} // namespace

Procedures scanPatternProcedures() {
    return {&CAPT_SW_LIST,  &CAPT_SW_DOCAS, &CAPT_SW_BALIK, &CAPT_SW_MODUL,
            &CAPT_SW_KONFI, &CAPT_SW_SABLO, &CAPT_SW_SABSW};
}

} // namespace captions
