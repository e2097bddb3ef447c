// A user's record beside a rebuild or a restore of the data at another station. The maintenance holds the key table's
// reservation from before it looks whether the data are open anywhere until its swap, and a station opens its data
// only under that reservation: so a start that falls inside the maintenance waits and is refused in words, and one that
// came first keeps the maintenance out. Either way no saved record is lost and no denied file is shown.

#include "app/procedures/records.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/rebuild/rebuild.h"
#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QScopeGuard>

namespace {

using support::TinyRoot;

/// As the program's start opens the data, and a data form then saves one record and the program ends. False, after
/// telling the user, when the data were kept from it.
bool startAndSaveRecord(TinyRoot& station, const QString& number) {
    if (const table::Lock reservation = station.data.reserve()) {
        station.data.OpenData();
    } else {
        return false;
    }
    const auto end = qScopeGuard([&] { station.data.u_ZavriFile(); });
    app::SampleRecords writer(station.context);
    table::DataSession form;
    table::Cursor& computers = form.open(station.context.globals.inData("HARDWARE"));
    computers.setBuffering(table::Buffering::Table);
    computers.append({{"CISLO", number}});
    return writer.m_Uloz(computers, false);
}

struct Maintenance {
    const char* name;
    std::function<bool(TinyRoot&)> run;
};

/// Where, within the maintenance, the other station starts: before it, at its first change in the data folder (its
/// marker, or the folder of its safety copy), or as it makes the new table of the records.
enum class Moment { Before, AtFirstChange, AtNewTable };

struct Order {
    const char* name;
    Moment moment;
};

TEST(RecordBesideMaintenance, EachIsDoneWholeOrRefusedInWordsAndNoSavedRecordIsLost) {
    const std::vector<Maintenance> maintenances{
        {"rebuild", [](TinyRoot& root) { return maint::rebuildData(root.target, [](int, const QString&, int) {}); }},
        {"restore",
         [](TinyRoot& root) { return maint::Obnova(root.target, maint::ArchiveType::PackedData, root.archive); }},
    };
    const std::vector<Order> orders{
        {"the user's start comes first", Moment::Before},
        {"the user starts at the maintenance's first change", Moment::AtFirstChange},
        {"the user starts as the new tables are made", Moment::AtNewTable},
    };
    TinyRoot model;
    ASSERT_TRUE(maint::Archivace(model.target, maint::ArchiveType::PackedData, model.archive));
    for (const Maintenance& maintenance : maintenances) {
        for (const Order& order : orders) {
            SCOPED_TRACE(std::string(maintenance.name) + ", " + order.name);
            TinyRoot root(&model);
            TinyRoot user(root.folder.path());
            // A start waits a few times as long as this for the reservation: the test need not wait seconds.
            user.context.sessionSettings.lockRetry = std::chrono::milliseconds(40);
            std::optional<bool> saved;
            const QString data = files::canonical(root.folder.path("DATA"));
            const files::ChangeHook hook([&](const QString& path) {
                const bool inData = files::canonical(files::folderOf(path)) == data;
                const bool reached =
                    inData && (order.moment == Moment::AtFirstChange || files::nameOf(path).contains("HARDWARE"));
                if (!saved && order.moment != Moment::Before && reached) {
                    saved = startAndSaveRecord(user, "USER");
                }
            });
            if (order.moment == Moment::Before) {
                ASSERT_TRUE(user.data.reserve());
                user.data.OpenData();
            }
            const bool done = maintenance.run(root);
            if (order.moment == Moment::Before) {
                user.data.u_ZavriFile();
                saved = startAndSaveRecord(user, "USER");
            }

            ASSERT_TRUE(saved.has_value()) << "the step in between was not reached";
            EXPECT_FALSE(root.wasTold("Program bude ukončen")) << root.messenger.texts().join('\n').toStdString();
            EXPECT_FALSE(user.wasTold("odepřen")) << user.messenger.texts().join('\n').toStdString();
            EXPECT_TRUE(done || root.wasTold("S daty právě pracuje jiný uživatel."));
            EXPECT_TRUE(*saved || user.wasTold("Jiný uživatel právě spouští program nebo provádí údržbu dat."));
            EXPECT_EQ(done, order.moment != Moment::Before);
            root.restart();
            const QString rows = root.dataRows().join('\n');
            EXPECT_EQ(rows.contains("USER"), *saved) << rows.toStdString();
        }
    }
}

} // namespace
