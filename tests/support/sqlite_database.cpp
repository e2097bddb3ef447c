/*
 * Turns table rows and the output of the sqlite3 program into the same text form, so that both can
 * be compared as plain strings. `copy` builds one script from a cursor and sends it through
 * `rows`, which starts a new process at each call, so copied tables pass from call to call only
 * through the file copy.db.
 */
#include "support/sqlite_database.h"

#include "support/processes.h"

#include <QRegularExpression>

namespace support {
namespace {

QString cellOf(const text::Value& value) {
    switch (value.type()) {
    case text::Type::Text: return value.toString();
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 300 gives "300".
    case text::Type::Number: return QString::number(value.number(), 'g', 15);
    case text::Type::Logical: return value.logical() ? "1" : "0";
    case text::Type::Date: return value.date().toString(Qt::ISODate);
    case text::Type::DateTime: return value.dateTime().toString("yyyy-MM-dd HH:mm:ss");
    }
    return {};
}

std::vector<QStringList> cellsOf(const table::Cursor& cursor) {
    std::vector<QStringList> rows;
    std::string memo;
    cursor.scan([&](table::RowId, const table::RecordView& record) {
        QStringList& cells = rows.emplace_back();
        for (const table::Field& field : cursor.schema()) {
            cells << cellOf(text::Value::fromDatum(record.read(field, memo), field.shape()));
        }
    });
    return rows;
}

/// sqlite3 prints a whole real number as "12.0".
QString rowOf(QStringList cells) {
    // The anchors limit this to whole cells: "12.0" becomes "12", while "12.05" stays. A text cell
    // "12.0" is shortened too, but equally on both sides of a comparison.
    static const QRegularExpression wholeReal(R"(^(-?\d+)\.0$)");
    return cells.replaceInStrings(wholeReal, "\\1").join('|');
}

QString declarationOf(const table::Field& field) {
    const text::Type type = field.shape().type;
    const bool numeric = type == text::Type::Number || type == text::Type::Logical;
    // `copy` writes every value as a quoted text, and the NUMERIC affinity turns '20.6' back into
    // a number.
    return '"' + field.name + (numeric ? "\" NUMERIC" : "\" TEXT COLLATE NOCASE");
}

} // namespace

void SqliteDatabase::copy(const table::Cursor& cursor) {
    QStringList columns;
    for (const table::Field& field : cursor.schema()) {
        columns << declarationOf(field);
    }
    QString script =
        QString("PRAGMA synchronous = OFF; BEGIN; CREATE TABLE \"%1\" (%2);\n").arg(cursor.alias(), columns.join(", "));
    for (QStringList& cells : cellsOf(cursor)) {
        // Doubling the quotes keeps a text such as O'Neil from ending its literal early.
        const QString values = cells.replaceInStrings("'", "''").join("', '");
        script += QString("INSERT INTO \"%1\" VALUES ('%2');\n").arg(cursor.alias(), values);
    }
    static_cast<void>(rows(script + "COMMIT;"));
}

QStringList SqliteDatabase::rows(const QString& statements) const {
    constexpr QChar endOfCell = u'\x1F';
    constexpr QChar endOfRow = u'\x1E';
    const QByteArray output =
        outputOf("sqlite3", {"-bail", "-ascii", folder_.path("copy.db")}, statements.toUtf8() + ";\n");
    QStringList rows = QString::fromUtf8(output).split(endOfRow);
    // Each row ends with the separator, so the split leaves an empty last piece; output without
    // rows is that piece alone and gives an empty list.
    rows.removeLast();
    for (QString& row : rows) {
        row = rowOf(row.split(endOfCell));
    }
    return rows;
}

QStringList comparableRows(const table::Cursor& cursor) {
    QStringList rows;
    for (const QStringList& cells : cellsOf(cursor)) {
        rows << rowOf(cells);
    }
    return rows;
}

} // namespace support
