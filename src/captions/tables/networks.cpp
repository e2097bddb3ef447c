#include "captions/procedure.h"

namespace captions {
namespace {

/// Networks.
constexpr Procedure CAPT_SITE{
    .table = "SITE",
    .lines{
        {"CISLO", "Ev.číslo", "Evidenční číslo"},
        {"NAZEV", "Název", "Název sítě"},
        {"VERZE", "Verze", "Verze sítě"},
        {"DODAVATEL", "Dodavatel"},
        {"FAKTURA", "Faktura"},
        {"INTER_FA", "Inter. fakt.", "Interní faktura"},
        {"DODAK", "Dodací list"},
        {"SMLOUVA", "Smlouva"},
        {"DOKLADY", "Doklady", "Umístění dokladů"},
        {"DATUM", "Zakoupení", "Datum zakoupení"},
        {"UVEDENO", "Uvedení", "Datum uvedení"},
        {"CENA", "Cena"},
        {"ORG_CS", "Org. číslo", "Číslo org. členění"},
        {"MISTO_CS", "Umístění"},
        {"STAV", "Stav"},
        {"IDDELMARO", "", "ID správce"},
        {"DELMARO", "Správce", "Správce sítě"},
        {"IDOSOBA", "", "ID osoby"},
        {"OSOBA", "Odpovědná osoba"},
        {"LICEN", "Licenční číslo"},
        {"SC", "Specifické číslo"},
        {"SITE_TYP", "Typ sítě"},
        {"UZIV", "Poč. uživ.", "Počet uživatelů"},
        {"STANICE", "Poč. stanic", "Počet stanic"},
        {"KABELAZ", "Kabeláž"},
        {"INS_DAT", "Datum inst.", "Datum instalace"},
        {"ZARUKA", "Záruka"},
        {"ZAR_TYP", "", "Typ záruky"},
        {"ZAR_MES", "Záruka v měs.", "Záruka v měsících"},
        {"ODPIS", "Odpis", "Datum odpisu"},
        {"INVENTURA", "Inventura"},
        {"AKTUAL", "Aktual.", "Datum aktualizace"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"POZNAMKA", "Poznámka"},
        serviceSlots,
        {"CISVOLNY", "Volné číslo"},
        {"OPENPROJ", "", "Projekt Orvello"},
        {"OPENID", "", "ID Orvello"},
        auxiliary("POMOC"),
        auxiliary("POMOC1"),
    },
};

/// Those that were disposed of.
constexpr Procedure CAPT_LIK_SITE{
    .table = "LIK_SITE",
    .like = &CAPT_SITE,
    .lines{
        {"NAZEV", "Název"},
        {"VERZE", "Verze"},
        {"IDDELMARO", "", "Identifikce správce"},
        {"DELMARO", "Správce"},
        {"IDOSOBA", "", "Identifikce osoby"},
        {"ODPIS", "Odpis"},
    },
};

/// A person's account on a network.
constexpr Procedure CAPT_SIT_HESL{
    .table = "SIT_HESL",
    .lines{
        {"OSOBA", "Osoba"},
        {"IDOSOBA", "", "Identifikce osoby"},
        {"JMENO", "Jméno"},
        {"HESLO", "Heslo"},
        {"SIT", "Síť", "Číslo sítě"},
    },
};

} // namespace

Procedures networkProcedures() {
    return {&CAPT_SITE, &CAPT_LIK_SITE, &CAPT_SIT_HESL};
}

} // namespace captions
