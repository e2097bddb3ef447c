/*
 * Builds a small root on disk for tests and reads its contents back in forms that can be compared.
 * Both constructors describe the root in the context before they open its data; in between, the
 * first one copies a model or creates the files. A test then changes the contents with fill, runs
 * an operation with runUnder, lets restart do the recovery, and compares rows or bytes from before
 * and after. Rows are written and read through short sessions of their own, apart from the
 * register in data.
 */
#include "tiny_root.h"

#include "app/sample/configuration_tables.h"
#include "app/sample/root.h"
#include "app/sample/schema.h"
#include "app/sample/settings.h"
#include "host/file_groups.h"
#include "library/application/error_hook.h"
#include "library/application/recovery.h"
#include "library/application/start_up_clearing.h"
#include "maint/store/store_swap.h"
#include "platform/files/disk.h"
#include "sestavy/store/tables.h"
#include "support/testing.h"

#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>

namespace support {
namespace {

/// Replaces the rows of a table by two live ones and a deleted one.
void fillTable(const QString& path, const QString& field, const QString& state) {
    // The open is exclusive, which is why fill closes the register before it calls this.
    table::DataSession session;
    table::Cursor& table = session.open(path, {.exclusive = true});
    table.clear();
    for (const char* row : {"1", "2", "3"}) {
        table.append({{field, state + row}});
    }
    // The row appended last is still the current one: with the state "old", old3 is deleted while
    // old1 and old2 stay live.
    table.remove();
}

// Gives each row as its values joined by a bar, in the order in which first and next walk the
// table. An empty table gives an empty list.
QStringList rowsOf(const QString& path) {
    table::DataSession session;
    table::Cursor& table = session.open(path, {.bare = true});
    QStringList rows;
    for (bool more = table.first(); more; more = table.next()) {
        QStringList values;
        for (int field = 0; field < table.schema().size(); ++field) {
            values << table.value(field).toString();
        }
        rows << values.join('|');
    }
    return rows;
}

} // namespace

// describe has to come before create, which takes its paths and table names from context.globals.
// A copy is described with its own folder, so work on it leaves the model as it was.
TinyRoot::TinyRoot(const TinyRoot* model) {
    describe();
    if (model != nullptr) {
        std::filesystem::copy(model->folder.path().toStdString(), folder.path().toStdString(),
                              std::filesystem::copy_options::recursive);
    } else {
        create();
    }
    data.OpenPrist();
}

TinyRoot::TinyRoot(const QString& existing) : folder(existing) {
    describe();
    data.OpenPrist();
}

void TinyRoot::describe() {
    host::Globals& globals = context.globals;
    sample::describeRoot(folder.path(), host::Variant::Delmaro, globals);
    globals.cName = sample::administrator;
    globals.SouNaz = {"HARDWARE", "SETUP"};
    globals.SouFpt = {"HARDWARE.FPT"};
    context.sessionSettings.lockRetry = {};
    // The handler captures this, so the root must stay at its address for as long as the hook is
    // installed.
    auto hook = context.errors.install([this](const auto& report) { return library::answerError(context, report); });
    // The type of the hook is known only here. A shared pointer to void still destroys it
    // properly, and as hook_ is the last member it goes first, before the context that it is
    // installed in.
    hook_ = std::make_shared<decltype(hook)>(std::move(hook));
}

void TinyRoot::create() {
    const host::Globals& globals = context.globals;
    for (const char* name : {"DATA", "GEN_SEST", "SESTAVY", "PRAC", "POM", "UCTO_EXP"}) {
        files::makeFolder(folder.path(name));
    }
    sample::createContainer(globals.Path, globals.variant, globals.SouNaz);
    for (const QString& table : globals.SouNaz) {
        table::createTable(globals.inData(table + ".DBF"), sample::definitionOf(table, globals.variant));
    }
    table::createTable(folder.path("UCTO_EXP/UCTO_EXP.DBF"), {.schema{{"TEXT", table::FieldType::Character, 9}}});
    sample::createConfigurationTables(globals.Path, globals.variant);
    sample::createSettings(globals);
    sestavy::CreaDbcQ(folder.path("GEN_SEST"), messenger);
    // This comes last, because fill opens the tables of the data, the export and the store that
    // the calls above have made.
    fill("old");
}

void TinyRoot::fill(const QString& state) {
    // Nothing here opens the register again. The constructor does so after create; whoever calls
    // fill later finds it closed.
    data.u_ZavriFile();
    fillTable(folder.path("DATA/HARDWARE"), "CISLO", state);
    table::DataSession().open(folder.path("DATA/HARDWARE")).replace("POZNAMKA", "Poznámka " + state);
    fillTable(folder.path("DATA/SETUP"), "SOUBOR", state);
    fillTable(folder.path("UCTO_EXP/UCTO_EXP"), "TEXT", state);
    fillTable(folder.path("GEN_SEST/VX_LIST"), "F_QUERY_ID", state);
    fillTable(folder.path("GEN_SEST/VX_U_DIC"), "FIELD_FILE", state);
    host::emptyFolder(folder.path("SESTAVY"));
    // One layout is named after the state and the other is named alike in each state. Going back
    // to "old" from another state thus means removing one file, bringing one back and changing the
    // bytes of a third.
    folder.write("SESTAVY/" + state + ".FRX", "layout");
    folder.write("SESTAVY/BOTH.FRT", state.toUtf8());
}

QStringList TinyRoot::dataRows() const {
    return rowsOf(folder.path("DATA/HARDWARE")) + rowsOf(folder.path("DATA/SETUP")) +
           rowsOf(folder.path("UCTO_EXP/UCTO_EXP"));
}

QStringList TinyRoot::storeRows(const QStringList& leaving) const {
    QStringList rows;
    for (const QString& table : sestavy::DefSoubory()) {
        if (leaving.contains(table)) {
            continue;
        }
        rows << rowsOf(folder.path("GEN_SEST/" + table));
    }
    for (const QString& layout : files::listFiles(folder.path("SESTAVY"))) {
        // A layout counts with its name and its bytes, in the state "old" for instance as
        // "BOTH.FRTold".
        rows << layout + folder.read("SESTAVY/" + layout);
    }
    return rows;
}

QStringList differingFiles(const Files& found, const Files& expected) {
    QStringList paths;
    for (const auto& [path, bytes] : found) {
        if (!expected.contains(path) || expected.at(path) != bytes) {
            paths << path;
        }
    }
    // The first loop has listed surplus and changed files, so only the missing ones are left and
    // no path is listed twice.
    for (const auto& [path, bytes] : expected) {
        if (!found.contains(path)) {
            paths << path + " (missing)";
        }
    }
    return paths;
}

Files TinyRoot::registerFiles() const {
    Files found;
    const QDir root(folder.path());
    for (const char* name : {"DATA", "UCTO_EXP", "GEN_SEST", "SESTAVY"}) {
        for (QDirIterator file(folder.path(name), QDir::Files | QDir::Hidden); file.hasNext();) {
            const QString path = root.relativeFilePath(file.next());
            // What a replacement of a file or a table leaves when it is cut short is never read as data, and the next
            // replacement there clears it.
            if (!file.fileName().startsWith(".~delmaro-") && !file.fileName().endsWith(".FPT.OLD")) {
                // Relative paths are the keys, so that the files of two roots in different folders
                // can be compared.
                found[path] = folder.read(path);
            }
        }
    }
    return found;
}

bool TinyRoot::leftWorkBehind() const {
    return QFileInfo::exists(folder.path("DATA/OBNOVA")) || QFileInfo::exists(folder.path("GEN_SEST/REINDEX"));
}

bool TinyRoot::runUnder(Fault& fault, const std::function<bool()>& operation) {
    // This stays false when an exception or the fault ends the operation before it returns.
    bool succeeded = false;
    std::ignore = fault.during([&] { context.errors.guardEvent("Test", [&] { succeeded = operation(); }); });
    // A failure is accepted only if the fault has struck; otherwise the operation failed by itself
    // and the test must say so.
    EXPECT_TRUE(succeeded || fault.struck()) << messenger.texts().join('\n').toStdString();
    return succeeded;
}

void TinyRoot::restart() {
    data.u_ZavriFile();
    // The recoveries run in this order, and one that fails keeps those after it from running.
    EXPECT_TRUE(library::recoverRestore(context, data) && library::recoverRebuild(context, data) &&
                maint::recoverStore(context));
    library::clearAbandonedArchive(context);
    library::clearAbandonedLocksAndTemporaries(context.globals);
}

} // namespace support
