/*
 * Builds the Czech help texts for the report set-up windows, each with a name, rows of text and in
 * some cases a button caption. A row with one string reads as a heading, a row with an empty first
 * string as a paragraph, and a row with two as a term and its explanation. The texts of the two
 * pickers share most of their rows through pickerHelp(), while the others spell out their own.
 * Captions and limits are repeated here as plain text, so a change in a window needs the same
 * change in its help.
 */
#include "forms/setup/setup_help.h"

namespace forms {
namespace {

/// The two pickers are worked alike, apart from their own `buttons`.
HelpText pickerHelp(const QString& purpose, const HelpText& buttons) {
    // The working of mouse and keys comes first because it is the same in both pickers, including
    // the reordering that PickWindow::allowReordering() sets up.
    HelpText text{
        {{}, purpose},
        {"Ovládání"},
        {"Myš", "Dvojklik v levém seznamu položku vybere, dvojklik v pravém ji odebere. Pořadí změníte tažením."},
        {"Klávesnice", "Enter v levém seznamu položku vybere, v pravém ji odebere. Pořadí změní Ctrl+↑ a Ctrl+↓."}};
    // The picker's own buttons go before the shared ones, the order in which
    // PickWindow::chosenButtons() stacks them.
    text.insert(text.end(), buttons.begin(), buttons.end());
    text.insert(text.end(), {{"Odebrat vše", "Odebere všechny vybrané položky."},
                             {"Ok", "Zavře okno a změny uloží."},
                             {"Zpět", "Zavře okno bez uložení změn."}});
    return text;
}

} // namespace

// The terms follow the captions in SetupWindow. The button for sorting has one entry for two uses,
// because showSort() renames it for a Detail/Summary report.
Help VX_S_HLP() {
    return {.name = "VX_S_HLP",
            .button = "\\<Ok",
            .text = {{{}, "V tomto okně určíte, co bude sestava obsahovat a kam se vypíše, a sestavu spustíte."},
                     {"Výstupní položky", "Vybere položky, které se v sestavě zobrazí, a jejich pořadí. Označíte tu "
                                          "také skupiny a výpočty."},
                     {"Nastavení třídění", "Vybere položky, podle kterých se záznamy seřadí. U Detail/Summary sestavy "
                                           "se místo toho nastavují její skupiny a shrnující položka."},
                     {"Typ výstupu", "Určí, zda vznikne tisková sestava, tabulka, textový soubor nebo pracovní list, "
                                     "nebo zda se záznamy jen zobrazí."},
                     {"Název", "Jméno výstupního souboru bez přípony; tu doplní program. Tlačítkem Načti vyberete "
                               "adresář a jméno napíšete za něj."},
                     {"Spustit", "Vybere záznamy, které splňují podmínky, a vytvoří z nich výstup."}}};
}

Help VX_F_HLP() {
    // Kept in a variable, unlike in VX_O_HLP(), because the warning has to follow the closing rows
    // that pickerHelp() adds.
    HelpText text = pickerHelp(
        "V tomto okně vyberete výstupní položky sestavy a označíte mezi nimi skupiny a shrnující položky.",
        {{"Skupiny", "Označí vybranou položku jako první, druhou nebo třetí skupinu."},
         {"Výpočty", "Označí vybranou položku jako shrnující: suma, průměr, počet, největší nebo nejmenší hodnota."}});
    text.insert(text.end(), {{"POZOR"},
                             {{},
                              "Do sloupcové a Detail/Summary sestavy se vejde asi pět až šest položek, další se "
                              "odříznou. Položka, ze které se má počítat, musí být mezi vybranými."}});
    // With no `.button` given, the field keeps the default that Help has for it.
    return {.name = "VX_F_HLP", .text = text};
}

Help VX_O_HLP() {
    return {.name = "VX_O_HLP",
            .button = "\\<Ok",
            .text = pickerHelp("V tomto okně vyberete nejvýše 9 položek, podle kterých se záznamy seřadí.",
                               {{"Třídění", "Přepne vybranou položku mezi vzestupným a sestupným (DOWN) řazením."}})};
}

// The limit of three groups is also written in VX_F_HLP(), as first, second and third group, and
// in VX_FR_HL(); the three texts change together.
Help VX_G_HLP() {
    return {.name = "VX_G_HLP",
            .button = "\\<Ok",
            .text = {{{}, "V tomto okně označíte položku jako skupinu."},
                     {"Skupinové položky"},
                     {{},
                      "Skupinové položky rozdělí záznamy do skupin, pro které pak můžete zvolit shrnující položky. "
                      "Vytvořit lze nejvýše tři skupiny."},
                     {"Odstranit skupinu", "Položka přestane určovat skupinu."}}};
}

// Several fields may carry a summary here, each with its own computation. In the Detail/Summary
// set-up of VX_FR_HL() one field and one computation serve all groups, so the two texts cannot be
// merged.
Help VX_G2_HL() {
    return {.name = "VX_G2_HL",
            .button = "\\<Ok",
            .text = {{{}, "V tomto okně zvolíte, co se má z položky spočítat pro každou skupinu."},
                     {"Shrnující položka"},
                     {{},
                      "Shrnující položka obsahuje výpočet (počet, součet a podobně), který nahradí její obsah a tvoří "
                      "samostatný sloupec."},
                     {"Suma:", "(SUM) součet hodnot ve skupině"},
                     {"Průměr:", "(AVG) průměr hodnot ve skupině"},
                     {"Počet:", "(CNT) počet záznamů ve skupině"},
                     {"Maximum:", "(MAX) největší hodnota ve skupině"},
                     {"Minimum:", "(MIN) nejmenší hodnota ve skupině"},
                     {"Odstranit shrnující položku", "Položka přestane být shrnující."},
                     {{}, "Ke skupinám je třeba nejméně jedna shrnující položka. Může jich být i více."}}};
}

// Lists seven computations, two more than VX_G2_HL(): the standard deviation and the variance are
// named only here. The two numbered steps are headings, and the closing paragraph tells how one
// summary applies to several groups.
Help VX_FR_HL() {
    return {
        .name = "VX_FR_HL",
        .text = {{{},
                  "V tomto okně určíte, jak se záznamy Detail/Summary sestavy seskupí a co se pod každou "
                  "skupinou spočítá."},
                 {"Krok 1: Výběr skupin"},
                 {{}, "Vyberte nejméně jednu položku, podle které se záznamy seskupí. Skupiny mohou být nejvýše tři."},
                 {"Krok 2: Výběr shrnující položky"},
                 {{}, "Vyberte položku, ze které se pro každou skupinu spočítá:"},
                 {"Počet", "počet záznamů ve skupině"},
                 {"Suma", "součet hodnot ve skupině"},
                 {"Průměr", "průměr hodnot ve skupině"},
                 {"Nejmenší hodnota", "nejmenší z hodnot ve skupině"},
                 {"Největší hodnota", "největší z hodnot ve skupině"},
                 {"Standardní odchylka", "směrodatná odchylka hodnot od průměru skupiny"},
                 {"Rozdílnost", "rozptyl hodnot ve skupině"},
                 {{},
                  "Je-li skupin více, platí pro všechny táž shrnující položka a týž výpočet. Jiný výpočet pro "
                  "některou skupinu nastavíte až po vygenerování sestavy v návrháři sestav."}}};
}

} // namespace forms
