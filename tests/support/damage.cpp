/*
 * Damages table files on purpose and decides, apart from the program's own reader, whether the
 * result still adds up. `addsUp` goes from the header's field descriptions to the sizes they
 * imply, and only then to the rows, so that each step can rely on the bounds checked before it.
 * `Mutator` draws random damage, `forEveryDamage` goes through a fixed set byte by byte, and both
 * `addsUp` and `Mutator` use `TableBytes` for the counts in the header.
 */
#include "support/damage.h"

#include "platform/text/code_page.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

#include <QSet>

namespace support {
namespace {

// The length of the header's opening part and also of each field description after it.
constexpr int blockSize = 32;

// Besides a number, a field may be filled with blanks, zero bytes or the asterisks of a number
// that did not fit. "  12,5" passes, "1 2" does not.
bool isNumberText(const QByteArray& bytes) {
    static const QRegularExpression number(R"(^ *[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)? *$)");
    const auto all = [&](char c) { return bytes.count(c) == bytes.size(); };
    return all(' ') || all('\0') || all('*') || number.match(QString::fromLatin1(bytes)).hasMatch();
}

// Types without a rule of their own pass with any content. The logical case reads the first byte,
// so the width must already be known to be 1.
bool isFieldText(char type, const QByteArray& bytes) {
    switch (type) {
    case 'N':
    case 'F': return isNumberText(bytes);
    case 'D': {
        static const QRegularExpression date(R"(^(\d{8}| {8}|\x00{8})$)");
        return date.match(QString::fromLatin1(bytes)).hasMatch();
    }
    // The zero byte is appended separately, as the given length of ten takes in just the visible
    // characters and the blank.
    case 'L': return QByteArray("TtYyFfNn? ", 10).append('\0').contains(bytes.front());
    default: return true;
    }
}

struct Described {
    char type;
    int offset;
    int width;
};

/// The fields of a header whose descriptions are each sound, or nothing.
std::optional<std::vector<Described>> describedFields(const QByteArray& table, int& end) {
    // Names are letters of the table's code page, digits and underscores, and begin with no digit.
    const auto isName = [](const QByteArray& bytes) {
        const QString name = text::decode(bytes.toStdString());
        return !name.isEmpty() && name.size() <= 10 && !name.front().isDigit() &&
               std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
    };
    // The older format knows six types. That count tells the two formats apart again where the
    // offset is checked.
    const QByteArray types = table[0] == 0x30 || table[0] == 0x31 ? "CNFIBYLDTM0" : "CNFLDM";
    std::vector<Described> fields;
    QSet<QByteArray> names;
    // Byte 0 of a record is its deletion mark, so the first field starts at 1. After a C5 field
    // the next one starts at 6.
    int offset = 1;
    // `end` is left where the descriptions stop, for the caller to check that the closing '\r'
    // really stands there.
    for (end = blockSize; end + blockSize < table.size() && table[end] != '\r'; end += blockSize) {
        const QByteArray own = table.mid(end, 11);
        // Names are compared in capitals, so two that differ only in case count as duplicates.
        // Without a zero byte all 11 bytes are taken.
        const QByteArray fieldName = own.left(own.indexOf('\0') < 0 ? 11 : own.indexOf('\0')).toUpper();
        const char type = table[end + 11];
        const int width = static_cast<unsigned char>(table[end + 16]);
        const int decimals = static_cast<unsigned char>(table[end + 17]);
        const auto written = qFromLittleEndian<quint32>(table.constData() + end + 12);
        // A point needs room beside the decimals, so N of width 5 takes at most 4. Type B is
        // stored in binary and is held only to 18.
        const bool decimalsFit = QByteArray("NFB").contains(type) ? decimals <= 18 && (type == 'B' || decimals < width)
                                 : type == 'Y'                    ? decimals == 0 || decimals == 4
                                                                  : decimals == 0;
        const bool widthFits = QByteArray("CNF").contains(type) ? width >= 1 && width <= (type == 'C' ? 254 : 20)
                               : type == 'M'                    ? width == 4 || width == 10
                               : type == '0'                    ? width >= 1
                               : type == 'L'                    ? width == 1
                               : type == 'I'                    ? width == 4
                                                                : width == 8;
        // An offset of zero is accepted in the older format only.
        const bool offsetFits = written == static_cast<quint32>(offset) || (written == 0 && types.size() == 6);
        if (!types.contains(type) || !widthFits || !decimalsFit || !offsetFits ||
            (type != '0' && (!isName(fieldName) || names.contains(fieldName)))) {
            return std::nullopt;
        }
        names << fieldName;
        fields.push_back({type, offset, width});
        offset += width;
    }
    return fields;
}

} // namespace

bool addsUp(const QByteArray& table) {
    if (table.size() < blockSize || !QByteArray("\x30\x31\x03\xF5").contains(table[0])) {
        return false;
    }
    int end = 0;
    const auto fields = describedFields(table, end);
    const TableBytes header{table};
    if (!fields || fields->empty() || end >= table.size() || table[end] != '\r') {
        return false;
    }
    // The bytes between the closing '\r' and the first record. With two fields the '\r' stands at
    // 96, so the current format needs a header of 96 + 1 + 263 = 360 bytes, while the older one
    // may also have 97 or 98.
    const int extra = header.headerSize() - end - 1;
    const bool current = table[0] == 0x30 || table[0] == 0x31;
    const int recordSize = fields->back().offset + fields->back().width;
    const auto rows = qFromLittleEndian<quint32>(table.constData() + 4);
    // The room for the rows is worked out in 64 bits, so a huge count cannot wrap round and seem
    // to fit. Bytes after the last record are allowed.
    if ((current ? extra != 263 : extra != 0 && extra != 1 && extra != 263) || header.recordSize() != recordSize ||
        rows > 1'000'000'000 || header.headerSize() + qint64{rows} * recordSize > table.size()) {
        return false;
    }
    // Rows marked as deleted are checked like the others.
    for (quint32 row = 0; row < rows; ++row) {
        const int start = header.headerSize() + static_cast<int>(row) * recordSize;
        for (const Described& field : *fields) {
            if (!isFieldText(field.type, table.mid(start + field.offset, field.width))) {
                return false;
            }
        }
    }
    return true;
}

// Each copy has its own generator, seeded from the seed and the copy's number, so a failing one
// can be drawn again. A drawn byte may equal the old one, and a file without digits is left alone,
// so a copy is not sure to differ: ask `addsUp`. Two of the six draws go to the header.
QByteArray Mutator::mutant(const QByteArray& sound, int headerBytes) {
    QRandomGenerator random(seed_ + static_cast<quint32>(drawn_++));
    QByteArray bytes = sound;
    const auto anywhere = [&](int reach) { return random.bounded(std::max(1, std::min<int>(reach, bytes.size()))); };
    switch (random.bounded(6)) {
    case 0:
    case 1:
        // Counts down from 0, 1 or 2, which makes one to three changes.
        for (int i = random.bounded(3); i >= 0; --i) {
            bytes[anywhere(headerBytes)] = static_cast<char>(random.bounded(256));
        }
        break;
    case 2:
        for (int i = random.bounded(3); i >= 0; --i) {
            bytes[anywhere(bytes.size())] = static_cast<char>(random.bounded(256));
        }
        break;
    case 3: bytes.truncate(anywhere(bytes.size())); break;
    case 4: {
        // A byte among digits, where a number or a date is.
        QList<int> digits;
        for (int at = headerBytes; at < bytes.size(); ++at) {
            if (bytes[at] >= '0' && bytes[at] <= '9') {
                digits << at;
            }
        }
        if (!digits.isEmpty()) {
            // The upper bound is exclusive, so this is a byte from 128 to 255, which is never a
            // digit.
            bytes[digits[random.bounded(digits.size())]] = static_cast<char>(random.bounded(128, 256));
        }
        break;
    }
    default: {
        TableBytes table{bytes};
        const int by = random.bounded(2) == 0 ? -1 : 1;
        random.bounded(2) == 0 ? table.setHeaderSize(table.headerSize() + by)
                               : table.setRecordSize(table.recordSize() + by);
        bytes = table.bytes;
    }
    }
    return bytes;
}

// A variable that is unset, zero, negative or no number gives the fallback.
int mutantsPerFile(int fallback) {
    const int wanted = qEnvironmentVariableIntValue("DELMARO_MUTANTS");
    return wanted > 0 ? wanted : fallback;
}

// Makes four calls for each byte of the file: one cut, from empty to one byte short, and three
// flips. Flipping by exclusive or with a value other than zero changes the byte whatever it was. A
// failure from before the call also stops it.
void forEveryDamage(const QByteArray& whole, const std::function<void(const QByteArray& damaged)>& check) {
    for (qsizetype length = 0; length < whole.size() && !testing::Test::HasFailure(); ++length) {
        SCOPED_TRACE(testing::Message() << "cut off after " << length << " bytes");
        check(whole.left(length));
    }
    for (const int flipped : {0x01, 0x20, 0xFF}) {
        for (qsizetype offset = 0; offset < whole.size() && !testing::Test::HasFailure(); ++offset) {
            SCOPED_TRACE(testing::Message() << "bits " << flipped << " flipped in byte " << offset);
            QByteArray damaged = whole;
            damaged[offset] = static_cast<char>(whole[offset] ^ flipped);
            check(damaged);
        }
    }
}

int TableBytes::headerSize() const {
    return qFromLittleEndian<quint16>(bytes.constData() + 8);
}

int TableBytes::recordSize() const {
    return qFromLittleEndian<quint16>(bytes.constData() + 10);
}

// Compares up to the zero byte that ends the name, and letter case counts.
int TableBytes::descriptionOf(const char* field) const {
    for (int at = blockSize; at + blockSize < bytes.size() && bytes[at] != '\r'; at += blockSize) {
        if (qstrncmp(bytes.constData() + at, field, 11) == 0) {
            return at;
        }
    }
    ADD_FAILURE() << "no field " << field;
    return -1;
}

// Adds up the widths of the fields before it. In VX_ID, with widths 7, 9 and 9, F_QUERY_ID starts
// at 1 + 7 + 9 = 17 of a 26-byte record, so in row 2 it is 43 bytes past the header.
int TableBytes::fieldAt(const char* field, int row) const {
    int offset = 1;
    for (int at = blockSize; at < descriptionOf(field); at += blockSize) {
        offset += static_cast<unsigned char>(bytes[at + 16]);
    }
    return headerSize() + (row - 1) * recordSize() + offset;
}

int TableBytes::widthOf(const char* field) const {
    return static_cast<unsigned char>(bytes[descriptionOf(field) + 16]);
}

// Only the count changes and no bytes move, so the header then contradicts the file.
void TableBytes::setHeaderSize(int size) {
    qToLittleEndian<quint16>(static_cast<quint16>(size), bytes.data() + 8);
}

void TableBytes::setRecordSize(int size) {
    qToLittleEndian<quint16>(static_cast<quint16>(size), bytes.data() + 10);
}

} // namespace support
