#include "forms/manager/definitions.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/run/picking.h"
#include "support/faults.h"
#include "support/power_cut.h"
#include "support/sample/small_register.h"

#include <QDir>

namespace forms {
namespace {

using namespace sestavy;
using platform::Answer;

const QueryId newId{"HW", 9};

/// The program of one user, on a root of its own.
struct User {
    explicit User(const QString& root) : root_(placedAt(context, root)) {
        generator.store.session().settings.lockRetry = {};
        messenger.answers = {Answer::Yes};
    }

    [[nodiscard]] QueryRow stored(int counter) { return generator.store.query({"HW", counter}).value(); }
    [[nodiscard]] Conditions conditions() {
        Conditions conditions;
        QString title;
        EXPECT_TRUE(VX_REST(generator.store, messenger, {"HW", 1}, title, conditions));
        return conditions;
    }
    /// A set-up window of the report, with its first field marked.
    [[nodiscard]] RunContext setUp(OutputType type) {
        RunContext run{.generator = generator, .cQuery_id = {"HW", 2}, .cOutput_type = type};
        run.aFld_list.push_back({generator.store.dictionary("HW").front(), Mark::Group1});
        return run;
    }

    support::ScriptedMessenger messenger;
    support::ScriptedWindows windows;
    host::Context context{messenger};

private:
    static QString placedAt(host::Context& context, const QString& root) {
        context.globals.prg = root;
        context.globals.PathSestQ = files::join(root, "SESTAVY");
        context.globals.PathTisk = "TISK";
        return root;
    }

    QString root_;

public:
    Generator generator{context, windows, windows, "HW"};
    Definitions definitions{generator};
};

struct StoreChange {
    const char* name;
    /// Returns whether the user was told that it was done.
    std::function<bool(User&)> make;
    /// For a change that is refused, with nothing written: what the user is told.
    const char* refusal = nullptr;
};

void PrintTo(const StoreChange& change, std::ostream* out) {
    *out << change.name;
}

const StoreChange storeChanges[]{
    {"SavingAFilter",
     [](User& user) {
         const Conditions conditions = user.conditions();
         return VX_SAVE(user.generator.store, user.messenger, {"HW", 1}, "Jen dvě", std::span(conditions).last(2));
     }},
    {"SavingANewFilter",
     [](User& user) { return VX_SAVE(user.generator.store, user.messenger, newId, "Nový", user.conditions()); }},
    {"CopyingAFilter",
     [](User& user) {
         user.definitions.copy(user.stored(1), newId, "Kopie");
         return user.messenger.notices.contains("Filtr byl zkopírován...");
     }},
    {"CopyingAReport",
     [](User& user) {
         user.definitions.copy(user.stored(2), newId, "Kopie");
         return user.messenger.notices.contains("Sestava byla zkopírována...");
     }},
    {"AddingAReport", [](User& user) { return user.definitions.add(DefinitionKind::Report, newId, "Nová"); }},
    {"AddingAReportUnderANewId",
     [](User& user) {
         const std::optional<QueryId> id = user.definitions.issueId("Nová");
         return id && user.definitions.add(DefinitionKind::Report, *id, "Nová");
     }},
    // The title dialog looks at the titles first, but another user may take one before the change.
    {"AddingAReportUnderATitleThatIsHeld",
     [](User& user) { return user.definitions.add(DefinitionKind::Report, newId, "přehled "); },
     "Sestava nebo filtr tohoto názvu již existuje..."},
    {"CopyingAReportUnderATitleThatIsHeld",
     [](User& user) {
         user.definitions.copy(user.stored(2), newId, "PŘEHLED");
         return false;
     },
     "Sestava nebo filtr tohoto názvu již existuje..."},
    {"SavingANewFilterUnderATitleThatIsHeld",
     [](User& user) { return VX_SAVE(user.generator.store, user.messenger, newId, "Přehled", user.conditions()); },
     "Sestava nebo filtr tohoto názvu již existuje..."},
    // As a counter that was set back, or lost its last write, would give it.
    {"AddingAReportUnderAnIdThatIsHeld",
     [](User& user) {
         return user.definitions.add(DefinitionKind::Report, {"HW", 1}, "Nová");
     },
     "Duplicita údajů ..."},
    {"RenamingAFilter",
     [](User& user) { return user.definitions.rename(user.stored(1), "Jiný") && user.messenger.notices.isEmpty(); }},
    {"DeletingAFilter", [](User& user) { return user.definitions.remove(user.stored(1)); }},
    {"DeletingAReport", [](User& user) { return user.definitions.remove(user.stored(2)); }},
    {"ConfirmingTheSetUp",
     [](User& user) {
         RunContext run = user.setUp(OutputType::Csv);
         run.cOutputFileName = "TISK/JINAM";
         run.lB_unique = true;
         run.storeSetUp(true);
         return false;
     }},
    {"ChoosingADetailSummaryOutput",
     [](User& user) {
         RunContext run = user.setUp(OutputType::DetailSummary);
         storeChosenType(run);
         return false;
     }},
};

QString textOf(const table::Assignments& values) {
    QStringList texts;
    for (const auto& [field, value] : values) {
        texts << field + '=' + value.toString();
    }
    return texts.join('|');
}

/// All that a user can see of the store of a root, as the next start finds it: every definition with the rows and
/// layout files that it owns. What no definition owns does not show.
QStringList whatShows(const QString& root) {
    DefinitionStore store(files::join(root, "GEN_SEST"));
    QStringList shown;
    for (const QueryRow& query : store.queries("HW")) {
        shown << textOf(query.values());
        for (const ConditionRow& row : store.conditionRows(query.id)) {
            shown << "  " + textOf(row.values({}));
        }
        for (const SetKind kind : {SetKind::Fields, SetKind::Sort}) {
            for (const SetRow& row : store.setRows(query.id, kind)) {
                shown << "  " + textOf(row.values({}, kind));
            }
        }
        for (const QString& base : {query.id.cLayoutNameCol(), query.id.cLayoutNameForm(), query.id.cLayoutNameDS()}) {
            for (const char* extension : {".FRX", ".FRT", ".LBX", ".LBT"}) {
                if (const QString path = files::join(root, "SESTAVY/" + base + extension); files::isFile(path)) {
                    shown << "  " + base + extension + ' ' + files::readAll(path);
                }
            }
        }
    }
    return shown;
}

/// Whether the counter of the root's store has passed every id in use, as it must, or it would give one again.
bool countsPastEveryId(const QString& root) {
    DefinitionStore store(files::join(root, "GEN_SEST"));
    table::Cursor& counter = store.table("VX_ID");
    const int issued = counter.first() ? counter.text("ID_VALUE").toInt() : 0;
    return std::ranges::all_of(store.queries("HW"),
                               [&](const QueryRow& query) { return query.id.text().mid(2).toInt() <= issued; });
}

/// A filter of three conditions and a report with fields, sort, a Detail/Summary set-up and layouts.
class StoreChanges : public SmallRegister, public testing::WithParamInterface<StoreChange> {
protected:
    void SetUp() override {
        saveFilter({condition("CENA", 'G', "HARDWARE.CENA ", "> ", "50 "),
                    condition("NAZEV", 'C', "HARDWARE.NAZEV ", "$ ", "'Server' "),
                    condition("KOD", 'E', "EMPTY(HARDWARE.KOD) ", "= ", ".F. ")});
        saveReport({{"CISLO", Mark::Group1}, {"NAZEV"}, {"CENA", Mark::Sum}},
                   {{.fieldName = "CENA", .descending = true}}, OutputType::Report);
        ASSERT_TRUE(store.updateQuery(reportId, {{"F_G_LEVEL", 1}, {"F_G_1ST", field("CISLO").id}}));
        for (const char* name :
             {"HW000002.FRX", "HW000002.FRT", "HW000002.LBX", "HW000002.LBT", "HWD00002.FRX", "HWD00002.FRT"}) {
            folder.write(QString("SESTAVY/") + name, name);
        }
        store.table("VX_ID").append({{"ID_VALUE", "0000010"}});
        store.session().closeAll();
    }

    /// A copy of the register's root, on which one user makes one change.
    [[nodiscard]] std::unique_ptr<support::TempFolder> copyOfRoot() const {
        auto copy = std::make_unique<support::TempFolder>();
        for (const char* name : {"GEN_SEST", "SESTAVY"}) {
            for (const QString& file : QDir(folder.path(name)).entryList(QDir::Files)) {
                copy->write(QString(name) + '/' + file, folder.read(QString(name) + '/' + file));
            }
        }
        return copy;
    }
};

TEST_P(StoreChanges, AreFoundWholeOrNotAtAllWhereverTheyStop) {
    const auto [name, make, refusal] = GetParam();
    const QStringList before = whatShows(folder.path());
    const auto changed = copyOfRoot();
    {
        User user(changed->path());
        make(user);
        if (refusal) {
            EXPECT_EQ((user.messenger.texts() + user.messenger.notices).join(" + "), refusal);
        }
    }
    const QStringList after = whatShows(changed->path());
    if (refusal) {
        // Nothing was written, so no fault could strike it.
        ASSERT_EQ(after, before);
        return;
    }
    ASSERT_NE(after, before);

    support::atEveryFault([&](support::Fault& fault) {
        const auto root = copyOfRoot();
        bool toldDone = false;
        // The user's program ends inside the fault: when it is cut off, nothing of it may tidy up.
        fault.during([&] {
            User user(root->path());
            toldDone = make(user);
        });
        const QStringList found = whatShows(root->path());
        EXPECT_TRUE(found == before || found == after) << found.join('\n').toStdString();
        if (toldDone || !fault.struck()) {
            EXPECT_EQ(found, after);
        }
        EXPECT_TRUE(countsPastEveryId(root->path()));
    });
}

// Issuing the id and adding the row are two changes, and a power cut may keep what the second wrote but lose what the
// first did not sync: the counter must never be left behind the id in use.
TEST_F(StoreChanges, AddingUnderANewIdLeavesTheCounterPastItWhereverThePowerGoes) {
    const auto addNew = [](const QString& root) {
        User user(root);
        const std::optional<QueryId> id = user.definitions.issueId("Nová");
        ASSERT_TRUE(id && user.definitions.add(DefinitionKind::Report, *id, "Nová"));
    };
    const QStringList before = whatShows(folder.path());
    const auto changed = copyOfRoot();
    addNew(changed->path());
    const QStringList after = whatShows(changed->path());

    const auto root = copyOfRoot();
    const int images = support::atEveryPowerCut(
        root->path(), [&] { addNew(root->path()); },
        [&](const support::PowerCut& cut) {
            EXPECT_TRUE(countsPastEveryId(root->path()));
            const QStringList found = whatShows(root->path());
            EXPECT_TRUE(found == after || (found == before && !cut.workEnded)) << found.join('\n').toStdString();
        });
    EXPECT_GT(images, 1);
}

INSTANTIATE_TEST_SUITE_P(, StoreChanges, testing::ValuesIn(storeChanges),
                         [](const auto& change) { return change.param.name; });

} // namespace
} // namespace forms
