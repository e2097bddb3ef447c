#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

/// What an expression or a field yields. Memos are texts; integers and money are numbers.
enum class Type { Text, Number, Logical, Date, DateTime };

/// What is known of a value before it is computed.
struct Shape {
    Type type = Type::Text;
    int width = 0;     ///< The most characters of a text, or of a written number. 0 for a memo.
    int decimals = 0;  ///< Of a number.
    bool memo = false; ///< A text without a limit.
};

/// A value as scans pass it around inside the platform: it owns nothing and its type is known from elsewhere.
struct Datum {
    std::string_view text; ///< Code page 1250. Valid until its source is read again.
    /// A number; 0 or 1 for a logical; the Julian day of a date; that day times `millisecondsPerDay` plus the time
    /// for a date and time. An empty date or date and time is 0.
    double number = 0;
};

constexpr std::int64_t millisecondsPerDay = 86'400'000;

/// A value of any type. An invalid `QDate` or `QDateTime` is the empty date.
class Value {
public:
    Value() = default; ///< The empty text.
    Value(QString text);
    Value(const char* utf8);
    Value(double number, int decimals = 2);
    Value(int number);
    Value(qint64 number);
    Value(bool logical);
    Value(QDate date);
    Value(const QDateTime& dateTime);

    /// The empty value of a type: "", 0, false or the empty date.
    [[nodiscard]] static Value empty(Type type);
    [[nodiscard]] static Value fromDatum(const Datum& datum, const Shape& shape);
    /// A text is encoded into `storage`, to which the result then points.
    [[nodiscard]] Datum toDatum(std::string& storage) const;

    [[nodiscard]] Type type() const { return type_; }
    /// The decimals with which a number is written when no picture says otherwise.
    [[nodiscard]] int decimals() const { return decimals_; }
    [[nodiscard]] Shape shape() const;
    /// True for a text of nothing but blanks, tabs and line ends, for 0, for false and for the empty date.
    [[nodiscard]] bool isEmpty() const;

    // Each of these throws `TypeMismatch` for a value of another type; a date and a date and time stand for each other.
    [[nodiscard]] const QString& text() const;
    [[nodiscard]] double number() const;
    [[nodiscard]] int integer() const; ///< Rounded, and held within the range of `int`.
    [[nodiscard]] bool logical() const;
    [[nodiscard]] QDate date() const;
    [[nodiscard]] QDateTime dateTime() const;

    /// The plain written form: a text without trailing blanks, a number with a point and its decimals, ".T." or
    /// ".F.", "31.12.2026", "31.12.2026 23:59:00", and "" for an empty date.
    [[nodiscard]] QString toString() const;

    /// The same type and exactly the same text or number, whatever the decimals.
    friend bool operator==(const Value& a, const Value& b);

private:
    Type type_ = Type::Text;
    int decimals_ = 0;
    double number_ = 0; ///< As in `Datum`.
    QString text_;
};

} // namespace text
