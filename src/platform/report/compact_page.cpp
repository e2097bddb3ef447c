/*
 * Packs placed bands into small records of indexes into tables that the whole page shares. `add`
 * must get the bands in print order, since `forEachItem` replays them as stored; `finish` then
 * drops the lookup hashes and spare capacity.
 */
#include "platform/report/compact_page.h"

#include <bit>

namespace report {

quint32 CompactPage::numberIndex(SharedNumbers& numbers, double value) {
    return numbers.indexOf(value, std::bit_cast<quint64>(value));
}

void CompactPage::add(const PlacedBand& band) {
    Band& kept = bands_.emplace_back();
    kept.kind = band.kind;
    kept.items.reserve(band.items.size());
    const Font* lastFont = nullptr;
    quint32 fontIndex = 0;
    for (const Item& item : band.items) {
        // Neighbours mostly share their font, and that spares making the key of each.
        if (lastFont == nullptr || *lastFont != item.font) {
            // The size goes in by its bits: as default decimal text, 10.0000001 would share the
            // key of 10.
            const QString key = QString("%1|%2|%3")
                                    .arg(item.font.face)
                                    .arg(std::bit_cast<quint64>(item.font.size))
                                    .arg(item.font.style);
            fontIndex = fonts_.indexOf(item.font, key);
            lastFont = &item.font;
        }
        quint32 lengthOrWidth = 0;
        if (item.type == ObjectType::Line) {
            lengthOrWidth = numberIndex(widths_, item.width) | ruleMark;
        } else {
            const QByteArray text = item.text.toUtf8();
            // No separator is kept. The reader adds up the byte lengths before a text, so "é"
            // moves the next start by 2 and a rule by nothing.
            kept.texts.append(text.constData(), static_cast<std::size_t>(text.size()));
            lengthOrWidth = static_cast<quint32>(text.size());
        }
        kept.items.push_back({numberIndex(lefts_, item.left), numberIndex(baselines_, item.top + item.ascent),
                              fontIndex, lengthOrWidth});
    }
    kept.texts.shrink_to_fit();
    itemCount_ += band.items.size();
}

void CompactPage::finish() {
    // An `add` after this would still index rightly, but store known values a second time.
    lefts_.finish();
    baselines_.finish();
    widths_.finish();
    fonts_.finish();
    bands_.shrink_to_fit();
}

} // namespace report
