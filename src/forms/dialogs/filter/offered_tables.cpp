/*
 * Lists, for each data form, the aliases of the tables whose fields can be used in its filter, and
 * leaves the search for the fitting row to library::tablesFor. A row can be bound to a variant,
 * and to a number where one form name serves several main tables. The aliases need not be open:
 * the term editor drops those that its session lacks.
 */
#include "forms/dialogs/filter/offered_tables.h"

namespace forms {
namespace {

using enum host::Variant;

// Shared by the rows FrmPrLan for Delmaro and FrmPris_Lan for Torvelin, so a change here reaches
// both variants.
constexpr auto networkDevices = "PRIS_LAN CIS_PTYP OPR_PL CIS_ORGA CIS_UMIS FIRMY DOK_PRL SITE";
// Shared in the same way by FrmPrVol and FrmPris_Vol.
constexpr auto otherAssets = "PRIS_VOL CIS_PTYP OPR_PV CIS_ORGA CIS_UMIS FIRMY DOK_PRV";

// Names and aliases are parted by blanks, and one row may name two forms, as "FrmSw_Zprac
// FrmHH_Zprac" does. Rows with the same name must differ in variant or number: FrmPoza stands once
// for each variant, FrmOprSez six times with the numbers 1 to 6. There the {} only fills the
// variant's place so that the number can follow.
constexpr library::FormTables rows[] = {
    {"FrmHard", "HARDWARE OPR_HW SOFT_PRI PRISLUSE DOK_HW CIS_ORGA CIS_UMIS SITE POZADAV FIRMY"},
    {"FrmSoft", "SOFTWARE OPR_SW SOFT_PRI CIS_SOFT DOK_SW FIRMY"},
    {"FrmPris", "PRISLUSE CIS_PTYP OPR_PR CIS_ORGA CIS_UMIS FIRMY DOK_PR SITE HARDWARE"},
    {"FrmDoku", "DOKUMENT DOK_HW DOK_SW DOK_PR DOK_LN FIRMY CIS_ORGA CIS_UMIS"},
    {"FrmSite", "SITE HARDWARE PRISLUSE OPR_LN DOK_LN CIS_ORGA CIS_UMIS FIRMY"},
    {"FrmServ", "CIS_SERV"},
    {"FrmCisPris", "CIS_PTYP"},
    {"FrmHPou", "CIS_HPOU HARDWARE"},
    {"FrmHZna", "CIS_HZNA HARDWARE"},
    {"FrmCisSw", "CIS_SOFT CIS_OBLA SOFTWARE"},
    {"FrmOSSW", "CIS_OSSW SOFTWARE"},
    {"FrmOSHW", "CIS_OSHW HARDWARE"},
    {"FrmCisObla", "CIS_OBLA SOFTWARE"},
    {"FrmSw_Akt", "SW_LIST CIS_SOFT"},
    {"FrmVyrobce", "CIS_VYR"},
    {"FrmOprSez", "OPR_HW HARDWARE FIRMY", {}, 1},
    {"FrmOprSez", "OPR_SW SOFTWARE FIRMY", {}, 2},
    {"FrmOprSez", "OPR_PR PRISLUSE FIRMY", {}, 3},
    {"FrmOprSez", "OPR_PL PRIS_LAN FIRMY", {}, 4},
    {"FrmOprSez", "OPR_PV PRIS_VOL FIRMY", {}, 5},
    {"FrmOprSez", "OPR_LN SITE FIRMY", {}, 6},

    {"FrmPrLan", networkDevices, Delmaro},
    {"FrmPrVol", otherAssets, Delmaro},
    {"FrmPoza", "POZADAV HARDWARE CIS_ORGA CIS_UMIS", Delmaro},
    {"FrmFirmy",
     "FIRMY HARDWARE SOFTWARE PRISLUSE PRIS_LAN PRIS_VOL DOKUMENT SITE POZADAV OPR_HW OPR_PR OPR_PL OPR_PV OPR_SW "
     "OPR_LN",
     Delmaro},
    {"FrmOsoby", "CIS_OSOB HARDWARE SOFTWARE PRISLUSE PRIS_LAN PRIS_VOL DOKUMENT SITE POZADAV APLI_PRI", Delmaro},
    {"FrmOrgan", "CIS_ORGA HARDWARE SOFTWARE PRISLUSE PRIS_LAN PRIS_VOL DOKUMENT SITE POZADAV", Delmaro},
    {"FrmUmis", "CIS_UMIS HARDWARE SOFTWARE PRISLUSE PRIS_LAN PRIS_VOL DOKUMENT SITE POZADAV", Delmaro},
    {"FrmSw_Bal", "SW_BALIK SW_MODUL", Delmaro},
    {"FrmSw_DocAkt", "SW_DOCAS CIS_SOFT", Delmaro},
    {"FrmC_Volny", "CIS_VOLN HARDWARE SOFTWARE PRISLUSE PRIS_LAN PRIS_VOL SITE", Delmaro},
    {"FrmCApli", "CIS_APLI APLI_PRI", Delmaro},
    {"FrmCLoka", "CIS_LOKA", Delmaro},
    {"FrmC_Doku", "CIS_DOKU", Delmaro},
    {"FrmSw_Zprac FrmHH_Zprac", "HARDWARE", Delmaro},

    {"FrmPris_Lan", networkDevices, Torvelin},
    {"FrmPris_Vol", otherAssets, Torvelin},
    {"FrmPoza", "POZADAV HARDWARE SITE FIRMY CIS_ORGA CIS_UMIS", Torvelin},
    {"FrmFirmy", "FIRMY HARDWARE SOFTWARE PRISLUSE DOKUMENT SITE POZADAV OPR_HW OPR_PR OPR_SW OPR_LN", Torvelin},
    {"FrmOsoby", "CIS_OSOB HARDWARE SOFTWARE PRISLUSE DOKUMENT SITE POZADAV", Torvelin},
    {"FrmOrgan", "CIS_ORGA HARDWARE SOFTWARE PRISLUSE DOKUMENT SITE POZADAV", Torvelin},
    {"FrmUmis", "CIS_UMIS HARDWARE SOFTWARE PRISLUSE DOKUMENT SITE POZADAV", Torvelin},
    {"FrmSw_Licen", "SW_LICEN PR_LICEN", Torvelin},
    {"Firmy", "FIRMY SW_LICEN", Torvelin},
    {"FrmCis_Volny", "CIS_VOLN HARDWARE SOFTWARE PRISLUSE SITE", Torvelin},
};

} // namespace

// The order within a row matters to the caller, as the term editor starts with the first alias
// that is open.
QStringList offeredTables(const library::FilteredForm& form) {
    return library::tablesFor(form, rows);
}

} // namespace forms
