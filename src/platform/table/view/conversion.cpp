/*
 * Pairs the fields of two schemas by name once, then carries each row over pair by pair. A pair of
 * equal layout is copied as bytes; the rest are read into a datum and, where the value type
 * differs, turned into a value of the target's type. The buffers are members used again for every
 * row, so one conversion handles one row at a time.
 */
#include "platform/table/view/conversion.h"

#include "platform/table/format/field_codec.h"
#include "platform/text/code_page.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace table {
namespace {

using text::Type;
using text::Value;

Value fromText(const QString& written, Type type) {
    switch (type) {
    case Type::Number: return text::leadingNumber(text::encode(written));
    case Type::Logical: return QStringList{"T", ".T.", "Y", "A", "1"}.contains(written.trimmed(), Qt::CaseInsensitive);
    default: return text::parseDateTime(written).value_or(QDateTime());
    }
}

Value converted(const Value& value, const Field& field) {
    const Type type = field.shape().type;
    if (accepts(field, value.type())) {
        return value;
    }
    if (type == Type::Text) {
        return value.toString();
    }
    if (value.type() == Type::Text) {
        return fromText(value.text(), type);
    }
    if (value.type() == Type::Number && type == Type::Logical) {
        return !value.isEmpty();
    }
    // What has no counterpart becomes empty, such as a date going into a number.
    return value.type() == Type::Logical && type == Type::Number ? Value(value.logical() ? 1 : 0) : Value::empty(type);
}

} // namespace

RowConversion::RowConversion(const Schema& from, const Schema& to) {
    for (const Field& field : to) {
        // A target field without a namesake gets no pair, so it keeps what the blank row holds.
        if (const auto index = from.find(field.name)) {
            pairs_.push_back({from[*index], field});
        }
    }
}

void RowConversion::convert(const RecordView& source, Row& target) {
    for (const auto& [from, to] : pairs_) {
        if (from.type == to.type && from.width == to.width && from.decimals == to.decimals &&
            to.type != FieldType::Memo) {
            target.copy(to, source.bytes + from.offset);
            continue;
        }
        text::Datum datum = source.read(from, memo_);
        if (from.shape().type != to.shape().type) {
            datum = datumFor(to, converted(Value::fromDatum(datum, from.shape()), to), encoded_);
        } else if (from.type == FieldType::Character) {
            // The padding goes first: 'abc' from a field of ten characters reaches the target as
            // three bytes.
            datum.text = text::rtrimBytes(datum.text);
        }
        target.set(to, datum);
    }
}

} // namespace table
