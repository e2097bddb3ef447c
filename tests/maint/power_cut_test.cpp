// Every change that the program promises whole, with the power going at each moment of it.

#include "app/sample/schema.h"
#include "host/file_groups.h"
#include "library/application/recovery.h"
#include "library/application/safety_copy.h"
#include "library/grid/saved_layouts.h"
#include "library/output/full_export.h"
#include "maint/archive/archive_folder.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/rebuild/rebuild.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_image.h"
#include "maint/store/store_reindex.h"
#include "maint/store/store_swap.h"
#include "maint/upgrade/store_upgrade.h"
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "platform/files/memory_file.h"
#include "platform/files/path.h"
#include "platform/report/quick_report.h"
#include "platform/table/data_session.h"
#include "platform/table/table_files.h"
#include "sestavy/store/definition_store.h"
#include "support/power_cut.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <iostream>

namespace {

using maint::ArchiveType;
using support::TinyRoot;

void ignoreStep(int /*step*/, const QString& /*title*/, int /*total*/) {}

QString storeIn(const TinyRoot& root) {
    return root.folder.path("GEN_SEST");
}

/// What a user sees of the register: its data and its store.
QStringList everything(TinyRoot& root) {
    return root.dataRows() + root.storeRows();
}

/// What a restore would bring back: the files of the whole archive in the folder.
QStringList wholeArchive(TinyRoot& root) {
    const QString whole = maint::wholeArchiveIn(root.context, root.archive, "ARCHIV.VER");
    // Which folder holds it does not matter: the restore finds it.
    QStringList shown{whole.isEmpty() ? QString("no archive") : QString("an archive")};
    for (const QString& name : whole.isEmpty() ? QStringList() : files::listFiles(whole)) {
        // The log says when it was made, a second volume stands beside the first as it is made, and the mark of the
        // copy that is set aside meanwhile is no part of the archive.
        if (name.endsWith(".log") || name.endsWith("_1.CAB") || name == library::SafetyCopy::markName) {
            continue;
        }
        if (!name.endsWith(".CAB")) {
            shown << name + ' ' + files::readAll(files::join(whole, name)).toHex();
            continue;
        }
        // What a cabinet holds, not its bytes, which carry the times of the files as each run copied them.
        const support::TempFolder unpacked;
        for (const QString& member : files::unpackCabinet(files::join(whole, name), unpacked.path())) {
            shown << name + ' ' + member + ' ' + unpacked.read(member).toHex();
        }
    }
    return shown;
}

/// What a restore of the store would bring back: the members of the store's cabinet in the folder.
QStringList wholeStoreArchive(TinyRoot& root) {
    const QString cabinet = maint::cabinetIn(root.archive, maint::storeCabinet);
    if (!files::isFile(cabinet)) {
        return {"no archive"};
    }
    QStringList shown;
    const support::TempFolder unpacked;
    for (const QString& member : files::unpackCabinet(cabinet, unpacked.path())) {
        shown << member + ' ' + unpacked.read(member).toHex();
    }
    return shown;
}

QStringList settingsOf(TinyRoot& root) {
    QStringList shown;
    for (const auto& [name, value] : files::loadVariables(root.context.globals.cSouAut)) {
        shown << name + '=' + value.toString();
    }
    return shown;
}

QStringList gridLayoutOf(TinyRoot& root) {
    const auto layout = library::SavedLayouts(root.context, "FORM.GRID").load("HARDWARE");
    QStringList shown{layout ? layout->sortTag : QString("none")};
    for (const library::GridColumn& column : layout ? layout->columns : library::GridLayout()) {
        shown << column.source + ' ' + column.caption + ' ' + QString::number(column.width);
    }
    return shown;
}

/// The rows of the store, and whether its counter is past every id in use, as it must be for the next New to get a
/// free one. An issued id stays used, so the counter itself may be ahead of what was saved.
QStringList storeAndCounter(TinyRoot& root) {
    QStringList shown = root.storeRows({"VX_ID"});
    sestavy::DefinitionStore store(storeIn(root));
    table::Cursor& counter = store.table("VX_ID");
    const int issued = counter.first() ? counter.text("ID_VALUE").toInt() : 0;
    const bool past = std::ranges::all_of(
        store.queries("HW"), [&](const sestavy::QueryRow& query) { return query.id.text().mid(2).toInt() <= issued; });
    shown << (past ? "the counter is past every id" : "the counter is behind an id in use");
    return shown;
}

/// A long document in the output folder, one part for each page, whose rows say who wrote them.
bool exportInParts(TinyRoot& root, const QString& writer) {
    table::Cursor& rows = root.context.data.createCursor("ROWS", {{"NAME", table::FieldType::Character, 9}});
    for (int row = 0; row < 150; ++row) {
        rows.append({{"NAME", writer}});
    }
    const library::Printout printout{"", report::quickReport(report::quickColumns(rows.schema()), {}), {rows}};
    files::makeFolder(library::outputPath(root.context.globals, ""));
    library::exportAndOpen(
        root.context, printout, library::outputPath(root.context.globals, "A.DOC"), "DOC",
        [](const QString&) { return true; }, 0);
    return true;
}

/// Who wrote each part of the document, in the order of the parts.
QStringList partsOfTheDocument(TinyRoot& root) {
    const QString folder = library::outputPath(root.context.globals, "");
    QStringList writers;
    for (const QString& part : files::listFiles(folder, "A??.DOC")) {
        const QByteArray content = files::readAll(files::join(folder, part));
        writers << (content.contains("Prvn") ? "first" : content.contains("Druh") ? "second" : "?");
    }
    return writers;
}

struct Change {
    const char* name;
    /// Sets the scene on the model root, which every run copies.
    std::function<void(TinyRoot&)> prepare;
    /// Returns whether the user was told that it was done.
    std::function<bool(TinyRoot&)> make;
    std::function<QStringList(TinyRoot&)> view = everything;
    /// False for work that must leave what a user sees as it was, such as a rebuild.
    bool shows = true;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

void nothing(TinyRoot& /*model*/) {}

void archiveAs(TinyRoot& model, ArchiveType type) {
    ASSERT_TRUE(maint::Archivace(model.target, type, model.archive));
    model.fill("new");
}

void archiveAndMoveOn(TinyRoot& model) {
    archiveAs(model, ArchiveType::PackedData);
}

/// The data, the store and the setting that a restore takes from its archive.
QStringList everythingAndTheAccountingSetting(TinyRoot& root) {
    const auto found = files::loadVariables(root.context.globals.cSouMem, {library::accountingSetting});
    return everything(root) << (found.empty() ? QString("no setting") : found.begin()->second.toString());
}

/// A restore that broke off after it had changed the data, the store and its setting, with its safety copy in force.
void breakOffARestore(TinyRoot& model) {
    const host::Globals& globals = model.context.globals;
    library::SafetyCopy copy = library::restoreCopy(model.context);
    files::makeFolder(copy.folder());
    std::vector<QStringList> masks{host::masksOf(host::FileGroup::Register, globals) << files::nameOf(globals.cSouMem),
                                   {"UCTO_EXP.DBF"}};
    std::ranges::copy(maint::storeMasks(globals), std::back_inserter(masks));
    ASSERT_TRUE(copy.take(masks));
    model.fill("cut");
    files::changeVariables(globals.cSouMem,
                           [](files::Variables& stored) { stored[library::accountingSetting] = true; });
}

void archiveTheStoreAndMoveOn(TinyRoot& model) {
    ASSERT_TRUE(maint::archiveStore(model.context, model.archive));
    model.fill("new");
}

const Change changes[]{
    {"AppendingARow", nothing,
     [](TinyRoot& root) {
         table::DataSession session;
         session.open(root.folder.path("DATA/HARDWARE")).append({{"CISLO", "new"}});
         return true;
     }},
    {"ChangingARowInPlace", nothing,
     [](TinyRoot& root) {
         table::DataSession session;
         table::Cursor& hardware = session.open(root.folder.path("DATA/HARDWARE"));
         hardware.first();
         hardware.next();
         hardware.replace({{"CISLO", "changed"}, {"POZNAMKA", "Jiná poznámka"}});
         return true;
     }},
    {"ATransactionOfTwoTables", nothing,
     [](TinyRoot& root) {
         table::DataSession session;
         table::Transaction transaction(session, table::Covering::AllTables);
         table::Cursor& hardware = session.open(root.folder.path("DATA/HARDWARE"));
         hardware.first();
         hardware.replace({{"CISLO", "changed"}});
         session.open(root.folder.path("DATA/SETUP")).append({{"SOUBOR", "added"}});
         transaction.commit();
         return true;
     }},
    {"AddingADefinition", nothing,
     [](TinyRoot& root) {
         sestavy::DefinitionStore store(storeIn(root));
         const auto issued = store.issueQueryId("HW");
         return issued.outcome == sestavy::DefinitionStore::Issue::Outcome::Issued &&
                store.addQuery({.id = issued.id, .title = "Nová", .isFilter = true});
     },
     storeAndCounter},
    {"SavingASort", nothing,
     [](TinyRoot& root) {
         const std::vector<sestavy::SetRow> rows{{"C"}, {"D"}};
         return sestavy::DefinitionStore(storeIn(root)).saveSetRows({"HW", 7}, sestavy::SetKind::Sort, rows);
     }},
    {"ReindexingTheStore", nothing, [](TinyRoot& root) { return maint::reindexStore(root.context); }, everything,
     false},
    {"UpgradingTheStore",
     [](TinyRoot& model) {
         maint::StoreImage image{.counter{{"0000050"}}};
         image.dictionary.push_back({.file = "SW001",
                                     .name = "SOFTWARE.PC_ZBYVA",
                                     .type = sestavy::FieldKind::Text,
                                     .length = 8,
                                     .description = sestavy::FieldName::of("SOFTWARE.PC_ZBYVA").description(),
                                     .id = sestavy::fieldIdOf(1)});
         image.write(storeIn(model));
     },
     [](TinyRoot& root) {
         root.context.settings.set("i_verze", "8.03f");
         return maint::upgradeStore(root.context);
     }},
    {"RebuildingTheData", nothing, [](TinyRoot& root) { return maint::rebuildData(root.target, ignoreStep); },
     everything, false},
    {"ArchivingTheData", archiveAndMoveOn,
     [](TinyRoot& root) { return maint::Archivace(root.target, ArchiveType::PackedData, root.archive); }, wholeArchive},
    // The archive folder's own lock is made in it, and goes again.
    {"ArchivingIntoAnEmptyFolder", [](TinyRoot& model) { files::makeFolder(model.archive); },
     [](TinyRoot& root) { return maint::Archivace(root.target, ArchiveType::PackedData, root.archive); }, wholeArchive},
    {"RestoringTheData", archiveAndMoveOn,
     [](TinyRoot& root) { return maint::Obnova(root.target, ArchiveType::PackedData, root.archive); }},
    {"RestoringThePlainData", [](TinyRoot& model) { archiveAs(model, ArchiveType::PlainData); },
     [](TinyRoot& root) { return maint::Obnova(root.target, ArchiveType::PlainData, root.archive); }},
    // The next start puts it back too, so wherever this is cut off, it must come to the same state.
    {"PuttingBackABrokenOffRestore", breakOffARestore,
     [](TinyRoot& root) { return library::recoverRestore(root.context, root.data); }, everythingAndTheAccountingSetting,
     false},
    {"ArchivingTheStore", archiveTheStoreAndMoveOn,
     [](TinyRoot& root) { return maint::archiveStore(root.context, root.archive); }, wholeStoreArchive},
    {"RestoringTheStore", archiveTheStoreAndMoveOn,
     [](TinyRoot& root) { return maint::restoreStore(root.context, root.archive); }},
    {"ExportingADocumentInParts", [](TinyRoot& model) { ASSERT_TRUE(exportInParts(model, "První")); },
     [](TinyRoot& root) { return exportInParts(root, "Druhý"); }, partsOfTheDocument},
    {"SavingSettings", nothing,
     [](TinyRoot& root) {
         files::saveVariables(root.context.globals.cSouAut, {{"AUT_NEW", true}});
         return true;
     },
     settingsOf},
    {"SavingAGridLayout",
     [](TinyRoot& model) {
         host::Globals& globals = model.context.globals;
         table::createTable(globals.inData("SAVEGRID"), sample::definitionOf("SAVEGRID", globals.variant));
         sample::createContainer(globals.Path, globals.variant, {"HARDWARE", "SETUP", "SAVEGRID"});
     },
     [](TinyRoot& root) {
         library::SavedLayouts(root.context, "FORM.GRID")
             .save({.recordSource = "HARDWARE",
                    .sortTag = "CISLO",
                    .columns = {{.source = "HARDWARE.CISLO", .caption = "Číslo", .width = 80},
                                {.source = "HARDWARE.NAZEV", .caption = "Název", .width = 200}}});
         return true;
     },
     gridLayoutOf},
};

class PowerCuts : public testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        GetParam().prepare(model);
        model.data.u_ZavriFile();
    }

    /// What the next start shows of a root.
    [[nodiscard]] QStringList seenAtTheNextStart(const QString& root) const {
        TinyRoot next(root);
        next.restart();
        QStringList seen = GetParam().view(next);
        next.data.u_ZavriFile();
        return seen;
    }

    TinyRoot model;
};

TEST_P(PowerCuts, LeaveTheOldStateOrTheNewAndKeepWhatTheUserWasToldOf) {
    const auto copy = [&] {
        auto root = std::make_unique<TinyRoot>(&model);
        root->data.u_ZavriFile();
        return root;
    };
    const QStringList before = seenAtTheNextStart(copy()->folder.path());
    const auto changed = copy();
    {
        TinyRoot user(changed->folder.path());
        ASSERT_TRUE(GetParam().make(user));
        user.data.u_ZavriFile();
    }
    const QStringList after = seenAtTheNextStart(changed->folder.path());
    ASSERT_EQ(after != before, GetParam().shows);

    const auto root = copy();
    const QString path = root->folder.path();
    bool toldDone = false;
    const int images = support::atEveryPowerCut(
        path,
        [&] {
            TinyRoot user(path);
            toldDone = GetParam().make(user);
            user.data.u_ZavriFile();
        },
        [&](const support::PowerCut& cut) {
            const QStringList found = seenAtTheNextStart(path);
            EXPECT_TRUE(found == after || found == before) << found.join('\n').toStdString();
            if (cut.workEnded && toldDone) {
                EXPECT_EQ(found, after);
            }
        });
    EXPECT_TRUE(toldDone);
    std::cout << GetParam().name << ": " << images << " images\n";
}

INSTANTIATE_TEST_SUITE_P(, PowerCuts, testing::ValuesIn(changes), [](const auto& change) { return change.param.name; });

} // namespace
