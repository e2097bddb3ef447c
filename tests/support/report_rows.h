#pragma once

#include "platform/table/data_session.h"

namespace support {

/// Rows for reports to run over, in the cursor `ROWS`: three levels of groups (A, B, C) of uneven sizes, a name that no
/// other row has, a price, and an empty memo.
class ReportRows {
public:
    explicit ReportRows(int count) {
        for (int n = 0; n < count; ++n) {
            rows.append({{"A", QString("a%1").arg(n / 60)},
                         {"B", QString("b%1").arg(n % 60 / 25)},
                         {"C", QString("c%1").arg(n % 60 / 7)},
                         {"NAZEV", nameOf(n)},
                         {"CENA", priceOf(n)}});
        }
        rows.first();
    }

    [[nodiscard]] static QString nameOf(int n) { return QString("Žluťoučký<%1>&{kůň}\\").arg(n); }
    [[nodiscard]] static double priceOf(int n) { return (n * 7919 % 100'003) / 100.0; }

    table::DataSession session;
    table::Cursor& rows = session.createCursor("ROWS", {{"A", table::FieldType::Character, 4},
                                                        {"B", table::FieldType::Character, 4},
                                                        {"C", table::FieldType::Character, 4},
                                                        {"NAZEV", table::FieldType::Character, 26},
                                                        {"CENA", table::FieldType::Numeric, 10, 2},
                                                        {"POZN", table::FieldType::Memo}});
};

} // namespace support
