/*
 * Builds a table's definition in steps: the entry of the static table list gives the name and the
 * written tags, the field formats give the schema, and the variant may add the plant field. Tags
 * are derived last, because link tags and the plant suffix depend on which fields the schema has.
 * The name lists and the container are drawn from the same entries, so the order of that list
 * carries through.
 */
#include "app/sample/schema.h"

#include "app/sample/schema/fields.h"
#include "app/sample/schema/table_list.h"
#include "app/sample/variant.h"
#include "captions/crea_capt.h"
#include "platform/base/error.h"
#include "platform/files/path.h"
#include "platform/table/container.h"
#include "platform/table/table_files.h"
#include "platform/text/strings.h"
#include "sestavy/joins/join_rules.h"

#include <algorithm>

namespace sample {
namespace {

constexpr auto plantKey = "ZAVOD";

/// The links to code lists and networks. They get a tag in whichever table they stand.
constexpr std::array linkFields{"DODAVATEL", "OSOBA", "RESITEL", "ORG_CS", "MISTO_CS", "CISVOLNY", "SITE", "TYP_SERV1"};

/// The fields whose values mean something only within one plant.
constexpr std::array plantBoundFields{"CISLO",    "OSOBA", "RESITEL", "ORG_CS", "MISTO_CS",
                                      "CISVOLNY", "SITE",  "PRIRAD",  "VAZBA",  "SOFTWARE"};

// The reference outlives the local span, which only views a constant array.
const TableEntry& entryOf(const QString& table) {
    const auto entries = tableEntries();
    const auto found = std::ranges::find_if(
        entries, [&](const TableEntry& entry) { return text::sameName(table, QString(entry.name)); });
    if (found == entries.end()) {
        throw platform::Error(platform::UnknownName, table);
    }
    return *found;
}

// `UZIV+NAZEV+STR(PORADI,3)` gives `UZIV`; a key without a plus comes back whole.
QString firstFieldOf(const table::Tag& tag) {
    return tag.key.section('+', 0, 0);
}

// `CIS_NAZEV=CISLO+NAZEV` becomes the name `CIS_NAZEV` with the key `CISLO+NAZEV`, while
// `NAZEV+VERZE` is named `NAZEV`. A blank ends a tag, so no key may contain one.
std::vector<table::Tag> listedTags(const TableEntry& entry) {
    std::vector<table::Tag> tags;
    for (const auto& written : QString(entry.tags).split(' ')) {
        table::Tag tag{.key = written.section('=', -1)};
        tag.name = written.contains('=') ? written.section('=', 0, 0) : firstFieldOf(tag);
        tags.push_back(tag);
    }
    tags.front().unique = entry.keyed;
    tags.front().filter = entry.firstFilter;
    return tags;
}

std::vector<table::Tag> tagsOf(const TableEntry& entry, const table::Schema& schema) {
    auto tags = listedTags(entry);
    for (const QString field : linkFields) {
        // A listed tag of the same name wins, as `OSOBA` does in CIS_OSOB; otherwise the table
        // would have two tags of one name.
        if (schema.find(field) && std::ranges::count(tags, field, &table::Tag::name) == 0) {
            tags.push_back({field, field});
        }
    }
    // Runs after the link tags are added, so that they are extended too. Only the key changes:
    // `CISLO+VAZBANAZEV` becomes `CISLO+ZAVOD+VAZBANAZEV` under its old name.
    if (schema.find(QString(plantKey))) {
        for (auto& tag : tags) {
            if (const auto field = firstFieldOf(tag); std::ranges::count(plantBoundFields, field.toStdString()) > 0) {
                tag.key.insert(field.size(), QString("+") + plantKey);
            }
        }
    }
    return tags;
}

} // namespace

QStringList tableNames(host::Variant variant) {
    QStringList names;
    for (const auto& entry : tableEntries()) {
        names << entry.name;
    }
    if (variant == host::Variant::Torvelin) {
        // Its programs expect the code lists one place earlier.
        names.move(names.indexOf("SIT_HESL"), names.size() - 1);
    }
    return names;
}

QStringList memoFileNames(host::Variant variant) {
    QStringList names;
    for (const auto& table : tableNames(variant)) {
        if (table::Schema(fieldsOf(table)).hasMemos()) {
            names << table + ".FPT";
        }
    }
    return names;
}

QString containerFileName(host::Variant variant) {
    return nameOf(variant) + ".DBC";
}

table::TableDefinition definitionOf(const QString& table, host::Variant variant) {
    const auto& entry = entryOf(table);
    // The listed spelling is used from here on, because the format lookup compares names exactly.
    auto fields = fieldsOf(entry.name);
    if (variant == host::Variant::Torvelin && sestavy::isPlantKeyed(entry.name)) {
        fields.push_back({plantKey, table::FieldType::Character, 2});
    }
    table::TableDefinition definition{.schema = std::move(fields), .container = containerFileName(variant)};
    definition.tags = tagsOf(entry, definition.schema);
    return definition;
}

// The listed tags suffice in both variants: link tags are appended behind them, and the plant
// field is inserted after the first field.
QString keyFieldOf(const QString& table) {
    return firstFieldOf(listedTags(entryOf(table)).front());
}

// An unknown table name throws before `save` is reached.
void createContainer(const QString& folder, host::Variant variant, const QStringList& tables) {
    auto container = table::Container::create(files::join(folder, containerFileName(variant)));
    for (const auto& name : tables) {
        const auto& entry = entryOf(name);
        container.addTable(entry.name, entry.keyed);
        captions::run(QString("CAPT_") + entry.name, container);
    }
    container.save();
}

} // namespace sample
