#include "sestavy/layout/group_bands.h"

#include "platform/base/error.h"
#include "platform/text/strings.h"
#include "sestavy/store/ids.h"

namespace sestavy {
namespace {

using report::BandKind;
using report::Object;
using report::ObjectType;

/// Where things stand on the sheet once the group bands are in. Some start inside the bar above their band.
struct Positions {
    std::array<double, 3> totals; ///< Of level 1, 2 and 3.
    double pageFooter;
    double detail;
};

/// For one, two and three levels.
constexpr std::array positionsByLevels{Positions{{10000.000}, 14062.500, 5833.334},
                                       Positions{{15616.666, 12083.333}, 20208.333, 7916.667},
                                       Positions{{21233.333, 17700.000, 14166.667}, 26354.167, 10000.000}};

constexpr double footerHeight = 2187;
constexpr double totalLeft = 52500;

Object totalOf(const Grouping& grouping, int level, double vpos) {
    const bool isNarrow = grouping.total == TotalKind::Average || grouping.total == TotalKind::Deviation ||
                          grouping.total == TotalKind::Variance;
    Object total = Object::field(grouping.summaryColumn, totalLeft, vpos, isNarrow ? 10 * nChar_width : 23645.833);
    total.height = 1666.667;
    total.total = static_cast<report::TotalType>(grouping.total);
    total.reset = report::resetOfGroup(level);
    total.fillChar = "C";
    total.extras.comment = " ";
    total.font.style = report::Font::Bold;
    return total;
}

Object labelOf(const Group& group, TotalKind total, double vpos) {
    const QString text = text::rtrim(group.description) + footerWordOf(total);
    const auto length = static_cast<double>(report::quoted(text).size());
    Object label = Object::label(text, totalLeft - (length + 2) * nChar_width, vpos, (length + 1) * nChar_width);
    label.height = 2291.667;
    label.font.style = report::Font::Bold;
    return label;
}

/// Inserts records after the first one that `isPlace` finds, with the font and the ids of inserted records. Without
/// that place the layout is not one that the generator made, and inserting at its end would put the records into the
/// wrong band: `missing` then says which place it lacks.
void VX_FRX_F(report::Layout& layout, const std::function<bool(const Object&)>& isPlace, std::vector<Object> records,
              int& nid_number, const QString& missing) {
    const auto place = std::ranges::find_if(layout.objects, isPlace);
    if (place == layout.objects.end()) {
        throw platform::Error(platform::BadArgument, "VX_FRX", missing);
    }
    for (Object& record : records) {
        record.uniqueId = "_R" + QueryId::digits(++nid_number, 6);
        record.font.face = "Courier New";
        record.font.size = 10;
    }
    layout.objects.insert(place + 1, records.begin(), records.end());
}

/// The new bands push the detail band and the page footer down, and what stands in those must follow.
void moveDown(report::Layout& layout, const Positions& positions) {
    for (const report::Band& band : layout.bands()) {
        if (band.kind == BandKind::Detail || band.kind == BandKind::PageFooter) {
            for (const std::size_t member : band.members) {
                layout.objects[member].vpos = band.kind == BandKind::Detail ? positions.detail : positions.pageFooter;
            }
        }
    }
}

} // namespace

void VX_FRX_S(report::Layout& layout, const Grouping& grouping) {
    const std::size_t levels = grouping.groups.size();
    const Positions& positions = positionsByLevels.at(levels - 1);
    moveDown(layout, positions);

    std::vector<Object> headers;
    std::vector<Object> totals;
    std::vector<Object> labels;
    for (std::size_t i = 0; i < levels; ++i) {
        const std::size_t innermostFirst = levels - 1 - i;
        const double vpos = positions.totals[innermostFirst];
        headers.push_back(Object::band(BandKind::GroupHeader, 0, grouping.groups[i].column));
        totals.push_back(totalOf(grouping, static_cast<int>(innermostFirst) + 1, vpos));
        labels.push_back(labelOf(grouping.groups[innermostFirst], grouping.total, vpos));
    }
    totals.insert(totals.end(), labels.begin(), labels.end());

    const auto isBand = [](BandKind kind) { return [kind](const Object& object) { return object.isBand(kind); }; };
    const auto isPageNumber = [](const Object& object) {
        return object.type == ObjectType::Field && object.expr == report::pageNumberExpression;
    };
    int nid_number = 0;
    VX_FRX_F(layout, isBand(BandKind::PageHeader), headers, nid_number,
             "VX_FRX() Chyba: Nebylo nalezeno místo pro hlavičku skupiny!");
    VX_FRX_F(layout, isBand(BandKind::Detail), std::vector(levels, Object::band(BandKind::GroupFooter, footerHeight)),
             nid_number, "VX_FRX() Chyba: Nebylo nalezeno místo pro patičku skupiny!");
    VX_FRX_F(layout, isPageNumber, totals, nid_number, "VX_FRX() Chyba: Nenalezeno místo pro group footer!");
}

} // namespace sestavy
