/*
 * Turns the items and keys of a query into bound columns, each with its expression and the field
 * that describes its results. Asterisks are expanded first and the selected items are bound next,
 * so a selected item and its column have the same index. Keys for order and grouping are resolved
 * to column indexes after that, and a key that matches no selected item gets an extra column at
 * the end. The schema is made from the selected items alone, so extra columns do not show in it.
 */
#include "platform/sql/columns.h"

#include "platform/base/error.h"
#include "platform/sql/column_names.h"

#include <algorithm>

namespace sql {
namespace {

using expr::Syntax;
using table::Field;
using table::FieldType;

constexpr int widestNumber = 20;
constexpr int countWidth = 10;
constexpr int digitsAddedBySum = 7;
constexpr int leastDecimalsOfAverage = 2;

/// Money and doubles have all the room that there is already.
Field widened(Field field, const text::Shape& shape, int digits, int decimals) {
    if (field.type == FieldType::Currency || field.type == FieldType::Double) {
        return field;
    }
    // The point takes a place only where decimals are new. The average of a number 5 wide without
    // decimals gets 5 + 1 + 2 = 8, while the sum of one 8 wide with 2 decimals gets 8 + 7 = 15.
    const int point = shape.decimals == 0 && decimals > 0 ? 1 : 0;
    const int width = shape.width + digits + point + decimals - shape.decimals;
    return {field.name, FieldType::Numeric, std::min(width, widestNumber), decimals};
}

Field outcomeOf(Aggregate aggregate, const Field& field, const text::Shape& shape) {
    switch (aggregate) {
    case Aggregate::Count: return {field.name, FieldType::Numeric, countWidth};
    case Aggregate::Sum: return widened(field, shape, digitsAddedBySum, shape.decimals);
    case Aggregate::Average: return widened(field, shape, 0, std::max(shape.decimals, leastDecimalsOfAverage));
    default: return field;
    }
}

Column bindColumn(const Item& item, const QString& name, Tables& tables) {
    // An item without a value, such as a count of rows, works on the constant 1.
    const Syntax syntax = item.value.value_or(Syntax{.literal = 1});
    expr::Expression value = tables.bind(syntax);
    if (adds(item.aggregate) && value.shape().type != text::Type::Number) {
        throw platform::Error(platform::TypeMismatch, expr::culpritOf(syntax));
    }
    const auto source = tables.fieldOf(syntax);
    // A plain field passes on its own type, while the field of any other expression is derived
    // from its shape. The name is set afterwards, since a plain field brings the one from its
    // table.
    Field field =
        outcomeOf(item.aggregate, source ? *source->field : Field::forShape(name, value.shape()), value.shape());
    field.name = name;
    return {item.aggregate, std::move(value), field, field.shape()};
}

std::vector<Item> withoutAsterisks(const std::vector<Item>& items, Tables& tables) {
    std::vector<Item> expanded;
    for (const Item& item : items) {
        if (item.value || item.aggregate != Aggregate::None) {
            expanded.push_back(item);
            continue;
        }
        for (std::size_t table = 0; table < tables.size(); ++table) {
            for (const Field& field : tables[table].schema()) {
                // The qualifier keeps fields of the same name in two tables apart.
                const Syntax name{.kind = Syntax::Kind::Name, .qualifier = tables[table].name(), .name = field.name};
                expanded.push_back({.value = name});
            }
        }
    }
    return expanded;
}

class ColumnBinder {
public:
    ColumnBinder(const std::vector<Item>& items, Tables& tables)
        : tables_(tables), items_(withoutAsterisks(items, tables)) {}

    Columns bind(const Statement& statement) {
        bindItems();
        // Order keys go first, because a group adds itself to the order only where its column is
        // missing. The order asked for thus leads, and the remaining groups follow it.
        for (const Key& key : statement.order) {
            columns_.order.push_back({columnOf(key.item), key.descending});
        }
        for (const Key& key : statement.groups) {
            addGroup(key);
        }
        const auto aggregates = [](const Column& column) { return column.aggregate != Aggregate::None; };
        // Looked at after the keys, since an aggregate in the order adds a column too.
        columns_.grouped = !columns_.groups.empty() || std::ranges::any_of(columns_.all, aggregates);
        columns_.distinct = statement.distinct;
        // The columns are moved out, so a binder serves one statement.
        return std::move(columns_);
    }

private:
    void bindItems() {
        std::vector<Field> fields;
        for (const QString& name : columnNames(items_)) {
            // The number of fields so far is the index of the item that the name belongs to.
            columns_.all.push_back(bindColumn(items_[fields.size()], name, tables_));
            fields.push_back(columns_.all.back().field);
        }
        columns_.schema = std::move(fields);
    }

    void addGroup(const Key& key) {
        const std::size_t column = columnOf(key.item);
        if (columns_.all[column].aggregate != Aggregate::None) {
            const QString& name = columns_.all[column].field.name;
            throw platform::Error(platform::BadArgument, name,
                                  QString("Podle souhrnného sloupce '%1' nelze seskupovat.").arg(name));
        }
        columns_.groups.push_back(column);
        if (std::ranges::count(columns_.order, column, &SortKey::column) == 0) {
            columns_.order.push_back({column, key.descending});
        }
    }

    /// Adds a column for a key that is not selected.
    std::size_t columnOf(const Item& key) {
        if (key.aggregate == Aggregate::None && key.value->kind == Syntax::Kind::Literal) {
            return numberedColumn(key.value->literal);
        }
        if (const auto selected = selectedColumn(key)) {
            return *selected;
        }
        columns_.all.push_back(bindColumn(key, columnNames({key}).front(), tables_));
        return columns_.all.size() - 1;
    }

    std::size_t numberedColumn(const text::Value& number) const {
        const int column = number.type() == text::Type::Number ? number.integer() : 0;
        // A literal that is not a number became 0 and is refused here, and so is 2.5, which no
        // whole number equals. The limit counts selected items, so a column added for a key cannot
        // be reached by number.
        if (column < 1 || column > std::ssize(items_) || column != number.number()) {
            throw platform::Error(platform::BadArgument, number.toString(),
                                  QString("Výsledek dotazu nemá sloupec číslo %1.").arg(number.toString()));
        }
        return static_cast<std::size_t>(column - 1);
    }

    /// A name given with AS goes before a field of that name.
    std::optional<std::size_t> selectedColumn(const Item& key) const {
        if (key.aggregate != Aggregate::None || key.value->kind != Syntax::Kind::Name) {
            return std::nullopt;
        }
        auto found =
            key.value->qualifier.isEmpty() ? std::ranges::find(items_, key.value->name, &Item::name) : items_.end();
        if (found == items_.end()) {
            const auto field = tables_.fieldOf(*key.value);
            found = std::ranges::find_if(items_, [&](const Item& item) {
                // A name that stands for no field must not match an item that is no field either,
                // although the two results would be equal. The value can be read, since an item
                // without an aggregate always has one once asterisks are expanded.
                return field && item.aggregate == Aggregate::None && tables_.fieldOf(*item.value) == field;
            });
        }
        return found == items_.end() ? std::nullopt : std::optional<std::size_t>(found - items_.begin());
    }

    Tables& tables_;
    std::vector<Item> items_;
    Columns columns_;
};

} // namespace

Columns bindColumns(const Statement& statement, Tables& tables) {
    return ColumnBinder(statement.items, tables).bind(statement);
}

} // namespace sql
