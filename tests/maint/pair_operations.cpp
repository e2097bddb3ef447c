#include "pair_operations.h"
#include "library/application/recovery.h"

#include "app/forms/descriptions.h"
#include "app/forms/record_keeper.h"
#include "app/procedures/records.h"
#include "forms/manager/definitions.h"
#include "host/settings_files.h"
#include "library/application/recovery.h"
#include "library/output/full_export.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/maintenance/store_maintenance.h"
#include "maint/rebuild/rebuild.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_reindex.h"
#include "maint/upgrade/store_upgrade.h"
#include "platform/convert/convert.h"
#include "platform/convert/format.h"
#include "platform/files/disk.h"
#include "platform/report/layout_file.h"
#include "platform/report/quick_report.h"
#include "sestavy/conditions/condition.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/generator.h"
#include "sestavy/store/tables.h"

#include <QDateTime>
#include <QScopeGuard>

#include <unistd.h>

namespace pairs {
namespace {

using sestavy::QueryId;

int randomVersion(Station& station) {
    return 1 + static_cast<int>(station.dice() % 99'999);
}

/// A user who opens the generator does, as its entry does, what a change of the store that broke off needs first.
sestavy::Generator enterGenerator(Station& station) {
    std::ignore = maint::recoverStore(station.context);
    return {station.context, station.windows, station.windows, "HW"};
}

sestavy::DictionaryField priceField(sestavy::DefinitionStore& store) {
    for (const sestavy::DictionaryField& field : store.dictionary("HW")) {
        if (field.name.trimmed() == "HARDWARE.CENA") {
            return field;
        }
    }
    throw std::runtime_error("no price in the dictionary");
}

sestavy::Conditions conditionsOf(const sestavy::DictionaryField& field, int version) {
    return sestavy::Conditions(1 + version % 5, {.field = sestavy::forConditions(field),
                                                 .left = field.name.trimmed() + ' ',
                                                 .operatorText = "> ",
                                                 .value = QString::number(version)});
}

void saveFilter(Station& station) {
    const int version = randomVersion(station);
    station.attempt("filter", "filter", QString::number(version), [&] {
        sestavy::Generator generator = enterGenerator(station);
        return VX_SAVE(generator.store, station.messenger, QueryId(Names::sharedFilter),
                       versions::filterTitle(QString::number(version)),
                       conditionsOf(priceField(generator.store), version));
    });
}

void saveReport(Station& station) {
    const int version = randomVersion(station);
    station.attempt("report", "report", QString::number(version), [&] {
        sestavy::Generator generator = enterGenerator(station);
        return generator.store.saveSetRows(QueryId(Names::sharedReport), sestavy::SetKind::Fields,
                                           versions::reportFields(generator.store.dictionary("HW"), version));
    });
}

const app::FormDescription& computerForm() {
    return *std::ranges::find_if(app::formDescriptions(),
                                 [](const auto& form) { return qstrcmp(form.table, "HARDWARE") == 0; });
}

/// The program's start as far as its data: under the key table's reservation, as the program's own does, it first
/// brings back or finishes what a maintenance that died left, and then opens the data. A maintenance of the data holds
/// that reservation from before it looks whether the data are open anywhere until it is done, so it either finds them
/// open here and refuses, or keeps this start waiting. Opened without it, or before a dead rebuild's copy is put back,
/// the data could be written where the maintenance or the next start puts other tables, and a save be lost. False
/// where the start is refused.
bool startProgram(Station& station) {
    const table::Lock reservation = station.data.reserve();
    if (!reservation || library::rebuildRunsElsewhere(station.context) ||
        !library::recoverRestore(station.context, station.data) ||
        !library::recoverRebuild(station.context, station.data)) {
        return false;
    }
    station.data.OpenData();
    return true;
}

/// As a user who starts the program, adds a computer in its form and ends the program.
void saveRecord(Station& station) {
    const int price = randomVersion(station);
    station.attempt("record", "record", QString::number(price), [&] {
        host::Context& context = station.context;
        if (!startProgram(station)) {
            return false;
        }
        const auto end = qScopeGuard([&] { station.data.u_ZavriFile(); });
        app::SampleRecords writer(context);
        table::DataSession form;
        table::Cursor& computers = form.open(context.globals.inData("HARDWARE"));
        computers.setBuffering(table::Buffering::Table);
        app::RecordKeeper keeper(context, writer, computerForm(), computers);
        const std::optional<table::Assignments> record = keeper.startRecord();
        if (!record) {
            return false;
        }
        computers.append(*record);
        computers.replace("CENA", price);
        if (!keeper.save(true)) {
            computers.revertChanges();
            return false;
        }
        station.note("record", "saved", "record:" + computers.text("CISLO").trimmed(), QString::number(price));
        return true;
    });
}

void saveSettings(Station& station) {
    const int version = randomVersion(station);
    const QString name = station.dice() % 2 == 0 ? QString("I_SPOLECNE") : QString("I_P%1").arg(getpid());
    station.attempt("settings", "setting:" + name, QString::number(version), [&] {
        station.context.settings.set(name, version);
        host::saveSettings(station.context.globals, station.context.settings, {name});
        return true;
    });
}

void saveGrid(Station& station) {
    const int version = randomVersion(station);
    // Grid layouts are saved from the data forms, so only by a program that has started and opened its data.
    station.attempt("grid", "grid", QString::number(version), [&] {
        if (!startProgram(station)) {
            return false;
        }
        const auto end = qScopeGuard([&] { station.data.u_ZavriFile(); });
        library::SavedLayouts(station.context, Names::gridName).save(versions::gridLayout(version));
        return true;
    });
}

void saveLayout(Station& station, const char* operation, const QString& name) {
    const QString mark = station.nextMark();
    station.attempt(operation, "layout:" + name, mark, [&] {
        // The designer and the making of a report's layout save within the generator, once its store is entered: the
        // store's keepers, which take the layouts with the store, are kept out by that.
        sestavy::Generator generator = enterGenerator(station);
        if (!generator.store.enter()) {
            generator.warn(sestavy::storeBusyText);
            return false;
        }
        report::saveLayout(versions::reportLayout(mark), station.path(name + ".FRX"));
        return true;
    });
}

void saveNewLayout(Station& station) {
    // Stations that save within the same moment make the same layout, which none of them found there.
    const qint64 moment = QDateTime::currentMSecsSinceEpoch() / 250 % 1'000'000;
    saveLayout(station, "layout_new", QString("SESTAVY/N%1").arg(moment));
}

void saveExistingLayout(Station& station) {
    saveLayout(station, "layout_old", Names::existingLayout);
}

/// Issues a query id, as the manager does before it makes a definition.
std::optional<QueryId> issueId(Station& station, const char* operation) {
    std::optional<QueryId> id;
    station.attempt(operation, "issued", "-", [&] {
        sestavy::Generator generator = enterGenerator(station);
        id = forms::Definitions(generator).issueId(QString("Nová %1").arg(getpid()));
        return id.has_value();
    });
    return id;
}

void copyReport(Station& station) {
    const std::optional<QueryId> id = issueId(station, "copy");
    if (!id) {
        return;
    }
    station.attempt("copy", "def:" + id->text(), "present", [&] {
        sestavy::Generator generator = enterGenerator(station);
        const std::optional<sestavy::QueryRow> source = generator.store.query(QueryId(Names::sharedReport));
        if (!source) {
            throw std::runtime_error("the shared report is gone");
        }
        forms::Definitions(generator).copy(*source, *id, "Kopie " + id->text());
        return station.messenger.notices.contains("Sestava byla zkopírována...");
    });
}

void renameReport(Station& station) {
    const int version = randomVersion(station);
    station.attempt("rename", "title", QString::number(version), [&] {
        sestavy::Generator generator = enterGenerator(station);
        const std::optional<sestavy::QueryRow> row = generator.store.query(QueryId(Names::renamedReport));
        if (!row) {
            throw std::runtime_error("the renamed report is gone");
        }
        return forms::Definitions(generator).rename(*row, versions::renamedTitle(QString::number(version))) &&
               !station.messenger.notices.contains("Soubor je používán.");
    });
}

/// Makes a filter and deletes it again.
void deleteFilter(Station& station) {
    const std::optional<QueryId> id = issueId(station, "delete");
    if (!id) {
        return;
    }
    const QString object = "def:" + id->text();
    station.attempt("delete", object, "present", [&] {
        sestavy::Generator generator = enterGenerator(station);
        return forms::Definitions(generator).add(forms::DefinitionKind::Filter, *id, "Smazat " + id->text());
    });
    station.attempt("delete", object, "-", [&] {
        sestavy::Generator generator = enterGenerator(station);
        forms::Definitions definitions(generator);
        const std::optional<sestavy::QueryRow> row = generator.store.query(*id);
        if (!row) {
            return true;
        }
        station.messenger.answers.push_back(platform::Answer::Yes);
        const bool removed = definitions.remove(*row);
        station.messenger.answers.clear();
        return removed;
    });
}

constexpr std::array tableFormats{convert::Format::Dbf,    convert::Format::Csv,    convert::Format::TextTab,
                                  convert::Format::Excel5, convert::Format::Lotus2, convert::Format::Sylk,
                                  convert::Format::Dif};

/// Exports under a name that the other station uses too, or under one of its own.
void exportFile(Station& station, const char* operation, const QString& type) {
    const QString mark = station.nextMark();
    QString kind = type;
    QString extension = type == "HTML" ? QString("HTM") : type;
    if (type == "TABLE") {
        const convert::Format format = tableFormats.at(station.dice() % tableFormats.size());
        kind = QString("TABLE%1").arg(static_cast<int>(format));
        extension = convert::extensionOf(format);
    }
    const QString name = (station.dice() % 2 == 0 ? QString("SPOLECNY") : QString("S%1").arg(mark)) + '.' + extension;
    const QString path = library::outputPath(station.context.globals, name);
    station.attempt(operation, "export:" + name, kind + ':' + mark, [&] {
        versions::writeExport(station.context, kind + ':' + mark, path);
        return !station.messenger.texts().contains(library::exportRefused);
    });
}

void archiveData(Station& station) {
    const bool plain = station.dice() % 3 == 0;
    station.attempt("data_archive", "-", plain ? "plain" : "packed", [&] {
        return plain
                   ? maint::Archivace(station.target, maint::ArchiveType::PlainData, station.path(Names::plainArchive))
                   : maint::Archivace(station.target, maint::ArchiveType::PackedData, station.path(Names::archive));
    });
}

void restoreData(Station& station) {
    station.attempt("data_restore", "-", "-", [&] {
        return maint::Obnova(station.target, maint::ArchiveType::PackedData, station.path(Names::archive));
    });
}

void archiveStore(Station& station) {
    station.attempt("store_archive", "-", "-", [&] {
        // As the archive closes them, so that the data could be rebuilt at the same time.
        station.data.u_ZavriFile();
        return maint::archiveStore(station.context, station.path(Names::archive));
    });
}

void restoreStore(Station& station) {
    station.attempt("store_restore", "-", "-",
                    [&] { return maint::restoreStore(station.context, station.path(Names::archive)); });
}

/// As the start of a program whose data are one version older than its store: the last step of the upgrade runs
/// again, which leaves a store of this version as it was, but builds it anew and swaps it in.
void upgradeStore(Station& station) {
    station.context.settings.set("i_verze", "8.03f");
    station.attempt("upgrade", "-", "-", [&] { return maint::upgradeStore(station.context); });
}

constexpr Operation table[]{
    {"filter", saveFilter},
    {"report", saveReport},
    {"record", saveRecord},
    {"settings", saveSettings},
    {"grid", saveGrid},
    {"layout_new", saveNewLayout},
    {"layout_old", saveExistingLayout},
    {"copy", copyReport},
    {"rename", renameReport},
    {"delete", deleteFilter},
    {"pdf", [](Station& station) { exportFile(station, "pdf", "PDF"); }},
    {"html", [](Station& station) { exportFile(station, "html", "HTML"); }},
    {"rtf", [](Station& station) { exportFile(station, "rtf", "RTF"); }},
    {"xml", [](Station& station) { exportFile(station, "xml", "XML"); }},
    {"doc", [](Station& station) { exportFile(station, "doc", "DOC"); }},
    {"table", [](Station& station) { exportFile(station, "table", "TABLE"); }},
    {"data_archive", archiveData},
    {"data_restore", restoreData},
    {"store_archive", archiveStore},
    {"store_restore", restoreStore},
    {"rebuild",
     [](Station& station) {
         station.attempt("rebuild", "-", "-",
                         [&] { return maint::rebuildData(station.target, [](int, const QString&, int) {}); });
     }},
    {"reindex",
     [](Station& station) {
         station.attempt("reindex", "-", "-", [&] { return maint::reindexStore(station.context); });
     }},
    {"maintenance",
     [](Station& station) {
         station.attempt("maintenance", "-", "-", [&] { return maint::Udrzba(station.context); });
     }},
    {"upgrade", upgradeStore},
};

} // namespace

std::span<const Operation> operations() {
    return table;
}

namespace versions {

QString filterTitle(const QString& version) {
    return "Filtr " + version;
}

std::vector<sestavy::SetRow> reportFields(const std::vector<sestavy::DictionaryField>& fields, int version) {
    std::vector<sestavy::SetRow> rows;
    const auto count = static_cast<int>(fields.size());
    for (int row = 0; row < 1 + version % 6 && count > 0; ++row) {
        rows.push_back({fields.at(static_cast<std::size_t>((version / 6 + row) % count)).name});
    }
    return rows;
}

QString renamedTitle(const QString& version) {
    return "Přejmenovaná " + version;
}

library::SavedLayout gridLayout(int version) {
    const QString mark = QString("V%1").arg(version);
    library::SavedLayout layout{.recordSource = "HARDWARE", .sortTag = mark};
    for (int column = 1; column <= 2 + version % 4; ++column) {
        layout.columns.push_back(
            {.source = QString("HARDWARE.POLE%1").arg(column), .caption = mark, .tag = mark, .width = version % 500});
    }
    return layout;
}

QString gridText(const std::optional<library::SavedLayout>& layout) {
    if (!layout) {
        return "-";
    }
    QStringList parts{layout->sortTag};
    for (const library::GridColumn& column : layout->columns) {
        parts << QString("%1|%2|%3|%4").arg(column.source, column.caption, column.tag).arg(column.width);
    }
    return parts.join(';');
}

report::Layout reportLayout(const QString& mark) {
    report::Layout layout = report::Layout::withBands({report::Object::band(report::BandKind::Detail, 2083.333)});
    for (int label = 0; label < 1 + mark.section('x', 1).toInt() % 5; ++label) {
        report::Object object = report::Object::label(mark, 100.0 + 1000 * label, 0, 900);
        object.extras.comment = mark;
        layout.add(report::BandKind::Detail, object);
    }
    return layout;
}

QString layoutText(const report::Layout& layout) {
    QStringList texts;
    for (const report::Object& object : layout.objects) {
        if (object.type == report::ObjectType::Label) {
            texts << object.expr + '/' + object.extras.comment;
        }
    }
    return texts.join(';');
}

void writeExport(host::Context& context, const QString& version, const QString& path) {
    const QString kind = version.section(':', 0, 0);
    const QString mark = version.section(':', 1);
    table::DataSession session;
    table::Cursor& rows = session.createCursor("VYSTUP", {{"NAZEV", table::FieldType::Character, 20}});
    for (int row = 0; row < 1 + mark.section('x', 1).toInt() % 7; ++row) {
        rows.append({{"NAZEV", QString("%1 %2").arg(mark).arg(row)}});
    }
    if (kind.startsWith("TABLE")) {
        convert::write(rows, static_cast<convert::Format>(kind.mid(5).toInt()), path);
        return;
    }
    const library::Printout printout{"", report::quickReport(report::quickColumns(rows.schema()), {}), {rows}};
    library::exportAndOpen(context, printout, path, kind, [](const QString&) { return true; });
}

} // namespace versions

} // namespace pairs
