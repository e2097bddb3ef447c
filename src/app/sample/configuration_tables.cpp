#include "app/sample/configuration_tables.h"

#include "app/sample/variant.h"
#include "platform/base/error.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "platform/table/table_files.h"
#include "platform/text/strings.h"
#include "sestavy/store/tables.h"

namespace sample {
namespace {

using table::FieldType;
using Row = std::vector<text::Value>;

constexpr int userNameWidth = 15;

void writeTable(const QString& folder, const QString& name, table::TableDefinition definition,
                const std::vector<Row>& rows = {}) {
    table::TableWriter writer(table::tablePath(files::join(folder, name)), std::move(definition));
    for (const auto& row : rows) {
        writer.append(row);
    }
    writer.commit();
}

} // namespace

table::TableDefinition windowSettingsDefinition() {
    std::vector<table::Field> fields{
        {"UZIV", FieldType::Character, userNameWidth},
        {"NAME", FieldType::Character, 20},
        {"ORDER", FieldType::Numeric, 2},
    };
    for (int page = 1; page <= 10; ++page) {
        fields.push_back({QString("KARTA_%1").arg(page), FieldType::Logical});
    }
    fields.push_back({"VETA", FieldType::Logical});
    fields.push_back({"TRIDENI", FieldType::Logical});
    for (const auto* name : {"HEIGHT", "WIDTH", "TOP", "LEFT"}) {
        fields.push_back({name, FieldType::Numeric, 6});
    }
    fields.push_back({"FILTER", FieldType::Character, 30});
    return {.schema = std::move(fields), .tags = {{"NAME", "UZIV+NAME"}}};
}

table::TableDefinition rightsDefinition() {
    return {
        .schema{
            {"JMENO", FieldType::Character, userNameWidth},
            {"ZMENY", FieldType::Logical},
            {"SESTAVY", FieldType::Logical},
            {"SPRAVCE", FieldType::Logical},
        },
        .tags = {{"JMENO", R"(UPPER(JMENO)+" ")", text::Collation::Machine}},
    };
}

QString SIF2(const QString& user) {
    return text::padRight(user.toUpper(), userNameWidth);
}

std::optional<host::Variant> variantInKeyTable(const QString& folder) {
    try {
        table::DataSession session;
        return variantNamed(session.open(files::join(folder, keyTable), {.readOnly = true}).text("UNIV"));
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

void createConfigurationTables(const QString& folder, host::Variant variant) {
    writeTable(folder, "FORMULAR", windowSettingsDefinition());
    writeTable(folder, "PRISTUPY", rightsDefinition(),
               {{administrator, true, true, true}, {readOnlyUser, false, true, false}});
    writeTable(folder, keyTable, {.schema{{"UNIV", FieldType::Character, 10}, {"VERZE", FieldType::Character, 5}}},
               {{nameOf(variant), sestavy::storeVersion}});
}

} // namespace sample
