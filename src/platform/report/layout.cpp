/*
 * Works out where everything lies on the sheet from the flat list of records. `bands()` stacks the
 * band records in their order and hands each printed object to the band that `bandAt` finds for
 * its `vpos`. The result is a snapshot that is built anew on each call, so it goes stale once
 * records are added, removed or moved. `add` and `setBandHeight` use it to turn offsets within a
 * band into places on the sheet.
 */
#include "platform/report/layout.h"

#include <algorithm>

namespace report {
namespace {

/// Positions are stored with three decimals, so sums of heights are only about right.
constexpr double roundingSlack = 0.01;

/// Headers stand outermost first, footers outermost last.
void numberGroups(std::vector<Band>& bands) {
    // Two nested groups give headers 1, 2 and footers 2, 1, so a header and its footer share a
    // level as long as there are as many of one as of the other.
    int headers = 0;
    auto footers = static_cast<int>(std::ranges::count(bands, BandKind::GroupFooter, &Band::kind));
    for (auto& band : bands) {
        if (band.kind == BandKind::GroupHeader) {
            band.level = ++headers;
        } else if (band.kind == BandKind::GroupFooter) {
            band.level = footers--;
        }
    }
}

} // namespace

QString Font::familyOf(const QString& face) {
    const QString trimmed = face.trimmed();
    const qsizetype foundry = trimmed.lastIndexOf(" [");
    return foundry > 0 && trimmed.endsWith(']') ? trimmed.left(foundry).trimmed() : trimmed;
}

QSizeF paperSize(Orientation orientation) {
    const QSizeF portrait = QSizeF(210, 297) / 25.4 * unitsPerInch;
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

double printableWidth(Orientation orientation) {
    return paperSize(orientation).width() - 2 * pageMargin;
}

Object Object::band(BandKind kind, double height, const QString& groupExpression) {
    return {.type = ObjectType::Band, .code = static_cast<int>(kind), .expr = groupExpression, .height = height};
}

Object Object::label(const QString& text, double hpos, double vpos, double width) {
    // Filled by position: `Object` has `vpos` before `hpos`, the reverse of the parameters.
    return {ObjectType::Label, 0, quoted(text), vpos, hpos, lineHeight, width};
}

Object Object::field(const QString& expression, double hpos, double vpos, double width) {
    return {ObjectType::Field, 0, expression, vpos, hpos, lineHeight, width};
}

Object Object::line(double hpos, double vpos, double width) {
    return {ObjectType::Line, 0, {}, vpos, hpos, 0, width};
}

QString quoted(const QString& text) {
    return '"' + text + '"';
}

QString unquoted(const QString& stored) {
    const QString text = stored.trimmed();
    // The size check leaves a lone quote as it is, since it would count as both the first and the
    // last.
    return text.size() >= 2 && text.startsWith('"') && text.endsWith('"') ? text.mid(1, text.size() - 2) : text;
}

Layout Layout::withBands(const std::vector<Object>& bands, Orientation orientation) {
    // The header must be there first, as `setOrientation` writes only into an existing one.
    Layout layout{{Object{.type = ObjectType::Header}}};
    layout.objects.insert(layout.objects.end(), bands.begin(), bands.end());
    layout.setOrientation(orientation);
    return layout;
}

Orientation Layout::orientation() const {
    const auto header = std::ranges::find(objects, ObjectType::Header, &Object::type);
    const bool landscape = header != objects.end() && header->expr.contains("ORIENTATION=1");
    return landscape ? Orientation::Landscape : Orientation::Portrait;
}

void Layout::setOrientation(Orientation orientation) {
    const auto header = std::ranges::find(objects, ObjectType::Header, &Object::type);
    if (header != objects.end()) {
        header->expr = QString("ORIENTATION=%1").arg(static_cast<int>(orientation));
    }
}

std::vector<Band> Layout::bands() const {
    std::vector<Band> result;
    double top = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].type == ObjectType::Band) {
            result.push_back({i, static_cast<BandKind>(objects[i].code), 0, top, objects[i].height});
            // Bands 1,000 and 2,000 high start at 0 and 3,083.333.
            top += objects[i].height + barHeight;
        }
    }
    numberGroups(result);
    for (std::size_t i = 0; i < objects.size() && !result.empty(); ++i) {
        if (objects[i].isPrinted()) {
            result[bandAt(result, objects[i].vpos)].members.push_back(i);
        }
    }
    return result;
}

void Layout::add(BandKind kind, Object object) {
    const auto all = bands();
    const auto band = std::ranges::find(all, kind, &Band::kind);
    Q_ASSERT(band != all.end());
    object.vpos += band->top;
    objects.push_back(std::move(object));
}

void Layout::setBandHeight(std::size_t band, double height) {
    // Taken before the change, so `changed.height` stays the old height throughout.
    const auto all = bands();
    const Band& changed = all.at(band);
    height = std::max(height, 0.0);
    for (const std::size_t member : changed.members) {
        // A line has no height, but it must not end up on the bar.
        const double bottom = changed.offsetOf(objects[member]) + std::max(objects[member].height, 1.0);
        // An object that already hangs over the band's end counts only up to the old height, so it
        // stops shrinking but forces no growth.
        height = std::max(height, std::min(bottom, changed.height));
    }
    objects[changed.record].height = height;
    for (std::size_t below = band + 1; below < all.size(); ++below) {
        for (const std::size_t member : all[below].members) {
            // Shrinking from 2,000 to 1,500 moves these by -500, which keeps their offsets.
            objects[member].vpos += height - changed.height;
        }
    }
}

std::size_t bandAt(const std::vector<Band>& bands, double vpos) {
    std::size_t index = 0;
    // Below a first band of 1,000, an object at 1,500 lies on the bar and goes to the second band.
    // What lies beyond the last band stays with the last.
    while (index + 1 < bands.size() && vpos >= bands[index].bottom() - roundingSlack) {
        ++index;
    }
    return index;
}

} // namespace report
