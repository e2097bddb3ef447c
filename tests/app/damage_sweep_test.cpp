// Mutants of every kind of file that the program reads, each through the program's own paths. Nothing may crash or
// throw anything but a numbered error, and a mutant whose header or fields do not add up must never be taken without
// a word. DELMARO_MUTANTS sets how many mutants each file gets; a run under the sanitizers should use a few hundred.

#include "app/sample/command_line.h"
#include "app/sample/settings.h"
#include "library/grid/saved_layouts.h"
#include "platform/convert/convert.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/report/export_job.h"
#include "platform/report/layout_file.h"
#include "sestavy/run/driver.h"
#include "sestavy/store/repair.h"
#include "support/app/running_app.h"
#include "support/damage.h"
#include "support/sample/small_register.h"

#include <sstream>

namespace {

using sestavy::OutputType;

/// What the sweep found, for its summary line.
struct Tally {
    int mutants = 0;
    int refused = 0; ///< With a numbered error.
    int told = 0;    ///< With a message, and no error.
    int taken = 0;   ///< Read as sound.

    void print(const char* what) const {
        std::cout << what << ": " << mutants << " mutants, " << refused << " refused with a numbered error, " << told
                  << " told in a message, " << taken << " taken as sound\n";
    }
};

/// Runs `work` and gives the number of the platform error that it threw, 0 for none. Anything else that it throws
/// escapes and fails the test.
int numberOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const platform::Error& error) {
        return error.number();
    }
    return 0;
}

/// A report through its layout to HTML and PDF, and as CSV, and the store and its repair, over mutants of their files.
class StoreAndLayouts : public sestavy::SmallRegister {
protected:
    StoreAndLayouts() {
        saveReport({{"CISLO"}, {"NAZEV"}, {"CENA"}, {"DATUM"}, {"AKTIV"}}, {{"CENA"}}, OutputType::Report);
        windows.onPrint = [this](sestavy::RunContext& run, table::Cursor& result) { print(run, result); };
        EXPECT_EQ(numberOf([this] { run(); }), 0);
        store.session().closeAll();
        for (const QString folderName : {"GEN_SEST", "SESTAVY"}) {
            for (const QString& name : files::listFiles(folder.path(folderName))) {
                sound[folderName + '/' + name] = folder.read(folderName + '/' + name);
            }
        }
    }

    void print(sestavy::RunContext& run, table::Cursor& result) {
        const report::Layout layout = report::loadLayout(run.layoutPath());
        for (const char* type : {"HTML", "PDF"}) {
            report::ExportJob job({result});
            ASSERT_EQ(job.setParameters(folder.path(QString("TISK/VYSTUP.") + type), type),
                      report::ExportResult::Ready);
            job.render(layout);
            job.finish();
        }
        convert::write(result, convert::Format::Csv, folder.path("TISK/VYSTUP.CSV"));
        ++printed;
    }

    /// Everything as it was before the mutant, and nothing that a run set aside.
    void putBack() {
        store.session().closeAll();
        for (const QString folderName : {"GEN_SEST", "SESTAVY"}) {
            for (const QString& name : files::listFiles(folder.path(folderName))) {
                if (!sound.contains(folderName + '/' + name)) {
                    files::removeFile(folder.path(folderName + '/' + name));
                }
            }
        }
        for (auto file = sound.cbegin(); file != sound.cend(); ++file) {
            folder.write(file.key(), file.value());
        }
    }

    /// Every row of a store table read whole, as the store reads its tables.
    int readWhole(const QString& name) {
        return numberOf([&] {
            sestavy::DefinitionStore fresh(store.folder());
            table::Cursor& rows = fresh.table(name);
            for (bool found = rows.first(); found; found = rows.next()) {
                for (int field = 0; field < rows.schema().size(); ++field) {
                    (void)rows.value(field);
                }
            }
        });
    }

    int repairStore(std::string& said) {
        store.session().closeAll();
        std::ostringstream out;
        std::ostringstream errors;
        const int exit =
            sample::runWithoutDisplay({.root = folder.path(), .repairStore = true}, out, errors).value_or(-1);
        said = out.str() + errors.str();
        return exit;
    }

    QMap<QString, QByteArray> sound;
    int printed = 0;
};

TEST_F(StoreAndLayouts, NoMutantIsTakenWithoutAWord) {
    const int count = support::mutantsPerFile(25);
    Tally tally;
    for (auto file = sound.cbegin(); file != sound.cend(); ++file) {
        const QString& name = file.key();
        const bool isTable = name.endsWith(".DBF") || name.endsWith(".FRX");
        const bool isLayout = name.startsWith("SESTAVY/");
        support::Mutator mutator(static_cast<quint32>(qHash(name)));
        for (int round = 0; round < count; ++round) {
            const QByteArray mutant =
                mutator.mutant(file.value(), isTable ? support::TableBytes{file.value()}.headerSize() : 64);
            SCOPED_TRACE(testing::Message() << name.toStdString() << " mutant " << round);
            const bool addsUp = !isTable || support::addsUp(mutant);
            folder.write(name, mutant);
            messenger.messages.clear();
            messenger.notices.clear();
            ++tally.mutants;

            int refusal = 0;
            if (isLayout && name.endsWith(".FRX")) {
                refusal = numberOf([&] { (void)report::loadLayout(folder.path(name)); });
            } else if (isTable) {
                refusal = readWhole(files::stemOf(name));
            }
            const int ran = numberOf([this] { run(); });
            std::string said;
            const int repaired = isLayout ? 0 : repairStore(said);
            const bool told = !messenger.messages.empty();
            EXPECT_TRUE(addsUp || refusal != 0 || told) << "taken without a word";
            if (!addsUp && isTable && !isLayout && !name.contains("VX_ID") && !name.contains("VX_U_DIC")) {
                EXPECT_EQ(repaired, 1) << said;
            }
            tally.refused += refusal != 0 || ran != 0 || repaired != 0;
            tally.told += refusal == 0 && ran == 0 && repaired == 0 && told;
            tally.taken += refusal == 0 && ran == 0 && repaired == 0 && !told;
            putBack();
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }
    tally.print("store and layouts");
    EXPECT_GT(printed, 0);
}

/// The settings, the rights and the grid layouts that the start and the forms read, and the start itself.
class SettingsAndGrids : public testing::Test, public support::SampleApp {
protected:
    SettingsAndGrids() {
        library::SavedLayouts(context, "FrmHard.Grd1")
            .save({"HARDWARE",
                   "CISLO",
                   {{"HARDWARE.CISLO", "Číslo", "CISLO", 90}, {"HARDWARE.NAZEV", "Název", "", 120}}});
        context.data.closeAll();
        for (const QString name :
             {"NASTAV.MEM", "KONFIG.MEM", "AUTOMAT.MEM", "PRAVA.INI", "SAVEGRID.DBF", "SAVEGRID.CDX"}) {
            sound["DATA/" + name] = folder.read("DATA/" + name);
        }
    }

    QMap<QString, QByteArray> sound;
};

TEST_F(SettingsAndGrids, NoMutantIsTakenWithoutAWordAndTheProgramStillStarts) {
    const int count = support::mutantsPerFile(25);
    const int starts = std::max(1, count / 5);
    Tally tally;
    for (auto file = sound.cbegin(); file != sound.cend(); ++file) {
        const QString& name = file.key();
        const bool isGrids = name.contains("SAVEGRID");
        const bool isTable = name.endsWith(".DBF");
        support::Mutator mutator(static_cast<quint32>(qHash(name)));
        for (int round = 0; round < count; ++round) {
            const QByteArray mutant =
                mutator.mutant(file.value(), isTable ? support::TableBytes{file.value()}.headerSize() : 64);
            SCOPED_TRACE(testing::Message() << name.toStdString() << " mutant " << round);
            folder.write(name, mutant);
            messenger.messages.clear();
            ++tally.mutants;
            int refusal = numberOf([&] {
                host::Settings settings;
                sample::loadSettings(context.globals, settings);
                sample::loadRights(context.globals, context.globals.cName, settings);
            });
            if (isGrids) {
                refusal = numberOf([&] { (void)library::SavedLayouts(context, "FrmHard.Grd1").load("HARDWARE"); });
                context.data.closeAll();
            }
            if (isTable && refusal == 0) {
                // As the data rebuild reads it, which takes every row over whole.
                refusal = numberOf([&] {
                    table::DataSession session;
                    table::Cursor& rows = session.open(folder.path(name), {.readOnly = true, .bare = true});
                    for (bool found = rows.first(); found; found = rows.next()) {
                        for (int field = 0; field < rows.schema().size(); ++field) {
                            (void)rows.value(field);
                        }
                    }
                });
            }
            EXPECT_TRUE(!isTable || support::addsUp(mutant) || refusal != 0) << "taken without a word";
            if (isGrids && round < starts) {
                // A table of conveniences never keeps the program from starting, nor puts it in restore mode.
                EXPECT_TRUE(start());
                EXPECT_FALSE(context.globals.lObnova);
                stop();
            }
            tally.refused += refusal != 0;
            tally.told += refusal == 0 && !messenger.messages.empty();
            tally.taken += refusal == 0 && messenger.messages.empty();
            for (const QString& data : files::listFiles(folder.path("DATA"), "SAVEGRID_POSKOZENA_*")) {
                files::removeFile(folder.path("DATA/" + data));
            }
            for (auto each = sound.cbegin(); each != sound.cend(); ++each) {
                folder.write(each.key(), each.value());
            }
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }
    tally.print("settings, rights and grid layouts");
}

} // namespace
