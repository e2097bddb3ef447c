/*
 * Lays out the fields of a record and ties field types to the shapes of values. The constructor
 * normalizes, checks and places fields one at a time, while stored takes a finished layout
 * unchecked. Lookups go through find, which gives a position for operator[].
 */
#include "platform/table/schema.h"

#include "platform/base/error.h"
#include "platform/table/format/field_codec.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace table {
namespace {

constexpr int longestName = 10;
constexpr int longestText = 254;
constexpr int longestNumber = 20;

} // namespace

// Letters and digits of any script pass, not just those of ASCII. The test for an empty name must
// precede front().
bool isValidName(const QString& name) {
    return !name.isEmpty() && name.size() <= longestName && !name.front().isDigit() &&
           std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

bool hasValidSize(const Field& field) {
    switch (field.type) {
    case FieldType::Character: return field.width >= 1 && field.width <= longestText;
    case FieldType::Numeric:
    case FieldType::Float:
        // Decimals must stay below the width, so a field of width 1 can have none.
        return field.width >= 1 && field.width <= longestNumber && field.decimals >= 0 &&
               field.decimals < field.width && field.decimals <= mostDecimals;
    default: return true;
    }
}

int fixedWidth(FieldType type) {
    switch (type) {
    case FieldType::Logical: return 1;
    case FieldType::Integer:
    case FieldType::Memo: return 4;
    case FieldType::Double:
    case FieldType::Currency:
    case FieldType::Date:
    case FieldType::DateTime: return 8;
    default: return 0;
    }
}

// The width here counts characters of the written value, not bytes in the record: an Integer takes
// 4 bytes but needs 11 characters for -2147483648.
text::Shape Field::shape() const {
    using text::Type;
    switch (type) {
    case FieldType::Character: return {Type::Text, width};
    case FieldType::Memo: return {Type::Text, 0, 0, true};
    case FieldType::Numeric:
    case FieldType::Float: return {Type::Number, width, decimals};
    case FieldType::Integer: return {Type::Number, 11};
    case FieldType::Double: return {Type::Number, longestNumber, decimals};
    case FieldType::Currency: return {Type::Number, longestNumber, 4};
    case FieldType::Logical: return {Type::Logical, 3};
    case FieldType::Date: return {Type::Date, 10};
    case FieldType::DateTime: return {Type::DateTime, 19};
    }
    return {};
}

Field Field::forShape(const QString& name, const text::Shape& shape) {
    switch (shape.type) {
    case text::Type::Text:
        // An empty text has width 0, which no Character field may have, so it gets 1.
        return shape.memo || shape.width > longestText ? Field{name, FieldType::Memo}
                                                       : Field{name, FieldType::Character, std::max(shape.width, 1)};
    case text::Type::Number: {
        const int decimals = std::clamp(shape.decimals, 0, mostDecimals);
        // Decimals need two more places, for a digit and the point: width 3 with 2 decimals
        // becomes 4. At 18 decimals the lower bound is 20, just equal to longestNumber; more would
        // turn the bounds of clamp around.
        return {name, FieldType::Numeric, std::clamp(shape.width, decimals ? decimals + 2 : 1, longestNumber),
                decimals};
    }
    case text::Type::Logical: return {name, FieldType::Logical};
    case text::Type::Date: return {name, FieldType::Date};
    case text::Type::DateTime: return {name, FieldType::DateTime};
    }
    return {};
}

bool Field::fits(const text::Value& value) const {
    if (!accepts(*this, value.type())) {
        return false;
    }
    if (type == FieldType::Character) {
        // Trailing spaces do not count, so "ab   " fits a field of width 2.
        return text::rtrim(value.text()).size() <= width;
    }
    return value.type() != text::Type::Number || holdsNumber(*this, value.number());
}

Schema::Schema(std::vector<Field> fields) {
    for (Field& field : fields) {
        field.name = field.name.toUpper();
        // A memo field that comes with this width keeps it; for other types of fixed width,
        // whatever the caller gave is replaced.
        const bool oldStyleMemo = field.type == FieldType::Memo && field.width == writtenMemoNumberWidth;
        if (fixedWidth(field.type) != 0 && !oldStyleMemo) {
            field.width = fixedWidth(field.type);
        }
        if (field.type == FieldType::Currency) {
            field.decimals = 4;
        }
        if (!isValidName(field.name) || !hasValidSize(field)) {
            throw platform::Error(platform::BadField, field.name);
        }
        // The field is not in fields_ yet, so only earlier ones can match.
        if (find(field.name)) {
            throw platform::Error(platform::DuplicateField, field.name);
        }
        // recordSize_ starts at 1 for the deletion mark. A Character field of width 10 and then an
        // Integer get offsets 1 and 11, and the record takes 15 bytes.
        field.offset = recordSize_;
        recordSize_ += field.width;
        fields_.push_back(std::move(field));
    }
}

// Offsets, widths and names stay as the caller set them, and recordSize may exceed the sum of the
// widths.
Schema Schema::stored(std::vector<Field> fields, int recordSize) {
    Schema schema;
    schema.fields_ = std::move(fields);
    schema.recordSize_ = recordSize;
    return schema;
}

std::optional<int> Schema::find(QStringView name) const {
    const auto found = std::ranges::find_if(fields_, [&](const Field& field) {
        return field.name.size() == name.size() && text::sameName(field.name, name);
    });
    return found == fields_.end() ? std::nullopt : std::optional(static_cast<int>(found - fields_.begin()));
}

int Schema::indexOf(QStringView name) const {
    if (const auto index = find(name)) {
        return *index;
    }
    throw platform::Error(platform::UnknownName, name.toString().toUpper());
}

// FileStorage opens a memo file only when this is true.
bool Schema::hasMemos() const {
    return std::ranges::any_of(fields_, [](const Field& field) { return field.type == FieldType::Memo; });
}

} // namespace table
