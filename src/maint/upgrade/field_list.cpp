/*
 * Holds field lists that are built anew at each call, so a caller may join them with `+` to fields
 * of its own. Within a run the fields keep the order they have here, and that order counts, so a
 * field put in or moved changes every list that takes it in.
 */
#include "maint/upgrade/field_list.h"

namespace maint {

// `fields700` adds two fields to these 14 and gives all 16 to each of four tables, so one more
// field here means four more rows there.
NewFields firstRepairFields() {
    return {{"DATUM", 'D', 0, "Začátek opravy"},
            {"PRIZNAKY", 'C', 60, "Příznaky"},
            {"PRIZNAKY2", 'C', 60, "Příznaky"},
            {"DODAVATEL", 'C', 30, "Dodavatel"},
            {"OSOBA", 'C', 30, "Odpov. osoba"},
            {"UKONCENI", 'D', 0, "Ukončeno"},
            {"PORUCHA", 'M', 0, "Popis poruchy"},
            {"POZNAMKA", 'C', 60, "Poznámka"},
            {"STAV", 'N', 0, "Stav"},
            {"DNY_OPR", 'N', 0, "Dny opravy"},
            {"DNY_ZAR", 'N', 0, "Prodl. záruky"},
            {"CENA", 'N', 0, "Cena"},
            {"FAKTURA", 'C', 15, "Faktura"},
            {"AKTUAL_NAM", 'C', 8, "Kdo aktualizoval"}};
}

// Each of the three measurements has a value, an instrument and the instrument's number. Their
// captions repeat, so only the names tell them apart, as `MPOCHRO`, `MPIZO` and `MPUNP` do.
NewFields revisionFields() {
    return {{"CISPROT", 'N', 0, "Číslo protokolu"},     {"VYPR", 'L', 0, "Vyhověl prohlídce"},
            {"VYZK", 'L', 0, "Vyhověl zkoušce"},        {"VYCELK", 'L', 0, "Vyhověl revizi"},
            {"SEST", 'C', 1, "Sestava přístroje"},      {"DELKA", 'N', 0, "Délka přívodu"},
            {"OCHRODP", 'N', 0, "Ochranný odpor"},      {"MPOCHRO", 'C', 10, "Měřicí přístroj"},
            {"CMPOCHRO", 'C', 20, "Číslo měř.přístr."}, {"IZODP", 'N', 0, "Izolační odpor"},
            {"MPIZO", 'C', 10, "Měřicí přístroj"},      {"CMPIZO", 'C', 20, "Číslo měř.přístr."},
            {"METUNP", 'C', 1, "Metoda měření"},        {"UNPROUD", 'N', 0, "Unikající proud"},
            {"MPUNP", 'C', 10, "Měřicí přístroj"},      {"CMPUNP", 'C', 20, "Číslo měř.přístr."}};
}

// Both `fields704a` and `fields803` take these in, so a change reaches the older registers and the
// newer accessories alike.
NewFields accountingFields() {
    return {{"UCTOZARAD", 'D', 0, "Zařazení do účta"},
            {"UCTOVYRAD", 'D', 0, "Vyřazení z účta"},
            {"UCTOEXPORT", 'N', 0, "Pořadí exp. účto"},
            {"UCTOMAJET", 'C', 40, "Druh majetku"}};
}

// Four groups of type, date and done flag, told apart only by the digit that ends the name.
NewFields serviceFields() {
    return {{"TYP_SERV1", 'C', 3, "Typ servisu"},     {"DAT_SERV1", 'D', 0, "Datum servisu"},
            {"PRV_SERV1", 'L', 0, "Servis proveden"}, {"TYP_SERV2", 'C', 3, "Typ servisu"},
            {"DAT_SERV2", 'D', 0, "Datum servisu"},   {"PRV_SERV2", 'L', 0, "Servis proveden"},
            {"TYP_SERV3", 'C', 3, "Typ servisu"},     {"DAT_SERV3", 'D', 0, "Datum servisu"},
            {"PRV_SERV3", 'L', 0, "Servis proveden"}, {"TYP_SERV4", 'C', 3, "Typ servisu"},
            {"DAT_SERV4", 'D', 0, "Datum servisu"},   {"PRV_SERV4", 'L', 0, "Servis proveden"}};
}

NewFields freeCodeFields() {
    return {{"CISLO", 'C', 30, "Číslo"}, {"NAZEV", 'C', 60, "Název volný"}, {"SCHVALIL", 'L', 0, "Schváleno"}};
}

} // namespace maint
