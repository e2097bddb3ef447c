/*
 * Holds the help texts of the output-type and print dialogs as plain data, which each dialog
 * passes to its help button.
 */
#include "forms/output/output_help.h"

namespace forms {

// The entries follow the dialog's panels, not its single options, so a new output type belongs in
// the text of its panel.
Help VX_OT_HL() {
    return {.name = "VX_OT_HL",
            .text = {{{}, "V tomto okně zvolíte, co se má z vybraných záznamů vytvořit."},
                     {"Sestava", "Tisková sestava, kterou lze zobrazit, vytisknout nebo uložit jako dokument, nebo jen "
                                 "prohlížení záznamů. Tlačítka Vzor ukážou, jak která sestava vypadá. Detail/Summary "
                                 "sestava potřebuje skupiny a shrnující položku; nastavíte je tlačítkem Upravit."},
                     {"Typ tabulky", "Databázová tabulka (.DBF). U starších formátů lze zvolit kódovou stránku."},
                     {"ASCII tex. soubor", "Textový soubor (.TXT) s jedním záznamem na řádku. Položky mají pevnou "
                                           "délku, nebo jsou odděleny čárkou, tabelátorem či mezerou."},
                     {"Pracovní listy", "Soubor pro tabulkový procesor (.XLS nebo .CSV). V prvním řádku jsou jména "
                                        "položek."}}};
}

// Two statements here depend on PrintDialog. Edits made in the designer last because printing,
// preview and export load the layout from the same path that the designer was given. A reset loses
// them because it generates that layout anew, which is why resetLayout() asks first.
Help VX_RT_HL() {
    return {
        .name = "VX_RT_HL",
        .text = {
            {{}, "V tomto okně sestavu zobrazíte, vytisknete nebo uložíte do souboru a můžete upravit její vzhled."},
            {"Nastavení výstupu", "Určí, zda sestava půjde na obrazovku, na tiskárnu, nebo do souboru. Soubor "
                                  "se uloží do výstupního adresáře programu."},
            {"Zobrazit text.soubor", "Zobrazí na obrazovce textový soubor, který vyberete."},
            {"Spustit sestavu", "Pošle sestavu na zvolený výstup."},
            {"Upravit sestavu", "Otevře sestavu v návrháři sestav. Úpravy zůstanou i pro další spuštění."},
            {"Reset sestavy", "Vygeneruje sestavu znovu podle toho, co je nastaveno v generátoru. Všechny "
                              "změny provedené tlačítkem Upravit sestavu se ztratí."}}};
}

} // namespace forms
