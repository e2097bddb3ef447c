/*
 * Supplies the configuration dialog's contents as data: check boxes with their traits and, for
 * each kind of repair, a switch with the values that bulk entry remembers. Both list functions
 * build a fresh vector and drop the entries that the given variant lacks, so a caller owns what it
 * gets. The methods of Switch and RememberedValue then read the host's settings by variable name,
 * to tell whether a box may change and which text a remembered value shows. Nothing here writes to
 * the settings.
 */
#include "forms/dialogs/configuration/parameters.h"

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace forms {
namespace {

using enum Switch::Trait;
using enum RememberedValue::Kind;

// The order of the rows is the order in which configurationSwitches returns them. A row without
// traits is kept for every variant and can be changed in the archive too.
constexpr Switch switches[] = {
    {"i_FrmVel", "chk1", "zachovat velikost a umístění",
     "Nastavení, zda při otevření formuláře bude mít stejnou velikost a umístění jako při jeho posledním uzavření"},
    {"dlm_Uvod", "Chkbox2", "Nezobrazovat úvodní obrazovku",
     "Zda se při spuštění programu bude zobrazovat nabídka na DEMO a OSTRÁ data", Hidden},
    {"i_Max", "Chkbox5", "Maximalizovat obrazovku", "Zda se program roztáhne přes celou obrazovku"},
    {"i_Inter", "Chkbox6", "Zobrazit interní příslušenství",
     "Zda se v mřížkách příslušenství budou zobrazovat i interní příslušenství (FD, Paměť, ...)", DelmaroOnly},
    {"i_TiskVazby", "chkVazby", "Tisk vět bez vazeb", "Zda se budou tisknout věty bez vazeb"},
    {"i_TiskRamec", "Chkbox1", "Tisk výplně rámečků", "Zda se budou tisknout barevné rámečky v sestavách"},
    {"i_ProtDel", "Chkbox7", "Tisk protokolu hromadného smazání vět", "Zda se při mazání vět vytiskne protokol",
     DelmaroOnly | OffInArchive},
    {"i_Prevod", "Chkbox8", "Tisk převodek",
     "Zda se bude tisknout převodka při změně org. členění, umístění, odp. osoby", DelmaroOnly | OffInArchive | Hidden},
    {"i_TiskHwPp", "chkHwPp", "Tisk přílohy předávacího protokolu HW",
     "Výběr, zda chcete přílohu předávacího protokolu hardware tisknout na zvláštní list nebo na konci celé sestavy",
     DelmaroOnly | OffInArchive},
};

/// The codes of an upgrade's way of change.
enum WayOfChange { Repair = 1, Upgrade = 2, AddOrRemove = 3 };

// Code 2 depends on the switch: with bulk entry on it reads "Upgrade", with it off "Neurčeno",
// just like an unknown code such as 0.
QString wayOfChange(int code, bool bulkEntryIsOn) {
    switch (code) {
    case Repair: return "Oprava";
    case Upgrade: return bulkEntryIsOn ? "Upgrade" : "Neurčeno";
    case AddOrRemove: return "Přidání / Odebrání";
    default: return "Neurčeno";
    }
}

QString priceOf(const host::Settings& settings, const QString& variable) {
    // The values are keyed by upper-case names, hence toUpper before the look-up. A variable that
    // is not there counts as 0.
    const text::Value price = settings.has(variable) ? settings.values.at(variable.toUpper()) : 0;
    return text::formatValue(price, u"999,999,999.99", u',').trimmed();
}

// The traits passed in are added to the two that each of these flags has, so such a box can end
// bulk entry but cannot start it.
Switch bulkFlag(const char* variable, const char* control, int traits = 0) {
    return {variable, control, "Hromadné zadání", "Zrušení nastavení hromadného zadávání hodnot pro Opravy",
            traits | OffInArchive | OnlySwitchesOff};
}

bool isMissingIn(host::Variant variant, const Switch& each) {
    return each.has(DelmaroOnly) && variant != host::Variant::Delmaro;
}

} // namespace

// Both conditions must hold. The archive counts only in the Delmaro variant, so elsewhere
// OffInArchive has no effect. With OnlySwitchesOff the box's own variable must be on as well.
bool Switch::mayChange(const host::Context& context) const {
    const bool inArchive = context.globals.plLikvidace && context.globals.variant == host::Variant::Delmaro;
    return !(has(OffInArchive) && inArchive) && (!has(OnlySwitchesOff) || context.settings.flag(variable));
}

QString RememberedValue::shown(const host::Settings& settings) const {
    switch (kind) {
    case Date: return text::Value(settings.date(variable)).toString();
    case Price: return priceOf(settings, variable);
    case Change: return wayOfChange(settings.integer(variable), settings.flag("plHrZadOprUp"));
    // Text and Memo end here. Only blanks at the end go, so a text that was reset to 30 blanks
    // shows as empty.
    default: return text::rtrim(settings.text(variable));
    }
}

text::Value RememberedValue::initial() const {
    switch (kind) {
    case Date: return QDate::currentDate();
    case Price: return 0;
    case Change: return static_cast<int>(Upgrade);
    // A text is filled with blanks up to its width. A Memo is listed without one, so its width is
    // 0 and the result is empty.
    default: return QString(width, ' ');
    }
}

std::vector<Switch> configurationSwitches(host::Variant variant) {
    std::vector all(std::begin(switches), std::end(switches));
    std::erase_if(all, [&](const Switch& each) { return isMissingIn(variant, each); });
    return all;
}

std::vector<BulkEntry> bulkEntries(host::Variant variant) {
    std::vector<BulkEntry> all{
        {"Opravy - Uvedení do provozu",
         bulkFlag("plHrZadOprUv", "chkHrUv"),
         {{"Datum zakoupení", "pdHrDatumUv", Date},
          {"Uvedení do provozu", "pdHrDatOprUv", Date},
          {"Odpovědná osoba", "pcHrOsOprUv", Text, 30, false}}},
        {"Opravy - Servis",
         bulkFlag("plHrZadOprSr", "chkHrSr"),
         {{"Datum provedení", "pdHrDatOprSr", Date},
          {"Cena", "pnHrCenaOprSr", Price},
          {"Odpov. osoba", "pcHrOsOprSr", Text, 30},
          {"Dodavatel", "pcHrDodOprSr", Text, 30},
          {"Faktura", "pcHrFakOprSr", Text, 20},
          {"Inter. Fak.", "pcHrIntFOprSr", Text, 20},
          {"Popis servisu", "pmHrPorOprSr", Memo}},
         "HrServ"},
        {"Opravy - Převod",
         bulkFlag("plHrZadOprPr", "chkHrPr", DelmaroOnly),
         {{"Datum převodu", "pdHrDatOprPr", Date}, {"Odpovědná osoba", "pcHrOsOprPr", Text, 30}}},
        {"Opravy - Upgrade",
         bulkFlag("plHrZadOprUp", "chkHrUp", DelmaroOnly),
         {{"Datum provedení", "pdHrDatOprUp", Date},
          {"Cena provedení", "pnHrCenaOprUp", Price},
          {"Způsob změny", "pnHrStavOprUp", Change},
          {"Odpovědná osoba", "pcHrOsOprUp", Text, 30}}},
    };
    // The flag's trait decides for the whole entry: outside Delmaro the four shrink to two,
    // "Uvedení do provozu" and "Servis".
    std::erase_if(all, [&](const BulkEntry& entry) { return isMissingIn(variant, entry.flag); });
    return all;
}

} // namespace forms
