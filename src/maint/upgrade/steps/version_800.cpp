/*
 * Adds the free codes and their links to the registers, then the applications with their users,
 * and gives the free code table its shorter name. Step 800 links both ways: the group of the codes
 * gets register fields, and the register groups get the code fields. Step 802 renames first and
 * appends afterwards. Within a group the order of the appends settles the order of the field
 * codes.
 */
#include "maint/upgrade/steps/steps.h"

namespace maint {
namespace {

// Makes 32 rows: 7 for HARDWARE, 7 for SOFTWARE, 10 for PRISLUSE and 8 for SITE. In a CL group
// that was empty before step 800 they take the numbers 4 to 35, after the three of CIS_VOLN.
FieldList registersWithFreeCodes() {
    return {{{"HARDWARE"},
             {{"CISLO", 'C', 8, "Číslo"},
              {"TYP", 'C', 40, "Procesor"},
              {"IC", 'C', 20, "Inventární číslo"},
              {"VC", 'C', 40, "Výrobní číslo"},
              {"ORG_CS", 'C', 8, "Org. číslo"},
              {"MISTO_CS", 'C', 8, "Umístění"},
              {"OSOBA", 'C', 30, "Odpovědná osoba"}}},
            {{"SOFTWARE"},
             {{"CISLO", 'C', 8, "Číslo"},
              {"NAZEV", 'C', 50, "Název"},
              {"VERZE", 'C', 10, "Verze"},
              {"LICEN", 'C', 30, "Licenční číslo"},
              {"PC_DODANO", 'N', 0, "Počet dodaných"},
              {"PC_ZBYVA", 'N', 0, "Volné instalace"},
              {"FAKTURA", 'C', 15, "Faktura"}}},
            {{"PRISLUSE"},
             {{"CISLO", 'C', 8, "Číslo"},
              {"NAZEV", 'C', 40, "Název"},
              {"TYP", 'C', 4, "Typ PŘ"},
              {"TYPNAZ", 'C', 20, "Název typu PŘ"},
              {"IC", 'C', 20, "Inventární číslo"},
              {"VC", 'C', 40, "Výrobní číslo"},
              {"ORG_CS", 'C', 8, "Org. číslo"},
              {"MISTO_CS", 'C', 8, "Umístění"},
              {"OSOBA", 'C', 30, "Odpovědná osoba"},
              {"FAKTURA", 'C', 15, "Faktura"}}},
            {{"SITE"},
             {{"CISLO", 'C', 8, "Číslo"},
              {"NAZEV", 'C', 30, "Název"},
              {"VERZE", 'C', 10, "Verze"},
              {"LICEN", 'C', 30, "Licenční číslo"},
              {"ORG_CS", 'C', 8, "Org. číslo"},
              {"MISTO_CS", 'C', 8, "Umístění"},
              {"OSOBA", 'C', 30, "Odpovědná osoba"},
              {"FAKTURA", 'C', 15, "Faktura"}}}};
}

FieldList applicationUsers() {
    return {{{"APLI_PRI"},
             {{"OSOBA", 'C', 30, "Jméno osoby"},
              {"APLIKACE", 'C', 50, "Název aplikace"},
              {"DATUM", 'D', 0, "Datum změny"}}}};
}

FieldList persons() {
    return {{{"CIS_OSOB"},
             {{"OSOBA", 'C', 30, "Jméno osoby"},
              {"OS_CISLO", 'C', 10, "Osobní číslo"},
              {"TELEFON", 'C', 20, "Ćíslo telefonu"},
              {"FAX", 'C', 20, "Číslo faxu"},
              {"EMAIL", 'C', 40, "Emailová adresa"},
              {"POZNAMKA", 'C', 20, "Poznámka"}}}};
}

/// Unlike `renameTable`, this leaves the sets alone, and all conditions but those that ask whether a field is empty.
void renameFreeCodes(Upgrade& upgrade) {
    const QString oldName = "CIS_VOLNY";
    const QString newName = "CIS_VOLN";
    // The change also reaches the delivered dictionaries on disk, so that a row taken from them
    // later bears the same name. A second run finds nothing, as the new name is shorter than the
    // prefix looked for.
    upgrade.changeDictionaries([&](sestavy::DictionaryField& field) {
        if (field.name.startsWith(oldName)) {
            field.name = newName + field.name.mid(oldName.size()).trimmed();
            // Cuts nine characters here too, without a test of its own, so it relies on the
            // description opening with the table name as `name` does.
            field.description = newName + ' ' + field.description.mid(oldName.size()).trimmed();
        }
    });
    const QString oldTest = "EMPTY(" + oldName;
    for (StoredCondition& condition : upgrade.store.conditions) {
        // `EMPTY(CIS_VOLNY.CISLO)` becomes `EMPTY(CIS_VOLN.CISLO)`: the first 15 characters are
        // replaced and the rest is kept.
        if (QString& left = condition.row.left; left.startsWith(oldTest)) {
            left = "EMPTY(" + newName + left.mid(oldTest.size()).trimmed();
        }
    }
}

} // namespace

void u_Upgr_Sest_800(Upgrade& upgrade) {
    upgrade.append(
        "CL",
        {{{"CIS_VOLN"},
          {{"CISLO", 'C', 30, "Číslo volný"}, {"NAZEV", 'C', 60, "Název volný"}, {"SCHVALIL", 'L', 0, "Schváleno"}}}});
    // Comes after the append, since a filter on a field the group lacks is passed over without a
    // word.
    upgrade.defaultFilter("CL", "CIS_VOLN.CISLO");
    for (const QString table : {"OPR_HW", "OPR_PR", "OPR_SW", "OPR_LN"}) {
        // The names are also remembered as dropped, which keeps the final pass from bringing them
        // back.
        upgrade.drop({table + ".PRIZNAKY", table + ".PRIZNAKY2", table + ".POZNAMKA"});
    }
    upgrade.append("CL", registersWithFreeCodes());
    for (const char* group : {"HW", "SW", "PR", "SI"}) {
        upgrade.append(group, {{{"CIS_VOLN"}, freeCodeFields()}});
    }
}

void u_Upgr_Sest_802(Upgrade& upgrade) {
    renameFreeCodes(upgrade);
    const FieldList applications{{{"CIS_APLI"}, {{"NAZEV", 'C', 50, "Název aplikace"}}}};
    upgrade.append("CA", applications);
    upgrade.defaultFilter("CA", "CIS_APLI.NAZEV");
    upgrade.append("CA", applicationUsers() + persons());
    upgrade.append("CO", applications + applicationUsers());
}

} // namespace maint
