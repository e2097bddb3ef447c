/*
 * Turns the program's arguments into a CommandLine, carries out the requests that need no display,
 * and describes the chosen root in the globals for a normal start. The three public functions are
 * meant to be called in order: parseCommandLine, runWithoutDisplay, and openRoot only if the
 * second returned no exit code. Parsing records a mistake as text, which runWithoutDisplay prints;
 * openRoot does not look at it. openRoot also lets a platform::Error through to its caller, while
 * runWithoutDisplay turns one into a message and an exit code.
 */
#include "app/sample/command_line.h"

#include "app/sample/configuration_tables.h"
#include "app/sample/variant.h"
#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/store/repair.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>

#include <ostream>

namespace sample {
namespace {

constexpr int mostComputers = 500'000; ///< The accessories of more would outgrow their six-digit numbers.
constexpr int longestUserName = 15;

// The limits of 15 characters and 500000 computers stand here as plain text, so a change to
// longestUserName or mostComputers has to be repeated here.
constexpr auto helpText = R"(Použití: delmaro [--root ADRESÁŘ] [--variant NÁZEV] [--user JMÉNO] [--debug]
         delmaro [--root ADRESÁŘ] [--variant NÁZEV] --create [--computers POČET]
         delmaro [--root ADRESÁŘ] --repair-store

DELMARO, evidence výpočetní techniky s generátorem sestav.

  --root ADRESÁŘ     Adresář evidence: její tabulky jsou v ADRESÁŘ/DATA, filtry
                     a sestavy v ADRESÁŘ/GEN_SEST. Chybí-li adresář nebo je
                     prázdný, vytvoří se v něm ukázková evidence. Bez přepínače
                     delmaro/<varianta> v datovém adresáři uživatele.
  --variant NÁZEV    DELMARO, nebo TORVELIN pro evidenci více závodů. Bez
                     přepínače varianta adresáře, u nového DELMARO.
  --user JMÉNO       Uživatel, nejvýše 15 znaků. Bez přepínače SPRAVCE.
  --debug            Režim vývojáře: podrobnější chybová hlášení.
  --create           Jen vytvoří ukázkovou evidenci a skončí. Nepotřebuje
                     obrazovku a odmítne adresář, který není prázdný.
  --computers POČET  Velikost ukázky, 1 až 500000 počítačů. Bez přepínače 300.
  --repair-store     Jen setřídí tabulky ADRESÁŘ/GEN_SEST, vytvoří znovu jejich
                     indexy a skončí. S evidencí přitom nesmí nikdo pracovat.
  --help             Vypíše tento text.
)";

// Names without dashes. parseCommandLine registers them from this list and parseMistake tells by
// it which options need a value, but takeValues and parseCommandLine read each one by name, so a
// new entry needs code there too.
const QStringList valueOptions{"root", "variant", "user", "computers"};

/// What the parser refused, said in the program's language.
QString parseMistake(const QCommandLineParser& parser, const QStringList& arguments) {
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        return "Neznámý přepínač '" + unknown.front() + "'.";
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith('-')) {
            continue;
        }
        // Drops the dashes and whatever follows the first equals sign: "--root=/x" gives "root",
        // "-h" gives "h".
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1).section('=', 0, 0);
        const bool hasValue = argument.contains('=');
        // Only the last argument can lack its value, because the parser takes the next argument as
        // the value whatever it looks like: in "--root --debug" the root is "--debug".
        if (valueOptions.contains(name) && !hasValue && i + 1 == arguments.size()) {
            return "Za přepínačem --" + name + " chybí hodnota.";
        }
        if (!valueOptions.contains(name) && hasValue) {
            return "Přepínač --" + name + " nemá hodnotu.";
        }
    }
    return parser.errorText();
}

/// Fills in the options that take a value, and returns the first mistake among them.
QString takeValues(const QCommandLineParser& parser, CommandLine& commandLine) {
    if (parser.isSet("variant")) {
        commandLine.variant = variantNamed(parser.value("variant"));
        if (!commandLine.variant) {
            return "Varianta je DELMARO nebo TORVELIN, ne '" + parser.value("variant") + "'.";
        }
    }
    // Trimmed before the checks, so surrounding blanks do not count towards the length, and a name
    // of blanks alone is refused as empty.
    commandLine.user = parser.isSet("user") ? parser.value("user").trimmed() : administrator;
    // The name also names a folder of the user's own.
    if (commandLine.user.isEmpty() || commandLine.user.size() > longestUserName || commandLine.user.startsWith('.') ||
        commandLine.user.contains('/') || commandLine.user.contains('\\')) {
        return QString("Jméno uživatele má 1 až %1 znaků, bez lomítek a bez tečky na začátku.").arg(longestUserName);
    }
    if (parser.isSet("computers")) {
        // toInt gives 0 for text that is no number or does not fit an int, so "abc" ends in the
        // range message below.
        commandLine.computers = parser.value("computers").toInt();
        if (!commandLine.create) {
            return "Přepínač --computers patří jen k --create.";
        }
        if (commandLine.computers < 1 || commandLine.computers > mostComputers) {
            return QString("Přepínač --computers chce počet od 1 do %1.").arg(mostComputers);
        }
    }
    return parser.isSet("root") && parser.value("root").isEmpty() ? "Přepínač --root chce název adresáře." : "";
}

/// Tells an operator on the console what a repair would show in its windows. Every question takes its default, and
/// no notice waits for a key.
class ConsoleMessenger : public platform::Messenger {
public:
    explicit ConsoleMessenger(std::ostream& out) : out_(out) {}

    platform::Answer show(const platform::Message& message) override {
        say(message.text);
        return message.defaultAnswer();
    }
    void notice(const QString& text) override { say(text); }
    void noticeAndWait(const QString& text) override { say(text); }
    void clearNotice() override {}
    void beep() override {}

private:
    void say(const QString& text) { out_ << text.toStdString() << '\n'; }

    std::ostream& out_;
};

// Returns the exit code, 0 for a repaired store and 1 otherwise. The repair's own messages go to
// out, while a missing folder or a platform::Error is reported on errors.
int repairStore(const QString& root, std::ostream& out, std::ostream& errors) {
    const QString store = files::join(root, "GEN_SEST");
    if (!files::isFolder(store)) {
        errors << "delmaro: " << store.toStdString() << " není adresář.\n";
        return 1;
    }
    try {
        ConsoleMessenger messenger(out);
        return sestavy::VX_FIX(store, messenger) ? 0 : 1;
    } catch (const platform::Error& error) {
        errors << "delmaro: " << error.text().toStdString() << '\n';
        return 1;
    }
}

// The generic data location is shared by all programs of the user, hence the folder of its own,
// with one subfolder for each variant.
QString defaultRoot(host::Variant variant) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/delmaro/" + nameOf(variant);
}

// An unset variant means Delmaro. The default root is derived from the same recipe, so the
// folder's name and the variant created in it agree.
Recipe recipeOf(const CommandLine& commandLine) {
    return {commandLine.variant.value_or(host::Variant::Delmaro), commandLine.computers};
}

// What the folder holds decides. An explicit variant may only confirm it, or stand in for it when
// nothing is recognised but a DATA folder exists; otherwise a BadPath error is thrown.
host::Variant variantToOpen(const CommandLine& commandLine) {
    const auto& root = commandLine.root;
    const auto found = variantOf(root);
    if (found && commandLine.variant && found != commandLine.variant) {
        throw platform::Error(platform::BadPath, root,
                              "Adresář " + root + " obsahuje data programu " + nameOf(*found) + ".");
    }
    // With an explicit variant even data that lack both their container and their key table can be restored.
    if (!found && !(commandLine.variant && files::isFolder(files::join(root, "DATA")))) {
        throw platform::Error(platform::BadPath, root, "Adresář " + root + " není prázdný a neobsahuje data programu.");
    }
    // When found is empty, the check above has made sure that commandLine.variant holds a value.
    return found ? *found : *commandLine.variant;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const QString& name : valueOptions) {
        // The value name, though never shown, is what makes the parser demand a value for the
        // option.
        parser.addOption({name, {}, "value"});
    }
    parser.addOptions({QCommandLineOption("debug"), QCommandLineOption("create"), QCommandLineOption("repair-store"),
                       QCommandLineOption(QStringList{"help", "h"})});
    // parse reports failure by its result, where process would end the program itself. It expects
    // the program's name first, so arguments must come without it.
    if (!parser.parse(QStringList("delmaro") + arguments)) {
        return {.mistake = parseMistake(parser, arguments)};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {.mistake = "Nečekaný argument '" + parser.positionalArguments().front() + "'."};
    }
    CommandLine commandLine{.debug = parser.isSet("debug"),
                            .create = parser.isSet("create"),
                            .repairStore = parser.isSet("repair-store"),
                            .help = parser.isSet("help")};
    // takeValues also fills in the variant, so it has to run before the default root is worked out
    // below.
    commandLine.mistake = commandLine.create && commandLine.repairStore
                              ? "Přepínače --create a --repair-store se vylučují."
                              : takeValues(parser, commandLine);
    commandLine.root = parser.isSet("root") ? QFileInfo(parser.value("root")).absoluteFilePath()
                                            : defaultRoot(recipeOf(commandLine).variant);
    return commandLine;
}

// Exit code 2 stands for a mistake on the command line, 1 for a failed task and 0 for success; an
// empty result means a normal start. Mistakes come first, so even --help is refused beside an
// unknown option.
std::optional<int> runWithoutDisplay(const CommandLine& commandLine, std::ostream& out, std::ostream& errors) {
    if (!commandLine.mistake.isEmpty()) {
        errors << "delmaro: " << commandLine.mistake.toStdString() << "\nNápovědu vypíše 'delmaro --help'.\n";
        return 2;
    }
    if (commandLine.help) {
        out << helpText;
        return 0;
    }
    if (commandLine.repairStore) {
        return repairStore(commandLine.root, out, errors);
    }
    if (!commandLine.create) {
        return std::nullopt;
    }
    try {
        createRoot(commandLine.root, recipeOf(commandLine));
    } catch (const platform::Error& error) {
        errors << "delmaro: " << error.text().toStdString() << '\n';
        return 1;
    }
    out << "Ukázková evidence vytvořena v " << commandLine.root.toStdString() << '\n';
    return 0;
}

void openRoot(const CommandLine& commandLine, host::Globals& globals) {
    // A vacant root is filled first, so that variantToOpen has data to recognise.
    if (isVacant(commandLine.root)) {
        createRoot(commandLine.root, recipeOf(commandLine));
    }
    // variantToOpen throws before describeRoot is entered, so a refused folder leaves globals
    // untouched. The user and the debug flag are set afterwards, so the command line has the last
    // word on them.
    describeRoot(commandLine.root, variantToOpen(commandLine), globals);
    globals.cName = commandLine.user;
    globals.Debug = commandLine.debug;
}

} // namespace sample
