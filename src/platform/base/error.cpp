/*
 * Turns an error number and a name into the exception that the rest of the platform throws. The
 * constructor settles all the wording at once: it takes the caller's own text or, where that is
 * empty, the standard Czech sentence with the name put in. It also keeps the text as UTF-8,
 * because `what()` hands out a bare pointer into that copy, which therefore has to live as long as
 * the exception does.
 */
#include "platform/base/error.h"

#include <utility>

namespace platform {
namespace {

/// "%1" stands for the name concerned.
const char* standardText(ErrorNumber number) {
    // There is no `default`, so a compiler that checks switches over enums can point out a number
    // that was added without a text.
    switch (number) {
    case FileNotFound: return "Soubor '%1' neexistuje.";
    case EndOfTable: return "Tabulka '%1' nestojí na žádné větě.";
    case NoSuchRow: return "Tabulka '%1' nemá větu tohoto čísla.";
    case SyntaxError: return "Chyba syntaxe u '%1'.";
    case BadArgument: return "Chybný počet, typ nebo hodnota argumentů funkce '%1'.";
    case UnknownName: return "Proměnná '%1' nebyla nalezena.";
    case UnknownAlias: return "Tabulka '%1' není otevřena.";
    case NotATable: return "Soubor '%1' není tabulka.";
    case AliasInUse: return "Alias '%1' je již použit.";
    case NoOrder: return "Tabulka '%1' nemá nastavené třídění.";
    case NumericOverflow: return "Číslo se nevejde do položky '%1'.";
    case DamagedMemoFile: return "Soubor poznámek '%1' chybí nebo je poškozen.";
    case CyclicRelation: return "Vazba na tabulku '%1' by byla cyklická.";
    case DamagedMemoryFile: return "Soubor proměnných '%1' je poškozen.";
    case DiskFull: return "Na disku není dost místa pro '%1'.";
    case TypeMismatch: return "Nesouhlasí typy hodnot u '%1'.";
    case CannotWrite: return "Do souboru '%1' nelze zapisovat.";
    case RowInUse: return "Větu tabulky '%1' používá jiný uživatel.";
    case NotExclusive: return "Tabulka '%1' musí být otevřena výhradně.";
    case ReadOnlyTable: return "Tabulka '%1' je otevřena jen pro čtení.";
    case DamagedIndex: return "Indexový soubor '%1' je poškozen.";
    case BadPath: return "Chybná cesta nebo název souboru '%1'.";
    case DamagedCabinet: return "Archiv '%1' je poškozen.";
    case FormatLimit: return "Data se do souboru '%1' v tomto formátu nevejdou.";
    case CannotRead: return "Soubor '%1' nelze číst.";
    // A text without "%1" is allowed: the replacement then finds nothing, and the name is still to
    // be had from `name()`.
    case TooComplex: return "Výraz je příliš složitý.";
    case UnsavedChanges: return "Tabulka '%1' má neuložené změny.";
    case DamagedContainer: return "Databáze '%1' je poškozena.";
    case PrimaryIndexMissing: return "Chybí indexový soubor '%1' s primárním klíčem.";
    case UnknownTag: return "Index '%1' nebyl nalezen.";
    case AccessDenied: return "Přístup k souboru '%1' byl odepřen.";
    case IndexMissing: return "Indexový soubor '%1' nebyl nalezen.";
    case DuplicateField: return "Položka '%1' je v tabulce dvakrát.";
    case BadField: return "Položka '%1' má chybný název nebo délku.";
    case DuplicateKey: return "Je porušena jedinečnost indexu '%1'.";
    case TextTooLong: return "Text je příliš dlouhý.";
    case BadCodePage: return "Kódová stránka '%1' není podporována.";
    case NoPrinter: return "Není nainstalována žádná tiskárna.";
    case FolderExists: return "Adresář '%1' již existuje.";
    case NotInContainer: return "Tabulka '%1' není součástí své databáze.";
    case DamagedTable: return "Tabulka '%1' je poškozena.";
    }
    // Reached only by a value outside the enumeration, such as an integer that was cast to it.
    return "Neznámá chyba.";
}

} // namespace

// The members are initialized in the order of their declaration, and this relies on it: `text_`
// reads `name_`, since the parameter `name` has been moved from by then, and `utf8_` reads
// `text_`. `FileNotFound` with "a.dbf" gives "Soubor 'a.dbf' neexistuje."
Error::Error(ErrorNumber number, QString name, QString text)
    : number_(number), name_(std::move(name)),
      text_(text.isEmpty() ? QString(standardText(number)).replace("%1", name_) : std::move(text)),
      utf8_(text_.toUtf8()) {}

} // namespace platform
