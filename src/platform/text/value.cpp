/*
 * Holds a value of any type in two members: text_ for a text and number_ for everything else, with
 * a logical as 0 or 1 and a date or a moment as its number. fromDatum and toDatum carry it from
 * and to the form that scans use. The typed getters refuse a value of the wrong type by throwing,
 * while shape(), isEmpty() and toString() serve all types.
 */
#include "platform/text/value.h"

#include "platform/base/error.h"
#include "platform/text/calendar.h"
#include "platform/text/code_page.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace text {
namespace {

void require(Type type, const Value& value) {
    if (value.type() != type) {
        throw platform::Error(platform::TypeMismatch, value.toString());
    }
}

} // namespace

Value::Value(QString text) : text_(std::move(text)) {}

// Without this overload a string literal would turn into a logical, because the language prefers
// pointer to bool over the conversion to QString.
Value::Value(const char* utf8) : text_(QString::fromUtf8(utf8)) {}

Value::Value(double number, int decimals)
    : type_(Type::Number), decimals_(std::clamp(decimals, 0, maxDecimals)), number_(number) {}

Value::Value(int number) : Value(static_cast<double>(number), 0) {}

Value::Value(qint64 number) : Value(static_cast<double>(number), 0) {}

Value::Value(bool logical) : type_(Type::Logical), number_(logical ? 1 : 0) {}

Value::Value(QDate date) : type_(Type::Date), number_(dayOf(date)) {}

Value::Value(const QDateTime& dateTime) : type_(Type::DateTime), number_(momentOf(dateTime.date(), dateTime.time())) {}

Value Value::empty(Type type) {
    Value value;
    value.type_ = type;
    return value;
}

Value Value::fromDatum(const Datum& datum, const Shape& shape) {
    switch (shape.type) {
    case Type::Text: return decode(datum.text);
    case Type::Number: return {datum.number, shape.decimals};
    case Type::Logical: return datum.number != 0;
    case Type::Date: return dateOfDay(datum.number);
    case Type::DateTime: break;
    }
    // Set from date and time directly, without a QDateTime, since the local time may be one that
    // summer time skips.
    Value value = empty(Type::DateTime);
    value.number_ = momentOf(dateOfMoment(datum.number), timeOfMoment(datum.number));
    return value;
}

Datum Value::toDatum(std::string& storage) const {
    if (type_ != Type::Text) {
        return {.number = number_};
    }
    storage = encode(text_);
    return {.text = storage};
}

Shape Value::shape() const {
    switch (type_) {
    case Type::Text: return {type_, static_cast<int>(text_.size())};
    case Type::Number: return {type_, static_cast<int>(toString().size()), decimals_};
    case Type::Logical: return {type_, 1};
    case Type::Date: return {type_, dateWidth};
    case Type::DateTime: break;
    }
    return {type_, dateTimeWidth};
}

bool Value::isEmpty() const {
    // A text leaves number_ at 0 and the other types leave text_ empty, so one condition serves
    // them all.
    return number_ == 0 &&
           std::ranges::all_of(text_, [](QChar character) { return QStringView(u" \t\r\n").contains(character); });
}

const QString& Value::text() const {
    require(Type::Text, *this);
    return text_;
}

double Value::number() const {
    require(Type::Number, *this);
    return number_;
}

int Value::integer() const {
    using Limits = std::numeric_limits<int>;
    const double whole = rounded(number(), 0);
    // Casting a double outside the range of int is undefined, hence the clamp: 1e10 gives
    // 2147483647. NaN would pass through the clamp, so it becomes 0 first.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

bool Value::logical() const {
    require(Type::Logical, *this);
    return number_ != 0;
}

QDate Value::date() const {
    if (type_ == Type::DateTime) {
        return dateOfMoment(number_);
    }
    require(Type::Date, *this);
    return dateOfDay(number_);
}

QDateTime Value::dateTime() const {
    // date() also checks the type, and throws for anything but a date or a date and time.
    const QDate day = date();
    if (!day.isValid()) {
        return {};
    }
    const QTime time = type_ == Type::DateTime ? timeOfMoment(number_) : QTime(0, 0);
    // The hour that summer time skips has no local time, yet a stored value must not turn into the empty one.
    const QDateTime local(day, time);
    // A skipped hour may show up as an invalid result or as a shifted time, so both are tested;
    // UTC has no such gap and keeps the time as stored.
    return local.isValid() && local.time() == time ? local : QDateTime(day, time, Qt::UTC);
}

QString Value::toString() const {
    switch (type_) {
    case Type::Text: return rtrim(text_);
    case Type::Number: return plainNumber(number_, decimals_);
    case Type::Logical: return number_ != 0 ? ".T." : ".F.";
    case Type::Date: return number_ == 0 ? QString() : formatDate(date());
    case Type::DateTime: break;
    }
    return number_ == 0 ? QString() : QString::fromLatin1(writeMoment(number_).data(), dateTimeWidth);
}

bool operator==(const Value& a, const Value& b) {
    // Trailing blanks count here, although toString drops them.
    return a.type_ == b.type_ && a.number_ == b.number_ && a.text_ == b.text_;
}

} // namespace text
