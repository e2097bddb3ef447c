/*
 * Turns the header of a table file into a `TableHeader` and back, and handles separately the few
 * bytes that change during use. `TableHeader::read` takes the fixed start first, because it gives
 * the size of the rest, then has `readFields` check the descriptions against the record and header
 * sizes before it accepts a schema. `bytes` builds the same layout for an empty table.
 * `HeaderState` covers the row count and the journal, and its byte strings are meant to be written
 * at its two offsets without touching their neighbours.
 */
#include "platform/table/format/table_header.h"

#include "platform/base/error.h"
#include "platform/table/format/field_codec.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace table {
namespace {

using platform::Error;

constexpr std::size_t blockSize = 32; // The fixed start of the header, and each field's description.
constexpr std::size_t containerLinkSize = 263;
constexpr int mostFields = 255;
constexpr char endOfFields = 0x0D;
constexpr char nullFlagsType = '0';

// Offsets in the fixed start. The journal and the generation take bytes that the format leaves to the writer.
enum : std::size_t {
    RowsAt = 4,
    SizeAt = 8,
    RecordSizeAt = 10,
    InTransactionAt = 14,
    JournalAt = 16,
    GenerationAt = 24,
    FlagsAt = 28,
    CodePageAt = 29
};
enum : char { IndexFlag = 1, MemoFlag = 2 };
// Offsets in a field's description.
enum : std::size_t { TypeAt = 11, OffsetAt = 12, WidthAt = 16, DecimalsAt = 17 };

// Read by mark and searched by code page when writing, where the first match wins. Latin852 is
// therefore written as 0x64, while 0x1F is only recognised.
constexpr std::array<std::pair<unsigned char, text::CodePage>, 4> codePageMarks{{
    {0xC8, text::CodePage::Windows1250},
    {0x64, text::CodePage::Latin852},
    {0x1F, text::CodePage::Latin852},
    {0x68, text::CodePage::Kamenicky895},
}};

// The type letters that a format may hold. A type outside its list makes a file unreadable in
// `isReadable` and a field unwritable in `describe`.
std::string_view typesOf(FileFormat format) {
    switch (format) {
    case FileFormat::Version3: return "CNLD";
    case FileFormat::Version2: return "CNFLDM";
    default: return "CNFIBYLDTM";
    }
}

// Never gives `Version3`: files with either older mark are read as `Version2`, whose list of types
// includes all of `Version3`'s. `TableHeader::bytes` picks between the two again when it writes.
std::optional<FileFormat> formatOf(unsigned char firstByte) {
    switch (firstByte) {
    case 0x30:
    case 0x31: return FileFormat::Current;
    case 0x03:
    case 0xF5: return FileFormat::Version2;
    default: return std::nullopt;
    }
}

text::CodePage codePageMarkedBy(unsigned char mark) {
    const auto* found = std::ranges::find(codePageMarks, mark, [](const auto& entry) { return entry.first; });
    // An unknown mark does not stop the table from opening; its texts are read as Windows1250.
    return found == codePageMarks.end() ? text::CodePage::Windows1250 : found->second;
}

QString readName(std::string_view bytes) {
    return text::decode(bytes.substr(0, bytes.find('\0'))).trimmed();
}

/// Up to its NUL, less the blanks with which some writers pad it: a byte of another kind makes a name that is none.
QString readFieldName(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    // For a name of blanks only, `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, so
    // the name comes out empty.
    return text::decode(bytes.substr(0, bytes.find_last_not_of(' ') + 1)).toUpper();
}

/// The bytes of the header before the first record: the fixed start, the descriptions with their end mark, and what the
/// format adds after it. Writers of the older formats leave nothing there, a NUL, or room for a container's name.
bool isHeaderSize(std::size_t size, std::size_t fields, FileFormat format) {
    // Three fields need 32 * 4 + 1 = 129 bytes. The current format must then have 392, with the
    // container's 263; the older ones may have 129, 130 or 392.
    const std::size_t least = blockSize * (fields + 1) + 1;
    const std::size_t extra = size - least;
    // `extra` wraps round when `size` is below `least`, so the first test has to stay in front of
    // its uses.
    return size >= least && (extra == containerLinkSize || (format != FileFormat::Current && extra <= 1));
}

/// What the decimals byte may hold for a type: only numbers have decimals, and a writer may mark the four of currency.
bool hasValidDecimals(const Field& field, int decimals) {
    switch (field.type) {
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double: return decimals >= 0 && decimals <= mostDecimals && decimals == field.decimals;
    case FieldType::Currency: return decimals == 0 || decimals == 4;
    default: return decimals == 0;
    }
}

bool isReadable(const Field& field, FileFormat format, int decimals) {
    const bool known = typesOf(format).find(static_cast<char>(field.type)) != std::string_view::npos;
    const bool oldStyleMemo = field.type == FieldType::Memo && field.width == writtenMemoNumberWidth;
    // A fixed width of 0 means that the type leaves the width to the table, so the field's own
    // size is judged instead.
    const bool rightWidth = fixedWidth(field.type) == 0 ? hasValidSize(field) : field.width == fixedWidth(field.type);
    return known && (rightWidth || oldStyleMemo) && isValidName(field.name) && hasValidDecimals(field, decimals);
}

/// Reads the descriptions at the start of `rest` and takes them, with their end mark, off it. Nothing unless they add
/// up to the header's own figures: a record read at another length, or fields at other offsets than the writer meant,
/// would give every row askew.
std::optional<Schema> readFields(std::string_view& rest, int recordSize, FileFormat format) {
    std::vector<Field> fields;
    // The first byte of a record is its deletion mark, so fields start at 1. Widths of 10 and 5
    // give offsets 1 and 11, and a record size of 16.
    int offset = 1;
    std::size_t described = 0;
    // The strict comparison leaves at least one byte after a whole description, where the end mark
    // has to stand.
    for (; rest.size() > blockSize && rest.front() != endOfFields; rest.remove_prefix(blockSize), ++described) {
        const auto decimals = static_cast<unsigned char>(rest[DecimalsAt]);
        Field field{readFieldName(rest.substr(0, TypeAt)), static_cast<FieldType>(rest[TypeAt]),
                    static_cast<unsigned char>(rest[WidthAt]), decimals, offset};
        // The older formats leave the offset to the reader; the current one writes it.
        const auto writtenOffset = qFromLittleEndian<quint32>(&rest[OffsetAt]);
        // An older file may have 0 here, but any other number must agree with the sum of the
        // widths so far.
        if (writtenOffset != static_cast<quint32>(offset) && (format == FileFormat::Current || writtenOffset != 0)) {
            return std::nullopt;
        }
        offset += field.width;
        // This column takes room in the record and in the header, so it counts in `offset` and
        // `described`, but it does not become a field of the schema.
        if (rest[TypeAt] == nullFlagsType) {
            continue;
        }
        // The field gets the decimals that its type implies, while `decimals` keeps the byte from
        // the file for `hasValidDecimals` to judge.
        if (field.type == FieldType::Currency) {
            field.decimals = 4;
        } else if (field.shape().type != text::Type::Number) {
            field.decimals = 0;
        }
        // Names are in upper case by now, so two that differ only in case are refused as
        // duplicates.
        if (!isReadable(field, format, decimals) ||
            std::ranges::any_of(fields, [&](const Field& other) { return other.name == field.name; })) {
            return std::nullopt;
        }
        fields.push_back(std::move(field));
    }
    if (!rest.starts_with(endOfFields) || fields.empty() || offset != recordSize) {
        return std::nullopt;
    }
    // What stays in `rest` after the end mark is the format's own addition, from which
    // `TableHeader::read` later takes the container's name.
    rest.remove_prefix(1);
    if (!isHeaderSize(blockSize * (described + 1) + 1 + rest.size(), described, format)) {
        return std::nullopt;
    }
    return Schema::stored(std::move(fields), recordSize);
}

std::string describe(const Field& field, FileFormat format) {
    if (typesOf(format).find(static_cast<char>(field.type)) == std::string_view::npos) {
        throw Error(platform::BadField, field.name);
    }
    std::string block = text::encode(field.name);
    // The padding must come before the writes below, which need all 32 bytes to exist. It also
    // ends a short name with NULs.
    block.resize(blockSize);
    block[TypeAt] = static_cast<char>(field.type);
    qToLittleEndian<qint32>(field.offset, &block[OffsetAt]);
    block[WidthAt] = static_cast<char>(field.width);
    block[DecimalsAt] = static_cast<char>(field.decimals);
    return block;
}

} // namespace

HeaderState HeaderState::read(const files::File& file) {
    std::array<char, GenerationAt> start{};
    const bool whole = file.read(0, start) == start.size();
    // Counts above `mostRows` are refused, since row numbers up there are provisional.
    const auto rows = qFromLittleEndian<quint32>(&start[RowsAt]);
    if (!whole || rows > mostRows) {
        throw Error(platform::DamagedTable, file.path());
    }
    // The journal number counts only while the mark in front of it is set; otherwise these bytes
    // are ignored.
    return {static_cast<RowId>(rows), start[InTransactionAt] != 0 ? qFromLittleEndian<quint64>(&start[JournalAt]) : 0};
}

std::string HeaderState::rowsBytes(RowId rows) {
    const QDate today = QDate::currentDate();
    // Gives the 7 bytes from offset 1 to 7: the date of the change, with 2024 as 124, and the row
    // count at 4. They end just before the header size at 8.
    std::string bytes{static_cast<char>(today.year() - 1900), static_cast<char>(today.month()),
                      static_cast<char>(today.day())};
    bytes.resize(SizeAt - rowsOffset);
    qToLittleEndian<qint32>(rows, &bytes[RowsAt - rowsOffset]);
    return bytes;
}

std::string HeaderState::journalBytes(std::uint64_t journal) {
    // Ten bytes, from 14 to 23: the mark, a zero, and the number in eight bytes. Journal 0 clears
    // both mark and number.
    std::string bytes(GenerationAt - journalOffset, '\0');
    bytes[0] = journal != 0 ? 1 : 0;
    qToLittleEndian<quint64>(journal, &bytes[JournalAt - journalOffset]);
    return bytes;
}

TableHeader TableHeader::read(const files::File& file) {
    std::array<char, blockSize> start{};
    const bool whole = file.read(0, start) == start.size();
    const auto format = formatOf(static_cast<unsigned char>(start[0]));
    TableHeader header;
    header.size = qFromLittleEndian<quint16>(&start[SizeAt]);
    // A size of 32 or less must be refused here, since the subtraction below would otherwise give
    // an empty or a huge length.
    if (!whole || !format || header.size <= static_cast<int>(blockSize)) {
        throw Error(platform::NotATable, file.path());
    }
    std::string descriptions(static_cast<std::size_t>(header.size) - blockSize, '\0');
    if (file.read(blockSize, descriptions) != descriptions.size()) {
        throw Error(platform::DamagedTable, file.path());
    }
    std::string_view rest = descriptions;
    // `readFields` moves `rest` past the descriptions and their end mark, so the container can be
    // read from it only afterwards.
    auto schema = readFields(rest, qFromLittleEndian<quint16>(&start[RecordSizeAt]), *format);
    if (!schema) {
        throw Error(platform::NotATable, file.path());
    }
    header.format = *format;
    header.schema = std::move(*schema);
    header.codePage = codePageMarkedBy(static_cast<unsigned char>(start[CodePageAt]));
    header.hasIndex = (start[FlagsAt] & IndexFlag) != 0;
    header.generation = qFromLittleEndian<quint32>(&start[GenerationAt]);
    if (header.format == FileFormat::Current) {
        header.container = readName(rest);
    }
    return header;
}

std::string TableHeader::bytes() const {
    if (schema.size() == 0 || schema.size() > mostFields) {
        throw Error(platform::BadField, {}, QString("Tabulka musí mít 1 až %1 položek.").arg(mostFields));
    }
    // The fixed start stays zero until the rest is appended, because the header size is known only
    // then.
    std::string result(blockSize, '\0');
    for (const Field& field : schema) {
        result += describe(field, format);
    }
    result += endOfFields;
    if (format == FileFormat::Current) {
        // Padding first and cutting after gives exactly 263 bytes for a name of any length, as
        // `isHeaderSize` demands on reading.
        result += text::encode(container).append(containerLinkSize, '\0').substr(0, containerLinkSize);
    }
    result[0] = static_cast<char>(format == FileFormat::Version2 && !schema.hasMemos() ? FileFormat::Version3 : format);
    HeaderState::rowsBytes(0).copy(&result[HeaderState::rowsOffset], std::string::npos);
    // With the most fields the header has 32 * 256 + 1 + 263 = 8456 bytes, well within 16 bits.
    qToLittleEndian(static_cast<quint16>(result.size()), &result[SizeAt]);
    qToLittleEndian(static_cast<quint16>(schema.recordSize()), &result[RecordSizeAt]);
    qToLittleEndian<quint32>(generation, &result[GenerationAt]);
    // The older formats leave this flag clear and show memos by their first byte instead.
    const bool flagsMemos = format == FileFormat::Current && schema.hasMemos();
    result[FlagsAt] = static_cast<char>((hasIndex ? IndexFlag : 0) | (flagsMemos ? MemoFlag : 0));
    result[CodePageAt] = static_cast<char>(
        std::ranges::find(codePageMarks, codePage, [](const auto& entry) { return entry.second; })->first);
    return result;
}

void TableHeader::writeHasIndex(files::File& file, bool indexed) {
    char flags = 0;
    if (file.read(FlagsAt, {&flags, 1}) != 1) {
        throw Error(platform::DamagedTable, file.path());
    }
    // Changes one bit of the byte just read: flags of 2 become 3 with an index and 2 again
    // without.
    flags = static_cast<char>(indexed ? flags | IndexFlag : flags & ~IndexFlag);
    file.write(FlagsAt, {&flags, 1});
    hasIndex = indexed;
}

void TableHeader::forgetContainer(files::File& file) {
    // Only a current-format header read from a file gets a name here, and `isHeaderSize` made sure
    // that such a header ends with the 263 bytes cleared below.
    if (!container.isEmpty()) {
        file.write(size - qint64{containerLinkSize}, std::string(containerLinkSize, '\0'));
        container.clear();
    }
}

void translateText(std::span<char> bytes, text::CodePage from, text::CodePage to) {
    if (from != to) {
        const text::ByteMap& map = text::reversibleTranslation(from, to);
        // One byte becomes one byte, so the text keeps its length and can be changed in place.
        std::ranges::transform(bytes, bytes.begin(),
                               [&](char c) { return static_cast<char>(map[static_cast<unsigned char>(c)]); });
    }
}

void translateRecords(const Schema& schema, std::span<char> records, text::CodePage from, text::CodePage to) {
    // `records` must hold whole records, since each step takes off a full record size. Numbers of
    // memo blocks are left alone, and the memo texts themselves are not translated here.
    for (; from != to && !records.empty(); records = records.subspan(schema.recordSize())) {
        for (const Field& field : schema) {
            if (field.type == FieldType::Character) {
                translateText(records.subspan(field.offset, field.width), from, to);
            }
        }
    }
}

} // namespace table
