/*
 * Gives the requests their complaints and trims what they no longer offer. `drop` removes a field
 * from all groups and keeps it out of the final pass, while `dropTable` takes a table out of one
 * group only. The lengths at the end reach every table, PRISLUSE.PORT included, which step 803d
 * sets to 6.
 */
#include "maint/upgrade/steps/steps.h"

namespace maint {
namespace {

FieldList complaints() {
    return {{{"POZAREKL"},
             {{"CISLO", 'C', 8, "Číslo požadavku"},
              {"DUVOD", 'M', 0, "Důvod reklamace"},
              {"VYJADRENI", 'M', 0, "Vyjádření"},
              {"OPRAVNENA", 'L', 0, "Oprávněná rekl."},
              {"REKLAMOVAN", 'T', 0, "Datum reklamace"},
              {"VYRIZENO", 'T', 0, "Datum vyřízení"}}}};
}

} // namespace

void u_Upgr_Sest_804(Upgrade& upgrade) {
    upgrade.append("PO", complaints());
    upgrade.drop({"POZADAV.DODAVATEL", "POZADAV.CENA_PRED", "POZADAV.ZAPOCATO", "POZADAV.UKONCENO", "POZADAV.CENA",
                  "POZADAV.KS", "POZADAV.FAKTURA", "POZADAV.INTER_FA", "SOFTWARE.PC_ZBYVA"});
    upgrade.dropTable("POZADAV", "FI");
    upgrade.dropTable("POZADAV", "SI");
    upgrade.dropTable("FIRMY", "PO");
    upgrade.dropTable("SITE", "PO");
    for (const char* name : {".SC", ".IRQ", ".PORT", ".NODE", ".NETWORK", ".IP", ".BUS"}) {
        upgrade.setLength(name, 30);
    }
}

} // namespace maint
