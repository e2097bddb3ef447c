/*
 * Looks over the data folder and tells the user what is wrong with it. `Tabulky` and `Indexy` only
 * ask whether the files are there, and name the first one that is missing. `Databaz` looks for the
 * container's files, lets the host's `Automat` run and then judges by the rebuild marker.
 * `TestTabulek` opens each table in turn, gathers what it finds in a `Findings` and reports it
 * together at the end.
 */
#include "delmaro/soubory.h"

#include "host/file_groups.h"
#include "host/table_probe.h"
#include "library/application/recovery.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"

namespace product {
namespace {

/// One folder name, which has no way of leading elsewhere.
QString safeName(const QString& user) {
    // Anything but a letter or digit becomes '_', separators and dots too, so "a.b\c" gives
    // "a_b_c" and ".." gives "__". That matters because `tryCopyOf` empties the folder built from
    // this name. A blank name still yields a folder level of its own.
    QString name = user.trimmed();
    std::ranges::replace_if(
        name, [](QChar character) { return !character.isLetterOrNumber(); }, u'_');
    return name.isEmpty() ? "_" : name;
}

} // namespace

bool Soubory::Tabulky() {
    const auto missing = firstMissing(context_.globals.SouDbf() + context_.globals.SouFpt);
    if (missing) {
        context_.warn("Chybí tabulka " + *missing + " ...");
    }
    return !missing;
}

bool Soubory::Indexy() {
    QStringList indexes = context_.globals.SouDbf();
    // Turns the copied list of tables into the names of their index files, in place.
    std::ranges::transform(indexes, indexes.begin(), table::indexPath);
    const auto missing = firstMissing(indexes);
    if (missing) {
        context_.messenger.warn("Chybí indexový soubor " + *missing + " ...", {});
    }
    return !missing;
}

library::ContainerCheck Soubory::Databaz() {
    // This comes before `Automat`, which therefore does not run while a container file is missing.
    if (firstMissing(context_.globals.containerFiles())) {
        context_.inform("Poškozená databáze, provedu obnovu ...");
        return library::ContainerCheck::Missing;
    }
    Automat();
    // Read only after `Automat` has returned: a marker that is there at this point counts as a
    // rebuild that did not finish.
    if (files::isFile(context_.globals.inData(library::rebuildMarker))) {
        context_.warn("Automatický REINDEX neproběhl v pořádku.\nPROGRAM BUDE UKONČEN !!!");
        return library::ContainerCheck::RebuildFailed;
    }
    return library::ContainerCheck::Sound;
}

bool Soubory::TestTabulek() {
    data_.u_ZavriFile();
    Findings findings;
    for (const QString& name : context_.globals.SouDbf()) {
        // Each table has its own guard, because `testTable` throws on an unforeseen error.
        // `findings` lives outside the guarded call, so what was noted before the throw is kept.
        context_.errors.guard("TestTabulek", [&] { testTable(name, findings); });
    }
    report(findings);
    return findings.damaged.isEmpty() && findings.unforeseen.isEmpty();
}

QString Soubory::testFolder() const {
    const host::Globals& globals = context_.globals;
    // With the data in "D:/reg/data" and the user "a.b" this is "D:/reg/a_b/TestTab".
    return files::join(files::join(files::folderOf(files::resolve(globals.Path)), safeName(globals.cName)), "TestTab");
}

std::optional<QString> Soubory::firstMissing(const QStringList& names) const {
    const auto found =
        std::ranges::find_if(names, [&](const QString& name) { return !files::isFile(context_.globals.inData(name)); });
    return found == names.end() ? std::nullopt : std::optional(*found);
}

// Sorts the error met on opening into damaged, unforeseen or left to others. Old entries are
// matched by the name and a blank, as they read "name (Chyba : number)"; without the blank, a name
// that begins another one would remove that one's entry too.
void Soubory::testTable(const QString& name, Findings& findings) {
    // A retry starts afresh.
    findings.unforeseen.removeIf([&](const QString& entry) { return entry.startsWith(name + ' '); });
    const QString path = context_.globals.inData(name);
    auto error = host::errorOnOpening(path);
    // The copy's result replaces the first error: none means that the table is sound, and any
    // other goes through the switch below.
    if (error && error->number() == platform::PrimaryIndexMissing) {
        error = tryCopyOf(name);
    }
    if (!error) {
        return;
    }
    switch (error->number()) {
    case platform::NotATable:
    case platform::DamagedTable:
        // A table that could be set aside is not counted as damaged.
        if (!data_.setAsideConvenience(name, *error)) {
            findings.damaged << name;
        }
        break;
    // Only the index goes. The table is not reported here, and `Indexy` looks for just such an
    // absent file.
    case platform::DamagedIndex: files::removeFile(table::indexPath(path)); break;
    // The later checks find these, and the rebuild mends them.
    case platform::IndexMissing:
    case platform::NotInContainer: break;
    // Noted before the throw, so that the report has the table and its number whatever the guard
    // does with the error.
    default: findings.unforeseen << QString("%1 (Chyba : %2)").arg(name).arg(error->number()); throw *error;
    }
}

/// A table that refuses to open without its index may still be sound, which a copy opened on its own shows.
std::optional<platform::Error> Soubory::tryCopyOf(const QString& name) {
    const QString& data = context_.globals.Path;
    const QString folder = testFolder();
    host::emptyFolder(folder);
    // Takes every file with the table's stem, whatever its extension, so that the files that
    // belong to the table come along.
    host::copyFiles(data, folder, files::listFiles(data, files::stemOf(name) + ".*"));
    auto error = host::errorOnOpening(files::join(folder, name), {.bare = true});
    // The error is already held by value, so the copies can go before it is returned.
    host::emptyFolder(folder);
    return error;
}

void Soubory::report(const Findings& findings) {
    // Shows nothing for an empty list, so a clean run stays silent and a bad one gives at most two
    // messages.
    const auto tell = [&](const QStringList& tables, const QString& afterOne, const QString& afterSeveral) {
        if (tables.isEmpty()) {
            return;
        }
        const QString list = tables.join(", ");
        const QString finding = tables.size() == 1 ? "Tabulka " + list + " je poškozena." + afterOne
                                                   : "Tyto tabulky jsou poškozeny : " + list + afterSeveral;
        context_.warn(finding + "\nAdresář : " + context_.globals.Path);
    };
    tell(findings.damaged, {}, {});
    tell(findings.unforeseen, " Zašlete prosím tuto tabulku s číslem chyby autorské firmě.",
         ". Zašlete prosím tyto tabulky s číslem chyb autorské firmě.");
}

} // namespace product
