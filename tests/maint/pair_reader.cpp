/*
 * Turns what a root holds, and what one version of a save should have written there, into short
 * texts that can be compared as they stand. Both sides take an object named "kind:name" and choose
 * by its kind; the expected side builds its text with the same version functions that the stations
 * write with. So a text that mixes two saves, or holds half of one, equals no single version's
 * text. Exports are made again in the scratch folder, once per version, and then kept in memory.
 */
#include "pair_reader.h"

#include "pair_operations.h"

#include "app/sample/configuration_tables.h"
#include "app/sample/root.h"
#include "library/grid/saved_layouts.h"
#include "library/output/full_export.h"
#include "platform/files/disk.h"
#include "platform/files/memory_file.h"
#include "platform/report/layout_file.h"
#include "sestavy/store/tables.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace pairs {

using sestavy::QueryId;

// The store's folder is worked out from `root` itself, because the globals are filled only in the
// body, after the members are built.
Reader::Reader(const QString& root, const QString& scratch)
    : root_(root), store_(sestavy::storeFolder(root)), scratch_(scratch) {
    sample::describeRoot(root, host::Variant::Delmaro, context_.globals);
    context_.globals.cName = sample::administrator;
}

QString Reader::observed(const QString& object) {
    // Only the first colon divides, so a name may hold further colons. Kinds with one shared
    // object, such as "filter", ignore the name.
    const QString kind = object.section(':', 0, 0);
    const QString name = object.section(':', 1);
    if (kind == "filter") {
        const std::optional<sestavy::QueryRow> query = store_.query(QueryId(Names::sharedFilter));
        QStringList values;
        for (const sestavy::ConditionRow& row : store_.conditionRows(QueryId(Names::sharedFilter))) {
            values << row.value.trimmed();
        }
        return query ? query->title.trimmed() + '|' + values.join(',') : QString("-");
    }
    if (kind == "report") {
        return fieldsText(store_.setRows(QueryId(Names::sharedReport), sestavy::SetKind::Fields));
    }
    if (kind == "title") {
        const std::optional<sestavy::QueryRow> query = store_.query(QueryId(Names::renamedReport));
        return query ? query->title.trimmed() : QString("-");
    }
    if (kind == "grid") {
        return versions::gridText(library::SavedLayouts(context_, Names::gridName).load("HARDWARE"));
    }
    if (kind == "setting") {
        const files::Variables variables = files::loadVariables(context_.globals.cSouMem);
        const auto value = variables.find(name);
        return value == variables.end() ? QString("-") : QString::number(value->second.integer());
    }
    if (kind == "layout") {
        return layoutOf(name);
    }
    if (kind == "record") {
        table::DataSession session;
        table::Cursor& computers = session.open(context_.globals.inData("HARDWARE"));
        QStringList prices;
        // Reads on after a match, so a number that two rows bear gives two prices, "500,500",
        // which is no single save's text.
        for (bool more = computers.first(); more; more = computers.next()) {
            if (computers.text("CISLO").trimmed() == name) {
                prices << QString::number(computers.integer("CENA"));
            }
        }
        return prices.isEmpty() ? QString("-") : prices.join(',');
    }
    if (kind == "def") {
        const QueryId id(name);
        if (store_.query(id)) {
            return "present";
        }
        // Rows that outlive their definition get a text of their own, which equals neither
        // "present" nor "-".
        const bool orphans = !store_.conditionRows(id).empty() ||
                             !store_.setRows(id, sestavy::SetKind::Fields).empty() ||
                             !store_.setRows(id, sestavy::SetKind::Sort).empty();
        return orphans ? "rows without their definition" : "-";
    }
    if (kind == "export") {
        const QString path = library::outputPath(context_.globals, name);
        return QFileInfo::exists(path) ? exportText(name, files::readAll(path)) : QString("-");
    }
    return "unknown " + object;
}

QString Reader::expected(const QString& object, const QString& version) {
    const QString kind = object.section(':', 0, 0);
    if (version == "-") {
        return "-";
    }
    if (kind == "filter") {
        const int number = version.toInt();
        // Version 7 gives 1 + 7 % 5 = 3 conditions: "Filtr 7|7,7,7".
        return versions::filterTitle(version) + '|' + QStringList(1 + number % 5, version).join(',');
    }
    if (kind == "report") {
        // Version 8 names three fields (1 + 8 % 6) from index 8 / 6 = 1 on, wrapping at the
        // dictionary's end.
        return fieldsText(versions::reportFields(store_.dictionary("HW"), version.toInt()));
    }
    if (kind == "title") {
        return versions::renamedTitle(version);
    }
    if (kind == "grid") {
        return versions::gridText(versions::gridLayout(version.toInt()));
    }
    if (kind == "layout") {
        return versions::layoutText(versions::reportLayout(version));
    }
    if (kind == "export") {
        return exportOf(object.section(':', 1), version);
    }
    // For settings, records and definitions the version is itself the text read back: a number or
    // "present".
    return version;
}

QString Reader::fieldsText(const std::vector<sestavy::SetRow>& rows) {
    QStringList names;
    for (const sestavy::SetRow& row : rows) {
        names << row.fieldName.trimmed();
    }
    return names.join(',');
}

QString Reader::layoutOf(const QString& name) const {
    const QString path = root_ + '/' + name + ".FRX";
    if (!QFileInfo::exists(path)) {
        return "-";
    }
    // An unreadable layout becomes a text that matches no version, so the reading of other objects
    // can go on.
    try {
        return versions::layoutText(report::loadLayout(path));
    } catch (const platform::Error& error) {
        return QString("damaged: error %1").arg(error.number());
    }
}

QString Reader::exportText(const QString& name, QByteArray bytes) {
    // The moment of making, and the file's id that follows from it, are all that two exports of one report differ in.
    static const QRegularExpression moment("/CreationDate \\(D:[0-9]{14}Z\\)|/ID \\[<[0-9A-F]*> <[0-9A-F]*>\\]");
    if (name.endsWith(".DBF") && bytes.size() >= 28) {
        bytes.replace(24, 4, QByteArray(4, '\0'));
    }
    // Latin-1 keeps each byte as one character, so binary exports compare byte for byte.
    return QString::fromLatin1(bytes).replace(moment, "");
}

QString Reader::exportOf(const QString& name, const QString& version) {
    const auto known = exports_.find(version);
    if (known != exports_.end()) {
        return known->second;
    }
    const QString path = scratch_ + '/' + name;
    // Different versions share names such as SPOLECNY, so an earlier one's file goes first.
    QFile::remove(path);
    versions::writeExport(context_, version, path);
    return exports_[version] = exportText(name, files::readAll(path));
}

} // namespace pairs
