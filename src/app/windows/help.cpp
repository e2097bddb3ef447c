/*
 * Holds the help texts and shows one of them in a modal viewer over the given window. Whether a
 * topic was passed decides which text appears.
 */
#include "app/windows/help.h"

#include "platform/ui/viewers.h"

namespace app {
namespace {

// The text describes behaviour that is set elsewhere, such as the double click on a header in
// DELMARO or the file PRAVA.INI in DATA, so a change there calls for a change here. It is a raw
// string: line breaks reach the viewer as typed, and a closing bracket followed by a quote would
// end it.
constexpr auto overview = R"(EVIDENCE
Evidenci otevřete tlačítkem v liště nebo z menu Evidence a Číselníky. Tlačítka pro smazání, hledání, filtr, tisk a generátor sestav působí vždy na aktivní formulář.

SEZNAMY
Začněte psát v textovém sloupci a seznam přejde na první větu, která tak začíná. Pravé tlačítko myši nabídne příkazy pro aktuální větu. Ve variantě DELMARO dvojklik na záhlaví seznam setřídí a pravé tlačítko na záhlaví mění sloupce. Červeně je software, který má více instalací než licencí.

GENERÁTOR SESTAV
Otevřete evidenci, ze které chcete sestavu, a zvolte Sestavy - Generátor sestav. Filtr určuje, které věty v sestavě budou; sestava určuje položky, třídění, součty a výstup (prohlížení, tisk nebo soubor).

ARCHIV LIKVIDACE
Přepínač v liště lze použít, jen když není otevřen žádný formulář. Dokud je zapnut, nelze data měnit.

ARCHIVACE A OBNOVA
Údržba - Archivace dat uloží data i generátor sestav do zvoleného adresáře, Obnova dat je odtud vrátí. Samotné filtry a sestavy archivuje a obnovuje menu Sestavy. Všechny formuláře musí být zavřeny a s daty nesmí pracovat nikdo jiný.

ÚDRŽBA SESTAV
Sestavy - Udržba převezme dodaný slovník položek. Filtry s položkou, kterou nový slovník nezná, zruší; ze sestav takové položky vypustí.

KDYŽ SE NĚCO POKAZÍ
Přerušenou obnovu nebo reindexaci program při příštím spuštění sám vrátí do původního stavu. Chybějící či poškozené indexy obnoví. Je-li poškozena tabulka, nabídne obnovu dat z archivu.

PRÁVA A MODULY
Nastavují se v textovém souboru PRAVA.INI v adresáři DATA.)";

constexpr auto scanClient = R"(HALVEX
Klient Halvex scanuje počítače v síti. Je to samostatný program a není součástí této instalace.)";

} // namespace

// The number of the topic is not read: any value, even 0, brings up the text on the client.
void showHelp(ui::MainWindow& window, std::optional<int> topic) {
    // The viewer is found by its form name, so a call while help is open does nothing, even for
    // the other text.
    if (window.findForm("Napoveda") == nullptr) {
        ui::TextViewer(window, "Napoveda", "Nápověda", topic ? scanClient : overview, ui::TextViewer::Kind::Prose)
            .showModal();
    }
}

} // namespace app
