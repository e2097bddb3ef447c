/*
 * Writes a result row by row as merge records and reports the outcome. VX_WP_EX opens the
 * replacement file, writeRecords walks the cursor and recordOf joins the fields that textOf has
 * turned into text. The cursor is moved from first to last row on the way.
 */
#include "sestavy/run/merge_file.h"

#include "platform/base/error.h"
#include "platform/files/file.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "sestavy/setup_windows.h"

namespace sestavy {
namespace {

constexpr auto endOfField = "\x12\r\n";
constexpr auto endOfRecord = "\x05\f";

QString textOf(const text::Value& value) {
    switch (value.type()) {
    case text::Type::Text: return text::alltrim(value.text());
    case text::Type::Number: return text::ltrim(text::formatNumber(value.number(), 10, 0));
    // The trailing blank makes both words five characters long.
    case text::Type::Logical: return value.logical() ? "True " : "False";
    case text::Type::Date: return text::formatDate(value.date());
    case text::Type::DateTime: return text::formatDateTime(value.dateTime());
    }
    // Each type must return from the switch: reaching this point is undefined behaviour, so a new
    // value type needs a case of its own.
    Q_UNREACHABLE();
}

std::string recordOf(const table::Cursor& result) {
    QString record;
    for (int column = 0; column < result.schema().size(); ++column) {
        // A currency column is left out altogether, so the fields after it move up: text, currency
        // and date make two fields. An empty text, in contrast, still writes its end mark and
        // keeps its place.
        if (result.schema()[column].type != table::FieldType::Currency) {
            record += textOf(result.value(column)) + endOfField;
        }
    }
    return text::encode(QString(record + endOfRecord));
}

/// False when the user ended it.
bool writeRecords(const Generator& generator, table::Cursor& result, files::Replacement& file) {
    int written = 0;
    for (bool found = result.first(); found; found = result.next()) {
        // Asked between records, so an interrupted file ends with a whole one.
        if (generator.setupWindows.escapePressed()) {
            return false;
        }
        file.append(recordOf(result));
        if (++written % 10 == 0) {
            generator.messenger.notice(
                QString("Zapsáno %1 of %2 records do WordPerfect Merge File").arg(written).arg(result.rowCount()));
        }
    }
    return true;
}

} // namespace

void VX_WP_EX(const Generator& generator, table::Cursor& result, const QString& cMergeFileName) {
    platform::Messenger& messenger = generator.messenger;
    bool complete = false;
    try {
        files::Replacement file(generator.context.globals.absolute(cMergeFileName));
        complete = writeRecords(generator, result, file);
        // Runs after an interruption too, which is how the records so far are kept. An exception
        // from opening, writing or committing leads to the one failure message instead.
        file.commit();
    } catch (const platform::Error&) {
        messenger.noticeAndWait("Nepodařilo se vytvořit soubor  " + cMergeFileName);
        return;
    }
    messenger.clearNotice();
    if (complete) {
        messenger.inform("Dokončený zápis merge souboru " + cMergeFileName, "Done");
    } else {
        messenger.warn("Přerušeno vytváření WordPerfect merge souboru!", "Abandoned");
    }
}

} // namespace sestavy
