#include "platform/report/export/pdf_subset.h"

// The plan of a subset tells the glyphs' new numbers; its functions are exported, though the header guards them.
#define HB_EXPERIMENTAL_API
#include <hb-subset.h>

#include <QtEndian>

#include <array>
#include <bit>
#include <memory>

namespace report {
namespace {

/// The tables of a face that a PDF reader may look at, in the order of their names. The others only set text or tell
/// applications about the face, and a PDF document has its glyphs set already.
constexpr std::array keptTables{"CFF ", "OS/2", "cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "post"};

void appendU16(QByteArray& data, quint16 value) {
    const quint16 big = qToBigEndian(value);
    data.append(reinterpret_cast<const char*>(&big), 2);
}
void appendU32(QByteArray& data, quint32 value) {
    const quint32 big = qToBigEndian(value);
    data.append(reinterpret_cast<const char*>(&big), 4);
}

/// A font file of the kept tables that the face has. Qt gives no face's file, but each of its tables.
QByteArray wholeFileOf(const QRawFont& face) {
    std::vector<std::pair<const char*, QByteArray>> tables;
    for (const char* tag : keptTables) {
        if (QByteArray table = face.fontTable(tag); !table.isEmpty()) {
            tables.emplace_back(tag, std::move(table));
        }
    }
    const auto count = static_cast<quint16>(tables.size());
    const auto power = static_cast<quint16>(std::bit_floor(count));
    QByteArray file;
    appendU32(file, tables.front().first == std::string_view("CFF ") ? 0x4f54544f : 0x00010000);
    appendU16(file, count);
    appendU16(file, power * 16);
    appendU16(file, static_cast<quint16>(std::countr_zero(power)));
    appendU16(file, (count - power) * 16);
    auto offset = static_cast<quint32>(12 + 16 * count);
    for (const auto& [tag, table] : tables) {
        file.append(tag, 4);
        appendU32(file, 0); // The sum of the table, which no reader of it checks.
        appendU32(file, offset);
        appendU32(file, static_cast<quint32>(table.size()));
        offset += static_cast<quint32>((table.size() + 3) / 4 * 4);
    }
    for (const auto& [tag, table] : tables) {
        file.append(table);
        file.append((4 - table.size() % 4) % 4, '\0');
    }
    return file;
}

template <typename T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { destroy(object); })>;

} // namespace

FaceFile fileKindOf(const QRawFont& face) {
    // Of a face that varies, Qt draws the instance that it is asked for, and a subset would hold the default one.
    if (!face.fontTable("fvar").isEmpty()) {
        return FaceFile::None;
    }
    if (!face.fontTable("glyf").isEmpty() && !face.fontTable("loca").isEmpty()) {
        return FaceFile::TrueType;
    }
    return face.fontTable("CFF ").isEmpty() ? FaceFile::None : FaceFile::Cff;
}

Subset subsetOf(const QRawFont& face, const std::set<quint32>& glyphs, bool renumbered) {
    const QByteArray file = wholeFileOf(face);
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(file.constData(), static_cast<unsigned>(file.size()),
                                                                HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> whole(hb_face_create(blob.get(), 0));
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (input == nullptr) {
        return {};
    }
    hb_set_t* kept = hb_subset_input_glyph_set(input.get());
    hb_set_add(kept, 0);
    for (const quint32 glyph : glyphs) {
        hb_set_add(kept, glyph);
    }
    hb_subset_input_set_flags(input.get(),
                              HB_SUBSET_FLAGS_NO_HINTING | (renumbered ? 0u : unsigned(HB_SUBSET_FLAGS_RETAIN_GIDS)));
    const Owned<hb_subset_plan_t, hb_subset_plan_destroy> plan(hb_subset_plan_create_or_fail(whole.get(), input.get()));
    if (plan == nullptr) {
        return {};
    }
    const Owned<hb_face_t, hb_face_destroy> subset(hb_subset_plan_execute_or_fail(plan.get()));
    if (subset == nullptr) {
        return {};
    }
    Subset result;
    const Owned<hb_blob_t, hb_blob_destroy> outlines(hb_face_reference_table(subset.get(), HB_TAG('C', 'F', 'F', ' ')));
    unsigned outlinesLength = 0;
    const char* outlinesData = hb_blob_get_data(outlines.get(), &outlinesLength);
    result.cff = QByteArray(outlinesData, static_cast<qsizetype>(outlinesLength));
    const hb_map_t* numbers = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (const quint32 glyph : glyphs) {
        if (const hb_codepoint_t number = hb_map_get(numbers, glyph); number != HB_MAP_VALUE_INVALID) {
            result.numbers.emplace(glyph, number);
        }
    }
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    result.file = QByteArray(data, static_cast<qsizetype>(length));
    return result;
}

} // namespace report
