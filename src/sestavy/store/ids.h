#pragma once

#include <QString>

namespace sestavy {

/// Names a filter or a report: a data-dictionary id and a counter of seven digits, as in HW0000123.
class QueryId {
public:
    static constexpr int length = 9;
    static constexpr int lastCounter = 9'999'999; ///< Once it has been issued, the store is full.

    QueryId() = default;
    explicit QueryId(const QString& text) : text_(text.trimmed()) {}
    QueryId(const QString& cDataDic_id, int counter) : text_(cDataDic_id + digits(counter, 7)) {}

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] bool isEmpty() const { return text_.isEmpty(); }
    [[nodiscard]] QString dataDicId() const { return text_.left(2); }

    /// What the keys of the query's rows begin with. It is padded, so a short id never finds the rows of others.
    [[nodiscard]] QString keyPrefix() const { return text_.leftJustified(length); }
    /// The key of a row of `VX_COND`. Rows count from 1.
    [[nodiscard]] QString conditionKey(int row) const { return keyPrefix() + digits(row, 2); }
    /// The key of a row of `VX_F_SET` or `VX_S_SET`.
    [[nodiscard]] QString setKey(int row) const { return keyPrefix() + digits(row, 3); }

    /// The base name of the report's column layout: HW0001234 gives HW001234.
    [[nodiscard]] QString cLayoutNameCol() const { return dataDicId() + text_.right(6); }
    /// Of its form layout: HWF01234.
    [[nodiscard]] QString cLayoutNameForm() const { return dataDicId() + 'F' + text_.right(5); }
    /// Of its Detail/Summary layout: HWD01234.
    [[nodiscard]] QString cLayoutNameDS() const { return dataDicId() + 'D' + text_.right(5); }
    /// Whether a layout of this query and one of `other` have one name, whatever its letter case: names keep only the
    /// end of an id, so HW0100043 and HW0000043 share their form and Detail/Summary layouts.
    [[nodiscard]] bool sharesLayoutNamesWith(const QueryId& other) const {
        const auto same = [&](QString (QueryId::*name)() const) {
            return (this->*name)().compare((other.*name)(), Qt::CaseInsensitive) == 0;
        };
        return same(&QueryId::cLayoutNameCol) || same(&QueryId::cLayoutNameForm) || same(&QueryId::cLayoutNameDS);
    }

    bool operator==(const QueryId&) const = default;

    /// A number padded with zeros, as the store's keys hold it.
    [[nodiscard]] static QString digits(int number, int width) {
        return QString::number(number).rightJustified(width, '0');
    }

private:
    QString text_;
};

/// The `FIELD_ID` of the dictionary row with this number.
[[nodiscard]] inline QString fieldIdOf(int number) {
    return QueryId::digits(number, 9);
}

/// The `FIELD_FILE` of a dictionary row with this number within its id, as in HW012.
[[nodiscard]] inline QString fieldFileOf(const QString& cDataDic_id, int number) {
    return cDataDic_id + QueryId::digits(number, 3);
}

/// A field of the register, in capitals.
struct FieldName {
    QString table;
    QString field;

    /// Splits "HARDWARE.CISLO" at its first point.
    [[nodiscard]] static FieldName of(const QString& text) {
        const QString name = text.trimmed().toUpper();
        return {name.section('.', 0, 0), name.section('.', 1)};
    }
    [[nodiscard]] QString text() const { return table + '.' + field; }
    /// As `FIELD_DESC` has it: "HARDWARE - CISLO".
    [[nodiscard]] QString description() const { return table + " - " + field; }

    bool operator==(const FieldName&) const = default;
};

} // namespace sestavy
