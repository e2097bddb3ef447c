/*
 * Sets up two registers of accessories, PRIS_LAN in group PL and PRIS_VOL in group PV, and makes
 * them known to the groups that refer to them. Both are built alike: first the number, then the
 * default filter on it, then the rows of `relatedFields`, which differ only in the link table, the
 * repair table and the networks. The lists are plain data; `append` turns them into rows and
 * passes over names the group already has. Step 803d only adjusts lengths.
 */
#include "maint/upgrade/steps/steps.h"

namespace maint {
namespace {

// Kinds other than 'C' carry length 0 here. The note is plain text of 90 characters, as DOKUMENT
// is not among the tables whose note step 803 turns into a memo. SC starts at 20 and is widened to
// 30 by step 804, which sets that field in every table.
NewFields documents() {
    return {{"CISLO", 'C', 8, "Evid. číslo"},
            {"NAZEV", 'C', 50, "Název"},
            {"DODAVATEL", 'C', 30, "Dodavatel"},
            {"FAKTURA", 'C', 15, "Faktura"},
            {"DODAK", 'C', 15, "Dodací list"},
            {"DATUM", 'D', 0, "Zakoupení"},
            {"CENA", 'N', 0, "Cena"},
            {"ORG_CS", 'C', 8, "Org. číslo"},
            {"MISTO_CS", 'C', 8, "Umístění"},
            {"OSOBA", 'C', 30, "Odpov.osoba"},
            {"OBSAH", 'C', 70, "Obsah"},
            {"AUTOR", 'C', 30, "Autor"},
            {"JAZYK", 'C', 15, "Jazyk"},
            {"EDICE", 'C', 15, "Edice"},
            {"VYDANI", 'N', 0, "Vydání"},
            {"DAT_ZAP", 'D', 0, "Dat. zapůj."},
            {"OSOBA_ZAP", 'C', 30, "Osoba zap."},
            {"INVENTURA", 'D', 0, "Inventura"},
            {"VAZBA", 'C', 1, "Vazba"},
            {"KUSY", 'N', 0, "Kusy"},
            {"VOLNEKUSY", 'N', 0, "Volné kusy"},
            {"POZNAMKA", 'C', 90, "Poznámka"},
            {"AKTUAL", 'D', 0, "Aktualizováno"},
            {"AKTUAL_NAM", 'C', 8, "Kdo aktualizoval"},
            {"SC", 'C', 20, "Specifické číslo"}};
}

NewFields companies() {
    return {{"NAZEV", 'C', 30, "Název firmy"},
            {"ICO", 'C', 8, "IČO"},
            {"DIC", 'C', 14, "DIČ"},
            {"JMENO", 'C', 30, "Jméno 1"},
            {"TELEFON1", 'C', 50, "Telefon 1"},
            {"EMAIL1", 'C', 50, "Email 1"},
            {"JMENO2", 'C', 30, "Jméno 2"},
            {"TELEFON2", 'C', 50, "Telefon 2"},
            {"EMAIL2", 'C', 50, "Email 2"},
            {"FAX", 'C', 50, "Fax"},
            {"ULICE", 'C', 25, "Ulice"},
            {"MESTO", 'C', 25, "Město"},
            {"PSC", 'C', 6, "Psč"},
            {"WWW", 'C', 50, "www stránky"},
            {"POZNAMKA", 'M', 0, "Poznámka"},
            {"AKTUAL_NAM", 'C', 8, "Kdo aktualizoval"},
            {"AKTUAL", 'D', 0, "Aktualizováno"}};
}

NewFields networks() {
    return {{"CISLO", 'C', 8, "Evid. číslo"},
            {"NAZEV", 'C', 30, "Název"},
            {"VERZE", 'C', 10, "Verze"},
            {"DODAVATEL", 'C', 30, "Dodavatel"},
            {"FAKTURA", 'C', 15, "Faktura"},
            {"DODAK", 'C', 15, "Dodací list"},
            {"SMLOUVA", 'C', 25, "Smlouva"},
            {"DOKLADY", 'C', 40, "Doklady"},
            {"DATUM", 'D', 0, "Zakoupení"},
            {"CENA", 'N', 0, "Cena"},
            {"ORG_CS", 'C', 8, "Org. číslo"},
            {"MISTO_CS", 'C', 8, "Umístění"},
            {"STAV", 'N', 0, "Stav"},
            {"DELMARO", 'C', 30, "Správce"},
            {"OSOBA", 'C', 30, "Odpov. osoba"},
            {"LICEN", 'C', 30, "Licenční číslo"},
            {"SC", 'C', 20, "Specifické číslo"},
            {"SITE_TYP", 'C', 15, "Typ sítě"},
            {"UZIV", 'N', 0, "Počet uživat."},
            {"STANICE", 'N', 0, "Počet stanic"},
            {"KABELAZ", 'C', 70, "Kabeláž"},
            {"INS_DAT", 'D', 0, "Datum inst."},
            {"ZARUKA", 'D', 0, "Záruka"},
            {"ODPIS", 'D', 0, "Odpis"},
            {"INVENTURA", 'D', 0, "Inventura"},
            {"AKTUAL", 'D', 0, "Aktualizováno"},
            {"AKTUAL_NAM", 'C', 8, "Kdo aktualizoval"},
            {"POZNAMKA", 'M', 0, "Poznámka"}};
}

/// Without the symptoms and the note, which version 8.00 dropped.
NewFields repairs() {
    const QStringList dropped{"PRIZNAKY", "PRIZNAKY2", "POZNAMKA"};
    NewFields fields = NewFields{{"CISLO", 'C', 8, "Číslo"}} + firstRepairFields();
    // The filter is needed because drops are remembered by full name: dropping OPR_HW.PRIZNAKY
    // says nothing about OPR_PL.PRIZNAKY, which would otherwise be added here.
    fields.removeIf([&](const NewField& field) { return dropped.contains(QString(field.name)); });
    return fields;
}

// CIS_OSOB comes twice on purpose of order: rows are numbered as listed, so OS_CISLO follows the
// fields of CIS_UMIS. Joining the two runs would shift the codes of the rows between them.
FieldList codeLists() {
    return {
        {{"CIS_OSOB"},
         {{"OSOBA", 'C', 30, "Osoba"},
          {"TELEFON", 'C', 20, "Telefon"},
          {"FAX", 'C', 20, "Fax"},
          {"EMAIL", 'C', 40, "Email"}}},
        {{"CIS_ORGA"},
         {{"CISLO", 'C', 8, "Číslo"},
          {"NAZEV", 'C', 30, "Název"},
          {"POZNAMKA", 'C', 20, "Poznámka"},
          {"SCHVALIL", 'L', 0, "Schváleno"}}},
        {{"CIS_UMIS"}, {{"CISLO", 'C', 8, "Číslo"}, {"NAZEV", 'C', 30, "Název"}, {"POZNAMKA", 'C', 20, "Poznámka"}}},
        {{"CIS_OSOB"}, {{"OS_CISLO", 'C', 10, "Osobní číslo"}}}};
}

/// What a register of accessories offers besides its own table. `network` is empty for one that joins no networks.
FieldList relatedFields(const QString& linkTable, const QString& repairTable, const QStringList& network) {
    // A run without tables yields no rows, so an empty `network` needs no test. The run for
    // INTER_FA, for instance, gives three rows with SITE, for DOKUMENT, the repair table and SITE,
    // and two without it. The repair table returns in several runs, which again fixes the order of
    // the codes.
    return FieldList{{{"DOKUMENT"}, documents()},
                     {{linkTable}, {{"CISLO", 'C', 8, "Číslo DO"}}},
                     {{"FIRMY"}, companies()},
                     {network, networks()},
                     {{repairTable}, repairs()}} +
           codeLists() +
           FieldList{
               {{repairTable}, {{"AKTUAL_ZP", 'C', 2, "Jak aktualizoval"}, {"AKTUAL", 'D', 0, "Kdy aktualizoval"}}},
               {QStringList{"DOKUMENT", repairTable} + network, {{"INTER_FA", 'C', 15, "Interní faktura"}}},
               {{repairTable}, {{"TYP_SERVC", 'C', 3, "Typ servisu"}}},
               {network, serviceFields()},
               {{"CIS_VOLN"}, freeCodeFields()},
               {{repairTable}, revisionFields()},
               {network, {{"CISVOLNY", 'C', 30, "Volné číslo"}}}};
}

} // namespace

void u_Upgr_Sest_803(Upgrade& upgrade) {
    upgrade.drop({"HARDWARE.ROK2000", "SOFTWARE.ROK2000", "CIS_SOFT.ROK2000"});
    for (const QString table : {"HARDWARE", "SOFTWARE", "PRISLUSE", "SITE", "POZADAV"}) {
        // Changes the rows already present in all groups; rows appended further down have to bring
        // the right kind themselves.
        upgrade.makeMemo(table + ".POZNAMKA");
    }

    const NewFields number{{"CISLO", 'C', 8, "Evid. číslo"}};
    upgrade.append("PL", {{{"PRIS_LAN"}, number}});
    upgrade.defaultFilter("PL", "PRIS_LAN.CISLO");
    upgrade.append("PL", relatedFields("DOK_PRL", "OPR_PL", {"SITE"}));
    // The link back: the group of the networks learns the number of the accessory.
    upgrade.append("SI", {{{"PRIS_LAN"}, number}});

    upgrade.append("PV", {{{"PRIS_VOL"}, number}});
    upgrade.defaultFilter("PV", "PRIS_VOL.CISLO");
    upgrade.append("PV", relatedFields("DOK_PRV", "OPR_PV", {}));

    // One field for two tables makes two rows in each group that gets this run. A single row is
    // enough for the final pass to count the group as holding the table, and to give it those
    // listed fields that no group has yet.
    const FieldRun bothNumbers{{"PRIS_LAN", "PRIS_VOL"}, number};
    upgrade.append("DO", {bothNumbers, {{"DOK_PRL", "DOK_PRV"}, {{"CISLO", 'C', 8, "Číslo DO"}}}});
    for (const char* group : {"FI", "CO", "CU", "CR", "CP", "CL"}) {
        upgrade.append(group, {bothNumbers});
    }
}

void u_Upgr_Sest_803d(Upgrade& upgrade) {
    upgrade.setLength(".DOWN_POZN", 70);
    upgrade.setLength("PRISLUSE.PORT", 6);
    // Widens the notes that `codeLists` adds with 20 characters. The full names leave the notes of
    // other tables alone.
    upgrade.setLength("CIS_ORGA.POZNAMKA", 30);
    upgrade.setLength("CIS_UMIS.POZNAMKA", 30);
}

} // namespace maint
