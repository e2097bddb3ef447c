/*
 * Supplies the conversion tests with a filled cursor, a temporary folder and a helper that writes
 * the cursor to a file there. The constructor appends the rows in order and leaves the cursor on
 * the last one, which some tests then replace or remove. Each test gets a fresh fixture, so such
 * changes do not carry over.
 */
#pragma once

#include "platform/convert/convert.h"
#include "platform/table/data_session.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace convert {

/// A result with every field type: a row of awkward values, a deleted row, a blank one, and one with an early date.
class Result : public testing::Test {
protected:
    Result() {
        result.append({{"NAME", "Kůň \"Ž\", a;b"},
                       {"NOTE", "první\r\ndruhý\tsloupec"},
                       {"PRICE", -1234.5},
                       {"COUNT", 70000},
                       {"PAID", true},
                       {"BOUGHT", QDate(2026, 12, 31)},
                       {"SEEN", QDateTime(QDate(2026, 2, 28), QTime(18, 0, 0))}});
        result.append({{"NAME", "deleted"}});
        // Deletes the row just appended, so "deleted" must not turn up in any output.
        result.remove();
        result.append();
        result.append({{"NAME", "007"}, {"PRICE", 0.1}, {"BOUGHT", QDate(1899, 5, 6)}});
    }

    /// Returns the file's path.
    QString written(Format format, text::CodePage codePage = text::CodePage::Windows1250) {
        // Formats that share an extension share the file, so a later call overwrites the earlier
        // result.
        write(result, format, folder.path("OUT." + extensionOf(format)), codePage);
        return folder.path("OUT." + extensionOf(format));
    }

    using FieldType = table::FieldType;

    const support::TempFolder folder;
    table::DataSession session;
    // Members are initialised in the order of declaration: session has to stay above result, which
    // is created from it, and both are ready before the constructor body appends rows.
    table::Cursor& result = session.createCursor("RESULT", {{"NAME", FieldType::Character, 14},
                                                            {"NOTE", FieldType::Memo},
                                                            {"PRICE", FieldType::Numeric, 9, 2},
                                                            {"COUNT", FieldType::Integer},
                                                            {"PAID", FieldType::Logical},
                                                            {"BOUGHT", FieldType::Date},
                                                            {"SEEN", FieldType::DateTime}});
};

} // namespace convert
