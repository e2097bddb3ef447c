#include "captions/procedure.h"

namespace captions {
namespace {

/// Accessories of a computer.
constexpr Procedure CAPT_PRISLUSE{
    .table = "PRISLUSE",
    .lines{
        {"CISLO", "Ev.číslo", "Evidenční číslo"},
        {"NAZEV", "Název", "Název příslušenství"},
        {"DODAVATEL", "Dodavatel"},
        {"SMLOUVA", "Smlouva", "Číslo smlouvy"},
        {"DODAK", "Dodací list"},
        {"DOKLADY", "Doklady", "Umístění dokladů"},
        {"FAKTURA", "Faktura"},
        {"INTER_FA", "Inter. fakt.", "Interní faktury"},
        {"DATUM", "Zakoupení", "Datum zakoupení"},
        {"UVEDENO", "Uvedení", "Datum uvedení"},
        {"CENA", "Cena"},
        {"ORG_CS", "Org. číslo", "Číslo org. členění"},
        {"MISTO_CS", "Umístění"},
        {"IDOSOBA", "", "ID osoby"},
        {"OSOBA", "Odpovědná osoba"},
        {"TYP", "Typ PŘ", "Typ příslušenství"},
        {"TYPNAZ", "Typ PŘ", "Název typu PŘ"},
        {"OBLAST1", "Oblast 1"},
        {"OBLAST2", "Oblast 2"},
        {"PRIRAD", "Vazba HW", "Vazba na počítač"},
        {"SITE", "Číslo sítě"},
        {"STAV", "Stav"},
        {"IRQ", "IRQ"},
        {"PORT", "Port"},
        {"NODE", "Node"},
        {"NETWORK", "Network"},
        {"IP", "TCP/IP", "TCP/IP adresa"},
        {"IC", "Inventární číslo"},
        {"VC", "Výrobní číslo"},
        {"SC", "Specifické číslo"},
        {"ZARUKA", "Záruka"},
        {"ZAR_TYP", "", "Záruka typ"},
        {"ZAR_MES", "Záruka v měs.", "Záruka v měsících"},
        {"ODPIS", "Odpis", "Datum odpisu"},
        {"INVENTURA", "Inventura"},
        {"AKTUAL", "Aktual.", "Datum aktualizace"},
        {"POZNAMKA", "Poznámka"},
        {"SOUCAST_PC", "Součást", "Součást počítače"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"VOLNE1", "Volné 1"},
        {"VOLNE2", "Volné 2"},
        {"BUS", "BUS"},
        {"PRIPOJ", "", "Přípojné místo"},
        {"INTER", "Interní PŘ"},
        {"INTEG", "Integrované"},
        {"SERVIS", "Servisní"},
        {"NAD_PRIS", "Nadř. PŘ", "Nadřízené PŘ"},
        {"HWSCAN", "", "Pomocná HwScanu"},
        {"INS_PROT", "", "Inst. protokol"},
        {"VYSKLAD", "", "Vyskladněno"},
        {"UCTOZARAD", "Zařazení", "Zařazení do účta"},
        {"UCTOVYRAD", "Vyřazení", "Vyřazení z účta"},
        {"UCTOEXPORT", "Pořadí účto", "Pořadí exportu účta"},
        {"UCTOMAJET", "Druh majetku"},
        serviceSlots,
        {"CISVOLNY", "Volné číslo"},
        {"ROKVYR", "Rok výroby"},
        {"HH_NAZEV", "", "Nascanovaný název"},
        {"HH_OBLAST1", "", "Nascanovaná oblast1"},
        {"HH_VC", "", "Nascanované VC"},
        {"HH_NODE", "", "Nascanovaný NODE"},
        {"HH_NETWORK", "", "Nascanovaný Network"},
        {"VYROBCE", "Výrobce"},
        {"VELIKOST", "Velikost RAM"},
        auxiliary("POMOC"),
        auxiliary("POMOC1"),
    },
};

/// Those that were disposed of.
constexpr Procedure CAPT_LIK_PRIS{
    .table = "LIK_PRIS",
    .like = &CAPT_PRISLUSE,
    .without = "VELIKOST",
    .lines{
        {"CISLO", "Ev.číslo", "Evideční číslo"},
        {"SMLOUVA", "Smlouva"},
        {"INTER_FA", "Inter. fakt.", "Interní faktura"},
        {"IDOSOBA", "", "Identifikce osoby"},
        {"TYP", "Typ PŘ"},
        {"PRIRAD", "Vazba HW", "Vazba na HW"},
        {"ODPIS", "Odpis"},
        {"UCTOEXPORT", "", "Pořadí exp. účto"},
    },
};

/// Accessories of a network.
constexpr Procedure CAPT_PRIS_LAN{
    .table = "PRIS_LAN",
    .lines{
        {"CISLO", "Ev.číslo", "Evidenční číslo"},
        {"NAZEV", "Název"},
        {"DODAVATEL", "Dodavatel"},
        {"SMLOUVA", "Smlouva"},
        {"DODAK", "Dodací list"},
        {"DOKLADY", "Doklady", "Umístění dokladů"},
        {"FAKTURA", "Faktura"},
        {"INTER_FA", "Inter. fakt.", "Interní faktura"},
        {"DATUM", "Zakoupení", "Datum zakoupení"},
        {"UVEDENO", "Uvedení", "Datum ukončení"},
        {"CENA", "Cena"},
        {"ORG_CS", "Org. číslo", "Číslo org. členění"},
        {"MISTO_CS", "Umístění"},
        {"IDOSOBA", "", "Identifikce osoby"},
        {"OSOBA", "Odpovědná osoba"},
        {"TYP", "Typ PŘ"},
        {"TYPNAZ", "Typ PŘ", "Název typu PŘ"},
        {"OBLAST1", "Oblast 1"},
        {"OBLAST2", "Oblast 2"},
        {"SITE", "Síť", "Číslo sítě"},
        {"STAV", "Stav"},
        {"KS", "Kusy"},
        {"IRQ", "IRQ"},
        {"PORT", "Port"},
        {"NODE", "Node"},
        {"NETWORK", "Network"},
        {"IP", "TCP/IP", "TCP/IP adresa"},
        {"IC", "Inventární číslo"},
        {"VC", "Výrobní číslo"},
        {"SC", "Specifické číslo"},
        {"ZARUKA", "Záruka"},
        {"ZAR_TYP", "", "Typ záruky"},
        {"ZAR_MES", "Záruka v měs.", "Záruka v měsících"},
        {"ODPIS", "Odpis", "Datum odpisu"},
        {"INVENTURA", "Inventura"},
        {"AKTUAL", "Aktual.", "Datum aktualizace"},
        {"POZNAMKA", "Poznámka"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"VOLNE1", "Volné 1"},
        {"VOLNE2", "Volné 2"},
        {"BUS", "BUS"},
        {"PRIPOJ", "", "Přípojné místo"},
        {"NAD_PRIS", "Nadř. PŘ", "Nadřízené PŘ"},
        {"INS_PROT", "", "Inst. protokol"},
        {"VYSKLAD", "", "Vyskladněno"},
        {"UCTOZARAD", "Zař. účto", "Zařazení do účta"},
        {"UCTOVYRAD", "Vyř. účto", "Vyřazení z účta"},
        {"UCTOEXPORT", "", "Pořadí exp. účto"},
        {"UCTOMAJET", "Druh majetku"},
        serviceSlots,
        {"CISVOLNY", "Volné číslo"},
        {"ROKVYR", "Rok výroby"},
        {"SERVIS", "Servisní"},
        {"OPENPROJ", "", "Projekt Orvello"},
        {"OPENID", "", "Orvello ID"},
        {"VYROBCE", "Výrobce"},
        auxiliary("POMOC"),
        auxiliary("POMOC1"),
    },
};

/// Those that were disposed of.
constexpr Procedure CAPT_LIK_PLAN{
    .table = "LIK_PLAN",
    .like = &CAPT_PRIS_LAN,
    .lines{
        {"UVEDENO", "Uvedení", "Datum uvedení"},
        {"IP", "TCP/IP", "IP adresa"},
        {"ODPIS", "Odpis"},
    },
};

/// Unattached accessories.
constexpr Procedure CAPT_PRIS_VOL{
    .table = "PRIS_VOL",
    .like = &CAPT_PRIS_LAN,
    .without = "SITE OPENPROJ OPENID",
    .lines{
        {"TYPNAZ", "Typu PŘ", "Název typu PŘ"},
        {"IP", ""},
        {"ZARUKA", "Záruka", "Datum záruky"},
        {"HWSCAN", "", "Pomocná Scanu HW", after("NAD_PRIS")},
        {"UCTOZARAD", "Zař.účto", "Zařazení do účta"},
    },
};

/// Those that were disposed of.
constexpr Procedure CAPT_LIK_PVOL{
    .table = "LIK_PVOL",
    .like = &CAPT_PRIS_VOL,
    .lines{
        {"UVEDENO", "Uvedení", "Datum uvedení"},
        {"ZARUKA", "Záruka"},
        {"ODPIS", "Odpis"},
    },
};

} // namespace

Procedures accessoryProcedures() {
    return {&CAPT_PRISLUSE, &CAPT_LIK_PRIS, &CAPT_PRIS_LAN, &CAPT_LIK_PLAN, &CAPT_PRIS_VOL, &CAPT_LIK_PVOL};
}

} // namespace captions
