/*
 * Runs the command line in the test's own process and checks exit codes, printed text and the
 * folders that result. `run` covers the work that needs no display, which is creating a root and
 * repairing its store, and `open` covers how a later start finds a root. The tests create small
 * roots in temporary folders, damage or interrupt them, and see what the next call makes of them.
 */
#include "app/sample/command_line.h"

#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "support/damage.h"
#include "support/sample/sample_root.h"
#include "support/testing.h"

#include <sstream>

namespace {

using host::Variant;
using testing::HasSubstr;

// An empty `exitCode` means that there was nothing to do without a display and that the normal
// start should go on, as for "--debug" alone.
struct Outcome {
    std::optional<int> exitCode;
    std::string out;
    std::string errors;
};

Outcome run(const QStringList& arguments) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto exitCode = sample::runWithoutDisplay(sample::parseCommandLine(arguments), out, errors);
    return {exitCode, out.str(), errors.str()};
}

// Throws the platform's error for a root that cannot be used, which the tests read by its number.
host::Globals open(const QStringList& arguments) {
    host::Globals globals;
    sample::openRoot(sample::parseCommandLine(arguments), globals);
    return globals;
}

// Each pair holds the arguments, split at blanks, and a piece of text that the error must contain.
// The limits are tried one step beyond: a user name of 16 characters where 15 are allowed, and
// 500001 computers where 500000 are.
TEST(CommandLine, NamesAMistakeAndExplainsItself) {
    const std::pair<QString, std::string> mistakes[] = {
        {"--colour", "colour"},
        {"--root", "--root"},
        {"--root=", "--root"},
        {"--debug=yes", "nemá hodnotu"},
        {"DATA", "DATA"},
        {"--variant OTHER", "OTHER"},
        {"--user ../other", "Jméno uživatele"},
        {"--user SIXTEEN_LETTERS_", "15"},
        {"--computers 10", "--create"},
        {"--create --computers many", "počet"},
        {"--create --computers 500001", "500000"},
        {"--create --repair-store", "vylučují"},
    };
    for (const auto& [arguments, named] : mistakes) {
        const auto outcome = run(arguments.split(' '));
        EXPECT_EQ(outcome.exitCode, 2) << arguments.toStdString();
        EXPECT_THAT(outcome.errors, HasSubstr(named));
    }
    EXPECT_THAT(run({"--help"}).out, HasSubstr("--computers POČET"));
    EXPECT_EQ(run({"--debug"}).exitCode, std::nullopt);
    EXPECT_TRUE(sample::parseCommandLine({"--variant", "torvelin"}).root.endsWith("/delmaro/TORVELIN"));
}

TEST(CommandLine, CreatesARootWhoseVariantLaterStartsFind) {
    const support::TempFolder folder;
    const auto root = folder.path("new/root");
    EXPECT_EQ(run({"--root", root, "--variant", "TORVELIN", "--create", "--computers", "1"}).exitCode, 0);

    // No variant is given here: it must be found from the root itself. Asking for the other
    // variant is refused as a bad path.
    const auto globals = open({"--root", root, "--user", "Žofie", "--debug"});
    EXPECT_EQ(globals.variant, Variant::Torvelin);
    EXPECT_EQ(globals.Path, root + "/DATA");
    EXPECT_TRUE(files::isFolder(globals.absolute(globals.PathTisk)));
    EXPECT_TRUE(globals.cName == "Žofie" && globals.Debug);
    EXPECT_EQ(support::errorNumberOf([&] { open({"--root", root, "--variant", "DELMARO"}); }), platform::BadPath);

    // The start-up checks mend a lost container, so its loss must not stop the start before them.
    files::removeFile(root + "/DATA/TORVELIN.DBC");
    EXPECT_EQ(open({"--root", root}).variant, Variant::Torvelin);
}

TEST(CommandLine, LeavesAFolderThatHoldsSomethingElseAlone) {
    const support::TempFolder folder;
    // A single file whose name begins with a dot is enough for the folder not to count as empty.
    // Neither the creation nor the start may add a folder to it.
    folder.write(".letters", "Dear ...");

    const auto outcome = run({"--root", folder.path(), "--create"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("není prázdný"));
    EXPECT_EQ(support::errorNumberOf([&] { open({"--root", folder.path()}); }), platform::BadPath);
    EXPECT_TRUE(files::listFolders(folder.path()).isEmpty());
}

TEST(CommandLine, TheNextStartFinishesACreationThatFailed) {
    const support::TempFolder folder;
    {
        // The fault lasts until the closing brace, so the later start works with an undisturbed
        // disk.
        const files::FaultInjection fault(200, files::FaultInjection::Kind::CutOff);
        EXPECT_EQ(run({"--root", folder.path(), "--create", "--computers", "1"}).exitCode, 1);
    }
    ASSERT_TRUE(files::isFolder(folder.path("DATA")));

    const auto globals = open({"--root", folder.path(), "--variant", "TORVELIN"});
    // The finishing start was not told how many computers to make, so it makes 300 and not the one
    // that the broken creation was asked for.
    EXPECT_EQ(table::DataSession().open(globals.inData("HARDWARE")).rowCount(), 300);
    EXPECT_FALSE(sample::isVacant(folder.path()));
}

TEST(CommandLine, RepairsTheStoreOfARootThatNobodyUses) {
    const support::TempFolder folder;
    ASSERT_EQ(run({"--root", folder.path(), "--create", "--computers", "1"}).exitCode, 0);
    folder.write("GEN_SEST/VX_LIST.CDX", "damaged");

    const auto repaired = run({"--root", folder.path(), "--repair-store"});
    EXPECT_EQ(repaired.exitCode, 0);
    EXPECT_THAT(repaired.out, HasSubstr("Dokončena obnova Verbix souborů"));
    EXPECT_GT(table::DataSession().open(folder.path("GEN_SEST/VX_LIST")).rowCount(), 24);

    {
        // This session keeps the table open until the closing brace. The repair needs it
        // exclusively and must name it in the refusal, and the repairs further down find it free
        // again.
        table::DataSession someoneElse;
        someoneElse.open(folder.path("GEN_SEST/VX_DICT"));
        const auto refused = run({"--root", folder.path(), "--repair-store"});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_THAT(refused.out, HasSubstr("Tabulku VX_DICT.DBF nelze obnovit (chyba 1705)"));
    }
    // An empty counter is made anew, and a table whose header does not add up is named.
    folder.write("GEN_SEST/VX_ID.DBF", "");
    const auto mended = run({"--root", folder.path(), "--repair-store"});
    EXPECT_EQ(mended.exitCode, 0);
    EXPECT_THAT(mended.out, HasSubstr("Tabulka VX_ID.DBF byla poškozena (chyba 15), je vytvořena znovu s počitadlem"));
    const QByteArray list = folder.read("GEN_SEST/VX_LIST.DBF");
    support::TableBytes decimals{list};
    // Byte 17 of a field's description in a DBF header is its number of decimals. F_COND_SUM is 2
    // wide, so 99 decimals cannot be true.
    decimals.bytes[decimals.descriptionOf("F_COND_SUM") + 17] = 99;
    folder.write("GEN_SEST/VX_LIST.DBF", decimals.bytes);
    const auto named = run({"--root", folder.path(), "--repair-store"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_THAT(named.out, HasSubstr("Tabulka VX_LIST.DBF je poškozena a nelze ji obnovit (chyba 15)"));
    // The sound table is put back first, so that the next refusal can be due to the missing one
    // alone.
    folder.write("GEN_SEST/VX_LIST.DBF", list);
    files::removeFile(folder.path("GEN_SEST/VX_COND.DBF"));
    const auto stopped = run({"--root", folder.path(), "--repair-store"});
    // Unlike the counter, a missing table of conditions is not made anew: the repair stops and
    // names it.
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_THAT(stopped.out, HasSubstr("VX_COND.DBF"));
    EXPECT_EQ(run({"--root", folder.path("nowhere"), "--repair-store"}).exitCode, 1);
}

} // namespace
