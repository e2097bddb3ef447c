#pragma once

#include "platform/text/value.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace table {

/// The values are the letters that stand in a table's header.
enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Integer = 'I',
    Double = 'B',
    Currency = 'Y',
    Logical = 'L',
    Date = 'D',
    DateTime = 'T',
    Memo = 'M',
};

/// The bytes that a type always takes; 0 for the types whose width is chosen.
[[nodiscard]] int fixedWidth(FieldType type);
/// The most decimals that a number field may have.
inline constexpr int mostDecimals = 18;

struct Field {
    QString name; ///< At most ten characters; a schema keeps it in capitals.
    FieldType type = FieldType::Character;
    int width = 0; ///< Bytes in a record. Needed for `Character`, `Numeric` and `Float`; the schema sets the others.
    int decimals = 0;
    int offset = 0; ///< Where it starts in a record; set by the schema.

    [[nodiscard]] text::Shape shape() const;
    /// A field that holds every value of this shape.
    [[nodiscard]] static Field forShape(const QString& name, const text::Shape& shape);
    /// False for a text that would be cut, a number that would overflow and a value of another type.
    [[nodiscard]] bool fits(const text::Value& value) const;

    bool operator==(const Field&) const = default;
};

/// Letters, digits and underscores, at most ten, not beginning with a digit.
[[nodiscard]] bool isValidName(const QString& name);
/// Whether the width and the decimals of a field are within the bounds of its type. The types of a fixed width have
/// none of their own.
[[nodiscard]] bool hasValidSize(const Field& field);

/// The fields of a table, in order.
class Schema {
public:
    Schema() = default;
    /// Throws `BadField` or `DuplicateField`.
    Schema(std::vector<Field> fields);
    Schema(std::initializer_list<Field> fields) : Schema(std::vector<Field>(fields)) {}

    /// The layout of an existing file, taken as it is: its record may hold room that no field of ours names, such as
    /// the flags of the fields that may be null.
    [[nodiscard]] static Schema stored(std::vector<Field> fields, int recordSize);

    [[nodiscard]] const std::vector<Field>& fields() const { return fields_; }
    [[nodiscard]] int size() const { return static_cast<int>(fields_.size()); }
    [[nodiscard]] const Field& operator[](int index) const { return fields_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] auto begin() const { return fields_.begin(); }
    [[nodiscard]] auto end() const { return fields_.end(); }

    /// The position of a field, from 0, whatever the letter case of its name.
    [[nodiscard]] std::optional<int> find(QStringView name) const;
    /// The same, but throws `UnknownName`.
    [[nodiscard]] int indexOf(QStringView name) const;

    /// With the deletion mark, which is the first byte.
    [[nodiscard]] int recordSize() const { return recordSize_; }
    [[nodiscard]] bool hasMemos() const;

    bool operator==(const Schema&) const = default;

private:
    std::vector<Field> fields_;
    int recordSize_ = 1;
};

} // namespace table
