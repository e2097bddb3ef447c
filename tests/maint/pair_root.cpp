/*
 * Builds the starting state that a pair of stations then works on: a sample root with an empty
 * diary, shared definitions, a grid layout, a report layout and the archive folders. All of it is
 * written as version 0, through a temporary station on the same root. A step that reports failure
 * ends in an exception, so no run begins on a half-made root.
 */
#include "pair_checks.h"
#include "pair_operations.h"

#include "app/sample/root.h"
#include "host/settings_files.h"
#include "library/grid/saved_layouts.h"
#include "library/output/full_export.h"
#include "maint/archive/data_archive.h"
#include "maint/store/store_archive.h"
#include "platform/files/disk.h"
#include "platform/report/layout_file.h"
#include "sestavy/conditions/condition.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/store/tables.h"
#include "support/sample/sample_root.h"

#include <QFile>

namespace pairs {

using sestavy::QueryId;

void makeRoot(const QString& root, bool archived) {
    sample::createRoot(root, {host::Variant::Delmaro, 8, support::SampleRoot::today});
    // The temporary file object closes at once. Opening for writing alone empties the diary, while
    // stations later append to it.
    QFile(root + "/diary").open(QIODevice::WriteOnly);
    Station station(root, 0);
    host::Context& context = station.context;
    {
        sestavy::DefinitionStore store(sestavy::storeFolder(root));
        const auto issue = [&] { return store.issueQueryId("HW").id.text(); };
        // These names are static, so they hold the ids of the root made last.
        Names::sharedFilter = issue();
        Names::sharedReport = issue();
        Names::renamedReport = issue();
        // Run on the spot, so a dictionary without the field throws before any query is added.
        const sestavy::DictionaryField price = [&] {
            for (const sestavy::DictionaryField& field : store.dictionary("HW")) {
                if (field.name.trimmed() == "HARDWARE.CENA") {
                    return field;
                }
            }
            throw std::runtime_error("no price");
        }();
        // The order matters: each query is added before its condition or rows are saved under its
        // id, and the first failure skips the rest.
        const bool made = store.addQuery({.id = QueryId(Names::sharedFilter), .title = "Filtr 0", .isFilter = true}) &&
                          store.addQuery({.id = QueryId(Names::sharedReport), .title = "Sdílená"}) &&
                          store.addQuery({.id = QueryId(Names::renamedReport), .title = versions::renamedTitle("0")}) &&
                          VX_SAVE(store, station.messenger, QueryId(Names::sharedFilter), versions::filterTitle("0"),
                                  sestavy::Conditions(1, {.field = sestavy::forConditions(price),
                                                          .left = price.name.trimmed() + ' ',
                                                          .operatorText = "> ",
                                                          .value = "0"})) &&
                          store.saveSetRows(QueryId(Names::sharedReport), sestavy::SetKind::Fields,
                                            versions::reportFields(store.dictionary("HW"), 0));
        if (!made) {
            throw std::runtime_error("the shared definitions were not made");
        }
    }
    context.settings.set("I_SPOLECNE", 0);
    host::saveSettings(context.globals, context.settings, {"I_SPOLECNE"});
    library::SavedLayouts(context, Names::gridName).save(versions::gridLayout(0));
    // "M0x0" has the form of `nextMark`, whose count starts at 1 (process 4711 first gives
    // "M4711x1"), so no station's mark equals it.
    report::saveLayout(versions::reportLayout("M0x0"), station.path(Names::existingLayout + ".FRX"));
    files::makeFolder(library::outputPath(context.globals, ""));
    files::makeFolder(station.path(Names::archive));
    files::makeFolder(station.path(Names::plainArchive));
    station.data.u_ZavriFile();
    // The store is archived only if the data was, into the same folder. The plain archive's folder
    // gets nothing here.
    if (archived && !(maint::Archivace(station.target, maint::ArchiveType::PackedData, station.path(Names::archive)) &&
                      maint::archiveStore(context, station.path(Names::archive)))) {
        throw std::runtime_error(station.messenger.texts().join('\n').toStdString());
    }
    station.data.u_ZavriFile();
    context.data.closeAll();
}

} // namespace pairs
