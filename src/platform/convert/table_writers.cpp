/*
 * Writes a table in the platform's own format or one of two older DBF versions. The source's
 * schema is first mapped to field types that the target version has, and columns that thereby turn
 * from date and time into date are remembered. Each row is then copied, those columns are reduced
 * to whole days, and the row goes to the `TableWriter`, which also does the commit.
 */
#include "platform/convert/columns.h"
#include "platform/convert/writer.h"
#include "platform/table/cursor.h"
#include "platform/table/table_writer.h"

#include <cmath>

namespace convert {
namespace {

using table::FieldType;
using table::FileFormat;

constexpr int widestNumber = 20;
constexpr int longestVersion3Record = 4000;

FileFormat fileFormatOf(Format format) {
    switch (format) {
    case Format::Dbf2: return FileFormat::Version2;
    case Format::Dbase3: return FileFormat::Version3;
    default: return FileFormat::Current;
    }
}

/// The field itself, or its nearest relative among the types that the format has.
table::Field fieldIn(FileFormat format, const table::Field& field) {
    if (format == FileFormat::Current) {
        return field;
    }
    const text::Shape shape = field.shape();
    // A Float field stays as it is in version 2 but becomes Numeric in version 3; every other
    // number becomes Numeric in both. A width of 22 is cut to 20, while the decimals are kept.
    if (shape.type == text::Type::Number && (field.type != FieldType::Float || format == FileFormat::Version3)) {
        return {field.name, FieldType::Numeric, std::min(shape.width, widestNumber), shape.decimals};
    }
    if (shape.type == text::Type::DateTime) {
        return {field.name, FieldType::Date};
    }
    if (shape.memo && format == FileFormat::Version3) {
        return {field.name, FieldType::Character, memoWidth};
    }
    return field;
}

class DbfWriter : public Writer {
public:
    explicit DbfWriter(const Job& job) : table_(job.path, definitionFor(job)) {}

    void row(std::span<const text::Datum> values) override {
        // The caller's values are read-only, so they are changed in a copy whose memory serves the
        // next row again.
        values_.assign(values.begin(), values.end());
        for (const std::size_t column : losingTheirTime_) {
            // From milliseconds to whole days: two and a half days' worth becomes 2, as a date
            // field expects.
            values_[column].number = std::floor(values_[column].number / text::millisecondsPerDay);
        }
        table_.append(values_);
    }

    void commit() override { table_.commit(); }

private:
    table::TableDefinition definitionFor(const Job& job) {
        const FileFormat format = fileFormatOf(job.format);
        std::vector<table::Field> fields;
        for (const table::Field& field : job.source.schema()) {
            fields.push_back(fieldIn(format, field));
            // Fields map one to one, so the position in the new list is also the column's index in
            // each row.
            if (field.type == FieldType::DateTime && fields.back().type == FieldType::Date) {
                losingTheirTime_.push_back(fields.size() - 1);
            }
        }
        const table::Schema schema(std::move(fields));
        // Measured after the mapping, when a memo already counts as a character field of
        // `memoWidth`, and before `table_` is constructed.
        if (format == FileFormat::Version3) {
            refuseBeyond(longestVersion3Record, schema.recordSize(), "znaků v záznamu", job.path);
        }
        return {.schema = schema, .format = format, .codePage = job.codePage};
    }

    // Must be declared before `table_`: `definitionFor` fills it while `table_` is being
    // initialized, so it has to exist by then.
    std::vector<std::size_t> losingTheirTime_;
    std::vector<text::Datum> values_;
    table::TableWriter table_;
};

} // namespace

std::unique_ptr<Writer> tableWriter(const Job& job) {
    return std::make_unique<DbfWriter>(job);
}

} // namespace convert
