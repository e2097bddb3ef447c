/*
 * Finds the CID of each glyph in a CFF table. The header and the name index are passed over to
 * reach the top dictionary, which tells whether the font is keyed by CIDs and where its charset
 * and charstrings lie. The count of the charstrings then says how many CIDs the charset must
 * yield. A font keyed by names, or a charset that falls short, gives an empty list and not a part
 * of one.
 */
#include "platform/report/export/pdf_cff.h"

#include "platform/report/face_styles.h"

#include <optional>

namespace report {
namespace {

using tables::u16;

int byteAt(const QByteArray& data, qsizetype at) {
    return at >= 0 && at < data.size() ? static_cast<quint8>(data[at]) : 0;
}

/// The place of the first entry of the index at `at` and the end of the index; for no entries, both are its end.
std::pair<qsizetype, qsizetype> indexAt(const QByteArray& cff, qsizetype at) {
    const int count = u16(cff, at);
    if (count == 0) {
        return {at + 2, at + 2};
    }
    const int size = byteAt(cff, at + 2);
    const auto offset = [&](int i) {
        qint64 value = 0;
        for (int b = 0; b < size; ++b) {
            value = value * 256 + byteAt(cff, at + 3 + qsizetype(i) * size + b);
        }
        return value;
    };
    // For two entries with offsets of one byte, an index at 10 has its offsets in 13 to 15. The
    // base is then 15, and the first offset, 1, leads to 16.
    const qsizetype base = at + 3 + qsizetype(count + 1) * size - 1; // Offsets count from the byte before the data.
    return {base + offset(0), base + offset(count)};
}

/// What the top dictionary says of the glyphs.
struct TopDictionary {
    bool cidKeyed = false;
    qint64 charset = 0;
    qint64 charStrings = 0;
};

TopDictionary topDictionaryOf(const QByteArray& cff) {
    const qsizetype names = byteAt(cff, 2); // After the header, whose size is its third byte.
    const auto [top, end] = indexAt(cff, indexAt(cff, names).second);
    TopDictionary dictionary;
    std::optional<qint64> last; // The operand before the operator, which is all that these operators take.
    for (qsizetype at = top; at < end && at < cff.size();) {
        const int b = byteAt(cff, at);
        if (b <= 21) {
            // An operator of two bytes becomes 1200 plus its second byte: 12 30, which marks a
            // CID-keyed font, is 1230.
            const int op = b == 12 ? 1200 + byteAt(cff, at + 1) : b;
            dictionary.cidKeyed |= op == 1230;
            if (op == 15 && last) {
                dictionary.charset = *last;
            } else if (op == 17 && last) {
                dictionary.charStrings = *last;
            }
            at += b == 12 ? 2 : 1;
            last.reset();
        } else if (b == 28) {
            last = static_cast<qint16>(u16(cff, at + 1));
            at += 3;
        } else if (b == 29) {
            last = static_cast<qint32>(tables::u32(cff, at + 1));
            at += 5;
        } else if (b == 30) {
            // A real number runs up to the first half-byte of 15. It cannot be an offset, so it
            // leaves no operand.
            for (++at; at < end && (byteAt(cff, at) & 0x0f) != 0x0f && (byteAt(cff, at) & 0xf0) != 0xf0;) {
                ++at;
            }
            ++at;
            last.reset();
        } else {
            last = b <= 246   ? b - 139
                   : b <= 250 ? (b - 247) * 256 + byteAt(cff, at + 1) + 108
                              : -(b - 251) * 256 - byteAt(cff, at + 1) - 108;
            at += b <= 246 ? 1 : 2;
        }
    }
    return dictionary;
}

} // namespace

std::vector<quint32> cidsOf(const QByteArray& cff) {
    const TopDictionary dictionary = topDictionaryOf(cff);
    if (!dictionary.cidKeyed || dictionary.charset <= 0 || dictionary.charStrings <= 0) {
        return {};
    }
    const int glyphs = u16(cff, dictionary.charStrings);
    // The charset leaves out glyph 0, whose CID is 0.
    std::vector<quint32> cids{0};
    qsizetype at = dictionary.charset;
    const int format = byteAt(cff, at++);
    while (cids.size() < std::size_t(glyphs) && at < cff.size()) {
        const int first = u16(cff, at);
        // Formats 1 and 2 hold ranges: a first CID of 5 with 3 more gives 5, 6, 7 and 8.
        const int more = format == 0 ? 0 : format == 1 ? byteAt(cff, at + 2) : u16(cff, at + 2);
        at += format == 0 ? 2 : format == 1 ? 3 : 4;
        for (int cid = first; cid <= first + more && cids.size() < std::size_t(glyphs); ++cid) {
            cids.push_back(static_cast<quint32>(cid));
        }
    }
    return cids.size() == std::size_t(glyphs) ? cids : std::vector<quint32>();
}

} // namespace report
