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

constexpr auto helpText = R"(Usage: delmaro [--root DIR] [--variant NAME] [--user NAME] [--debug]
       delmaro [--root DIR] [--variant NAME] --create [--computers N]
       delmaro [--root DIR] --repair-store

The DELMARO register of information technology, with its report generator.

  --root DIR      The folder of the register: its tables lie in DIR/DATA and its
                  filters and reports in DIR/GEN_SEST. A sample register is
                  created there when the folder is missing or empty. By default
                  it is delmaro/<variant> in the user's data directory.
  --variant NAME  DELMARO, or TORVELIN for a register of several plants. By
                  default that of the root, and DELMARO for a new one.
  --user NAME     The user, in at most 15 characters. By default SPRAVCE.
  --debug         Developer mode: longer error messages.
  --create        Only create the sample register and exit. Needs no display,
                  and refuses a folder that is not empty.
  --computers N   The size of the sample, 1 to 500000. By default 300.
  --repair-store  Only sort the tables of DIR/GEN_SEST, build their indexes
                  anew and exit. Nobody may be working with the register.
  --help          Show this text.
)";

/// Fills in the options that take a value, and returns the first mistake among them.
QString takeValues(const QCommandLineParser& parser, CommandLine& commandLine) {
    if (parser.isSet("variant")) {
        commandLine.variant = variantNamed(parser.value("variant"));
        if (!commandLine.variant) {
            return "The variant is DELMARO or TORVELIN, not '" + parser.value("variant") + "'.";
        }
    }
    commandLine.user = parser.isSet("user") ? parser.value("user").trimmed() : administrator;
    // The name also names a folder of the user's own.
    if (commandLine.user.isEmpty() || commandLine.user.size() > longestUserName || commandLine.user.startsWith('.') ||
        commandLine.user.contains('/') || commandLine.user.contains('\\')) {
        return QString("A user's name has 1 to %1 characters, no slash and no leading point.").arg(longestUserName);
    }
    if (parser.isSet("computers")) {
        commandLine.computers = parser.value("computers").toInt();
        if (!commandLine.create) {
            return "--computers goes only with --create.";
        }
        if (commandLine.computers < 1 || commandLine.computers > mostComputers) {
            return QString("--computers takes a number from 1 to %1.").arg(mostComputers);
        }
    }
    return parser.isSet("root") && parser.value("root").isEmpty() ? "--root takes the name of a folder." : "";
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

int repairStore(const QString& root, std::ostream& out, std::ostream& errors) {
    const QString store = files::join(root, "GEN_SEST");
    if (!files::isFolder(store)) {
        errors << "delmaro: " << store.toStdString() << " is not a folder.\n";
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

QString defaultRoot(host::Variant variant) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/delmaro/" + nameOf(variant);
}

Recipe recipeOf(const CommandLine& commandLine) {
    return {commandLine.variant.value_or(host::Variant::Delmaro), commandLine.computers};
}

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
    return found ? *found : *commandLine.variant;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const QString name : {"root", "variant", "user", "computers"}) {
        parser.addOption({name, {}, "value"});
    }
    parser.addOptions({QCommandLineOption("debug"), QCommandLineOption("create"), QCommandLineOption("repair-store"),
                       QCommandLineOption(QStringList{"help", "h"})});
    if (!parser.parse(QStringList("delmaro") + arguments)) {
        return {.mistake = parser.errorText()};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {.mistake = "Unexpected argument '" + parser.positionalArguments().front() + "'."};
    }
    CommandLine commandLine{.debug = parser.isSet("debug"),
                            .create = parser.isSet("create"),
                            .repairStore = parser.isSet("repair-store"),
                            .help = parser.isSet("help")};
    commandLine.mistake = commandLine.create && commandLine.repairStore
                              ? "--create and --repair-store exclude each other."
                              : takeValues(parser, commandLine);
    commandLine.root = parser.isSet("root") ? QFileInfo(parser.value("root")).absoluteFilePath()
                                            : defaultRoot(recipeOf(commandLine).variant);
    return commandLine;
}

std::optional<int> runWithoutDisplay(const CommandLine& commandLine, std::ostream& out, std::ostream& errors) {
    if (!commandLine.mistake.isEmpty()) {
        errors << "delmaro: " << commandLine.mistake.toStdString() << "\nTry 'delmaro --help'.\n";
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
    out << "Created a sample register in " << commandLine.root.toStdString() << '\n';
    return 0;
}

void openRoot(const CommandLine& commandLine, host::Globals& globals) {
    if (isVacant(commandLine.root)) {
        createRoot(commandLine.root, recipeOf(commandLine));
    }
    describeRoot(commandLine.root, variantToOpen(commandLine), globals);
    globals.cName = commandLine.user;
    globals.Debug = commandLine.debug;
}

} // namespace sample
