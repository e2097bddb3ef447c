#include "captions/procedure.h"

namespace captions {
namespace {

/// Repairs and electrical revisions of computers.
constexpr Procedure CAPT_OPR_HW{
    .table = "OPR_HW",
    .lines{
        {"CISLO", "Číslo", "Číslo počítače"},
        {"DATUM", "Zač. opr.", "Začátek opravy"},
        {"DODAVATEL", "Dodavatel"},
        {"IDOSOBA", "", "Identifikce osoby"},
        {"OSOBA", "Odpovědná osoba"},
        {"UKONCENI", "Ukončeno", "Datum ukončení"},
        {"PORUCHA", "Popis poruchy"},
        {"STAV", "Stav"},
        {"TYP_SERVC", "Servis", "Typ servisu"},
        {"DNY_OPR", "Dny opravy"},
        {"DNY_ZAR", "Prodl. záruky", "Prodloužení záruky"},
        {"CENA", "Cena"},
        {"FAKTURA", "Faktura"},
        {"INTER_FA", "Inter. fakt.", "Interní faktura"},
        {"ZARUKA", "Záruka", "Datum záruky"},
        {"ZAR_TYP", "", "Typ záruky"},
        {"ZAR_MES", "Záruka v měs.", "Záruka v měsících"},
        {"UCTODUVLIK", "Důvod likvid.", "Důvod likvidace"},
        {"CISPROT", "Číslo protokolu"},
        {"VYPR", "Vyh. prohl.", "Vyhověl prohlídce"},
        {"VYZK", "Vyh. zkoušce", "Vyhověl zkoušce"},
        {"VYCELK", "Vyh. revizi", "Vyhověl revizi"},
        {"SEST", "Sestava přístr.", "Sestava přístroje"},
        {"DELKA", "Délka přívodu"},
        {"OCHRODP", "Ochranný odpor"},
        {"MPOCHRO", "Měřicí přístroj"},
        {"CMPOCHRO", "Číslo měř.přís.", "Číslo měř. přístroje"},
        {"IZODP", "Izolační odpor"},
        {"MPIZO", "Měřicí přístroj"},
        {"CMPIZO", "Číslo měř.přís.", "Číslo měř. přístroje"},
        {"POCHVP", "Měření proudu"},
        {"POCHVR", "Měření proudu"},
        {"DOTPP", "Měření proudu"},
        {"DOTPR", "Měření proudu"},
        {"UNPROUD", "Unikající proud"},
        {"MPUNP", "Měřicí přístroj"},
        {"CMPUNP", "Číslo měř.přístr", "Číslo měř. přístroje"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"AKTUAL", "Aktual.", "Datum aktualizace"},
        {"AKTUAL_ZP", "Jak aktual.", "Jak aktualizoval"},
        auxiliary("POMOC"),
    },
};

/// Of software.
constexpr Procedure CAPT_OPR_SW{
    .table = "OPR_SW",
    .like = &CAPT_OPR_HW,
    .lines{
        {"CISLO", "Číslo", "Číslo software"},
        {"DATUM", "Zač. opr", "Začátek opravy"},
        {"ZARUKA", "Datum zár.", "Datum záruky"},
        {"CISPROT", "Čís. prot.", "Číslo protokolu"},
        {"VYPR", "Vyh. prohlíd", "Vyhověl prohlídce"},
        {"CMPIZO", "Číslo měř.přístr", "Číslo měř. přístroje"},
        {"CMPUNP", "Číslo měř.přís.", "Číslo měř. přístroje"},
        {"AKTUAL", "Aktual.", "Kdy aktualizoval"},
    },
};

/// Of accessories.
constexpr Procedure CAPT_OPR_PR{
    .table = "OPR_PR",
    .like = &CAPT_OPR_HW,
    .lines{
        {"CISLO", "Číslo", "Číslo příslušenství"},
        {"ZARUKA", "Datum záruky"},
        {"CISPROT", "Čís. prot.", "Číslo protokolu"},
        {"VYPR", "Vyh. prohlíd.", "Vyhověl prohlídce"},
        {"CMPUNP", "Číslo měř.přís.", "Číslo měř.přístr"},
    },
};

/// Of networks.
constexpr Procedure CAPT_OPR_LN{
    .table = "OPR_LN",
    .like = &CAPT_OPR_HW,
    .lines{
        {"CISLO", "Číslo", "Číslo sítě"},
        {"ZARUKA", "Datum zár.", "Datum záruky"},
        {"UCTODUVLIK", "Důvod likvidace"},
    },
};

/// Of unattached accessories.
constexpr Procedure CAPT_OPR_PV{
    .table = "OPR_PV",
    .like = &CAPT_OPR_HW,
    .lines{
        {"CISLO", "Číslo"},
        {"DATUM", "Zač. opravy", "Začátek opravy"},
        {"ZARUKA", "Datum záruky"},
        {"UCTODUVLIK", "Důvod likvidace"},
        {"CMPUNP", "Číslo měř.přís.", "Číslo měř. přístroje"},
    },
};

/// Of network accessories.
constexpr Procedure CAPT_OPR_PL{
    .table = "OPR_PL",
    .like = &CAPT_OPR_PV,
    .lines{
        {"IDOSOBA", "", "ID osoby"},
        {"INTER_FA", "Interní faktura"},
    },
};

} // namespace

Procedures repairProcedures() {
    return {&CAPT_OPR_HW, &CAPT_OPR_SW, &CAPT_OPR_PR, &CAPT_OPR_LN, &CAPT_OPR_PV, &CAPT_OPR_PL};
}

} // namespace captions
