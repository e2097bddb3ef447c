/*
 * Brings an older dictionary up through the 7.x steps. The steps share one Upgrade and edit the
 * dictionary it holds. Rows are found by table and field name, so order inside a step matters: a
 * drop uses the names that stand before a rename, and a default filter needs its field to be
 * present already.
 */
#include "maint/upgrade/steps/steps.h"

namespace maint {
namespace {

FieldList documentLinks() {
    return {{{"DOK_SW", "DOK_LN", "DOK_PR"},
             {{"CISLO", 'C', 8, "Číslo DO"},
              {"NAZEV", 'C', 50, "Název dokum."},
              {"VAZBA", 'C', 8, "Číslo Hw/Př/.."},
              {"KUSY", 'N', 0, "Kusy"}}}};
}

FieldList serviceTypes() {
    return {{{"CIS_SERV"},
             {{"TYP_SERVC", 'C', 3, "Typ servisu"},
              {"NAZEV", 'C', 20, "Název servisu"},
              {"INT_SERV", 'N', 0, "Interval servisu"},
              {"DAT_ZAHAJ", 'D', 0, "Datum zahaj.serv"},
              {"REVIZE", 'L', 0, "Revize"},
              {"POZNAMKA", 'C', 80, "Poznámka"},
              {"SKUPINA", 'C', 1, "Revize - skupina"},
              {"TROCHR", 'C', 3, "Revize - tř.ochr"},
              {"NAPETI", 'N', 0, "Revize - napětí"},
              {"VYKON", 'N', 0, "Revize - výkon"},
              {"PROUD", 'N', 0, "Revize - proud"},
              {"SCHVALIL", 'L', 0, "Schváleno"}}}};
}

} // namespace

void u_Upgr_Sest_700(Upgrade& upgrade) {
    const NewFields number{{"CISLO", 'C', 8, "Číslo"}};
    // `drop` compares whole names, so it has to run before the rename can change the table part.
    upgrade.drop({"OPRAVY.TYP", "OPRAVY.HW"});
    upgrade.renameTable(repairsSplit());
    // `add` numbers rows in the order they arrive. If 40 is the highest number in FI and none of
    // these rows exists yet, OPR_PR, OPR_SW and OPR_LN get 41, 42 and 43.
    upgrade.append("FI", {{{"OPR_PR", "OPR_SW", "OPR_LN"}, number}});
    upgrade.append("SW", {{{"OPR_SW"}, number}});
    upgrade.append("FI", {{{"OPR_PR", "OPR_LN"}, firstRepairFields()}});
}

void u_Upgr_Sest_703(Upgrade& upgrade) {
    upgrade.renameTable(systemsRenamed());
    // The rows of CY stay as they are; CE gets copies with codes and ids of its own. The filter
    // below is set only if CE then holds CIS_OSSW.NAZEV.
    upgrade.copyGroup("CY", "CE", "CIS_OSHW", "CIS_OSSW");
    upgrade.defaultFilter("CE", "CIS_OSSW.NAZEV");
    upgrade.drop({"DOKU_PRI.TYP", "DOKU_PRI.VAZBANAZEV"});
    upgrade.renameTable(documentLinksSplit());
    upgrade.append("DO", documentLinks());
    upgrade.setLength(".VC", 25);
    upgrade.setLength(".SMLOUVA", 25);
    upgrade.setLength(".SOUBOR", 16);
}

void u_Upgr_Sest_704(Upgrade& upgrade) {
    const NewFields changedOn{{"AKTUAL", 'D', 0, "Kdy aktualizoval"}};
    upgrade.append("HW", {{{"OPR_HW"}, changedOn}});
    upgrade.append("PR", {{{"OPR_PR"}, changedOn}});
    upgrade.append("SI", {{{"OPR_LN"}, changedOn}});
    // If the staging folder holds a delivery, the store is read from it here, and later steps work
    // on the result.
    upgrade.takeOverDelivery();
}

void u_Upgr_Sest_704a(Upgrade& upgrade) {
    upgrade.drop({"HARDWARE.LEASING", "PRISLUSE.LEASING", "SOFTWARE.LEASING", "SITE.LEASING"});
}

void u_Upgr_Sest_705(Upgrade& upgrade) {
    upgrade.append("CI", serviceTypes());
    upgrade.defaultFilter("CI", "CIS_SERV.TYP_SERVC");
    upgrade.drop({"HARDWARE.FAK_JED",  "HARDWARE.OBJEDNANO", "HARDWARE.SKLAD",      "HARDWARE.AWS_PROT",
                  "PRISLUSE.FAK_JED",  "PRISLUSE.OBJEDNANO", "PRISLUSE.SKLAD",      "SITE.FAK_JED",
                  "SITE.OBJEDNANO",    "SOFTWARE.FAK_JED",   "SOFTWARE.OBJEDNANO",  "SOFTWARE.MAEXE",
                  "SOFTWARE.SW_TYP",   "SOFTWARE.UPGNA",     "SOFTWARE.UPGRADE_CS", "SOFTWARE.PUVNAZEV",
                  "SOFTWARE.NEWNAZEV", "SOFTWARE.OEM_TYP",   "SOFTWARE.VZNIK",      "SOFTWARE.UMISTENI"});
    upgrade.setLength(".SMLOUVA", 25);
    upgrade.setLength(".SOUBOR", 16);
    upgrade.setLength(".SW_LOKAL", 15);
    // A leading dot reaches the field in every table, a full name in just one. VC grows here to 40
    // from the 25 that step 703 sets.
    for (const char* name : {".SW_SYST", ".VC", ".OS", "CIS_OSHW.NAZEV", "CIS_OSSW.NAZEV"}) {
        upgrade.setLength(name, 40);
    }
}

} // namespace maint
