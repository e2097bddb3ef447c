/*
 * Builds a whole CID-keyed CFF font in memory from glyph outlines. Each outline becomes a
 * charstring of whole-number moves, lines and curves, and the charstrings are gathered in an
 * index. The tables are then joined in a fixed order, with the top dictionary near the front
 * giving the offsets of those behind it. As those offsets depend on the dictionary's own size, it
 * is built twice, first with zeros to measure it and then with the true places.
 */
#include "platform/report/export/pdf_compact.h"

#include <cmath>
#include <vector>

namespace report {
namespace {

void appendU16(QByteArray& data, int value) {
    data += static_cast<char>((value >> 8) & 0xff);
    data += static_cast<char>(value & 0xff);
}

/// A whole number as a charstring or a dictionary gives it, in as few bytes as it takes.
void appendNumber(QByteArray& data, int value) {
    // The three short forms follow on from one another: 100 is the byte 239, 500 is 248 136 and
    // -500 is 252 136. What fits none of them takes three bytes, held to the range of 16 bits.
    if (value >= -107 && value <= 107) {
        data += static_cast<char>(value + 139);
    } else if (value >= 108 && value <= 1131) {
        data += static_cast<char>(((value - 108) >> 8) + 247);
        data += static_cast<char>((value - 108) & 0xff);
    } else if (value >= -1131 && value <= -108) {
        data += static_cast<char>(((-value - 108) >> 8) + 251);
        data += static_cast<char>((-value - 108) & 0xff);
    } else {
        data += static_cast<char>(28);
        appendU16(data, std::clamp(value, -32768, 32767));
    }
}

/// A number of a dictionary in five bytes whatever its value, so that offsets can be known before what they point to.
void appendLong(QByteArray& data, qint64 value) {
    // Only dictionaries may hold this form: in a charstring the byte 29 is an operator that calls
    // a subroutine.
    data += static_cast<char>(29);
    for (int shift = 24; shift >= 0; shift -= 8) {
        data += static_cast<char>((value >> shift) & 0xff);
    }
}

void appendOperator(QByteArray& data, int op) {
    // Operators from 1200 on stand for two bytes, so 1230 is written as 12 30.
    if (op >= 1200) {
        data += static_cast<char>(12);
        data += static_cast<char>(op - 1200);
    } else {
        data += static_cast<char>(op);
    }
}

// Lays out a count, the size of an offset, one offset more than there are items, and the items
// themselves. Offsets count from 1: items of 3 and 5 bytes have the offsets 1, 4 and 9, the last
// of which marks the end and decides how many bytes an offset takes. An empty index is its count
// alone.
QByteArray indexOf(const std::vector<QByteArray>& items) {
    QByteArray data;
    appendU16(data, static_cast<int>(items.size()));
    if (items.empty()) {
        return data;
    }
    qint64 end = 1;
    for (const QByteArray& item : items) {
        end += item.size();
    }
    const int size = end <= 0xff ? 1 : end <= 0xffff ? 2 : end <= 0xffffff ? 3 : 4;
    data += static_cast<char>(size);
    const auto appendOffset = [&](qint64 offset) {
        for (int b = size - 1; b >= 0; --b) {
            data += static_cast<char>((offset >> (8 * b)) & 0xff);
        }
    };
    qint64 offset = 1;
    appendOffset(offset);
    for (const QByteArray& item : items) {
        offset += item.size();
        appendOffset(offset);
    }
    for (const QByteArray& item : items) {
        data += item;
    }
    return data;
}

// Points are rounded where they stand and the moves taken between the rounded points, so that
// rounding errors do not add up along a contour.
QPoint rounded(QPointF point) {
    return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))};
}

/// The glyph as a charstring: its width, then its contours, each closed by the reader.
QByteArray charStringOf(const CompactGlyph& glyph) {
    constexpr int rmoveto = 21;
    constexpr int rlineto = 5;
    constexpr int rrcurveto = 8;
    constexpr int mostArguments = 48; // That a reader's stack holds.
    QByteArray data;
    // The width goes before the arguments of the first operator, where a reader takes the one
    // number too many for it. A glyph without an outline is just its width and the end.
    appendNumber(data, static_cast<int>(std::lround(glyph.width)));
    std::vector<int> arguments;
    int pending = 0;
    const auto flush = [&] {
        for (const int argument : arguments) {
            appendNumber(data, argument);
        }
        if (pending != 0) {
            appendOperator(data, pending);
        }
        arguments.clear();
        pending = 0;
    };
    const auto add = [&](int op, std::initializer_list<QPoint> moves) {
        // Moves of one kind share an operator until the stack would overflow: 24 lines or 8 curves
        // at most.
        if (pending != op || arguments.size() + 2 * moves.size() > mostArguments) {
            flush();
        }
        pending = op;
        for (const QPoint move : moves) {
            arguments.push_back(move.x());
            arguments.push_back(move.y());
        }
    };
    const QPainterPath& path = glyph.outline;
    QPoint current;
    QPoint start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPoint point = rounded(element);
        if (element.isMoveTo()) {
            // A move takes a single pair of numbers, so it is flushed by itself, after whatever
            // the contour before it still had pending.
            flush();
            add(rmoveto, {point - current});
            flush();
            start = point;
        } else if (element.isLineTo()) {
            // The line that closes a contour is drawn by the reader.
            const bool closing = point == start && (i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo());
            // The current point stays as it is when the closing line is left out, because the
            // reader's does too. After a square that ends at (0, 10) and closes to (0, 0), a
            // contour starting at (20, 0) is reached by the move (20, -10).
            if (point == current || closing) {
                continue;
            }
            add(rlineto, {point - current});
        } else {
            // Qt keeps a cubic curve as three elements, the two control points and the end. Each
            // is written relative to the one before it, and the two extra elements are then
            // skipped.
            const QPoint second = rounded(path.elementAt(i + 1));
            const QPoint end = rounded(path.elementAt(i + 2));
            add(rrcurveto, {point - current, second - point, end - second});
            i += 2;
            current = end;
            continue;
        }
        current = point;
    }
    flush();
    appendOperator(data, 14); // endchar
    return data;
}

} // namespace

QRect boundsOf(std::span<const CompactGlyph> glyphs) {
    QRectF box;
    for (const CompactGlyph& glyph : glyphs) {
        if (!glyph.outline.isEmpty()) {
            box = box.isNull() ? glyph.outline.boundingRect() : box.united(glyph.outline.boundingRect());
        }
    }
    // Rounded outwards, so that no outline sticks out. As y grows upwards here, top() is the
    // lowest edge and bottom() the highest. A QRect made of two corners gives back exactly these
    // numbers as its sides, and without outlines all four are 0.
    const QPoint low(static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top())));
    const QPoint high(static_cast<int>(std::ceil(box.right())), static_cast<int>(std::ceil(box.bottom())));
    return {low, high};
}

QByteArray compactFontOf(const std::string& name, std::span<const CompactGlyph> glyphs) {
    const int count = static_cast<int>(glyphs.size()) + 1;
    std::vector<QByteArray> charStrings{charStringOf({{}, 0})};
    for (const CompactGlyph& glyph : glyphs) {
        charStrings.push_back(charStringOf(glyph));
    }
    // Each glyph is known by its place as its CID, in one range.
    QByteArray charset(1, count > 1 ? '\2' : '\0');
    // The range gives its first CID and how many follow: three glyphs make a count of 4, and 1
    // with 2 more covers the CIDs 1 to 3. CID 0 is implied.
    if (count > 1) {
        appendU16(charset, 1);
        appendU16(charset, count - 2);
    }
    QByteArray selection(1, '\3'); // All glyphs of the one font dictionary.
    appendU16(selection, 1);
    appendU16(selection, 0);
    selection += '\0';
    appendU16(selection, count);
    QByteArray privateDictionary;
    // With the default width 0 and the nominal width left at its own default of 0, the widths in
    // the charstrings hold as they are written.
    appendNumber(privateDictionary, 0);
    appendOperator(privateDictionary, 20); // defaultWidthX
    const QByteArray header("\1\0\4\4", 4);
    const QByteArray names = indexOf({QByteArray::fromStdString(name)});
    const QByteArray strings = indexOf({"Adobe", "Identity"});
    const QByteArray globalSubroutines = indexOf({});
    const QByteArray glyphIndex = indexOf(charStrings);
    const QRect box = boundsOf(glyphs);
    const auto topOf = [&](qint64 charsetAt, qint64 selectionAt, qint64 glyphsAt, qint64 fontsAt) {
        QByteArray top;
        appendNumber(top, 391); // "Adobe", the first string after the standard ones.
        appendNumber(top, 392);
        appendNumber(top, 0);
        appendOperator(top, 1230); // ROS
        appendNumber(top, count);
        appendOperator(top, 1234); // CIDCount
        for (const int side : {box.left(), box.top(), box.right(), box.bottom()}) {
            appendNumber(top, side);
        }
        appendOperator(top, 5); // FontBBox
        appendLong(top, charsetAt);
        appendOperator(top, 15);
        appendLong(top, selectionAt);
        appendOperator(top, 1237); // FDSelect
        appendLong(top, glyphsAt);
        appendOperator(top, 17); // CharStrings
        appendLong(top, fontsAt);
        appendOperator(top, 1236); // FDArray
        return indexOf({top});
    };
    // The sizes added here must follow the order in which the parts are joined below. The
    // measuring call gives the right size because its offsets take five bytes whatever they are.
    const qint64 charsetAt =
        header.size() + names.size() + topOf(0, 0, 0, 0).size() + strings.size() + globalSubroutines.size();
    const qint64 selectionAt = charsetAt + charset.size();
    const qint64 glyphsAt = selectionAt + selection.size();
    const qint64 fontsAt = glyphsAt + glyphIndex.size();
    const auto fontsOf = [&](qint64 privateAt) {
        QByteArray dictionary;
        appendLong(dictionary, privateDictionary.size());
        appendLong(dictionary, privateAt);
        appendOperator(dictionary, 18); // Private
        return indexOf({dictionary});
    };
    const qint64 privateAt = fontsAt + fontsOf(0).size();
    QByteArray font = header + names + topOf(charsetAt, selectionAt, glyphsAt, fontsAt) + strings + globalSubroutines;
    font += charset + selection + glyphIndex + fontsOf(privateAt) + privateDictionary;
    return font;
}

} // namespace report
