/*
 * Lays out generated rows with the paginator and checks the pages: totals per group, page and
 * report, wrapped memos, overlaps, number pictures, cursors with relations, and errors. The pager
 * tests then ask for pages out of order and compare them with the paginator's own, by text and by
 * pixels. pagesOf collects the pages of a whole run, and linesOf and expectTidy look into them.
 * Expected totals are worked out again here from the printed prices, not taken from the table.
 */
#include "platform/report/page_painter.h"
#include "platform/report/pager.h"
#include "platform/report/quick_report.h"
#include "support/report_rows.h"
#include "support/testing.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace report {
namespace {

using support::ReportRows;
using testing::ElementsAre;

// Expects a page for as long as atEnd() is false; value() would throw on an empty result. Errors
// from the paginator pass through to the caller, where the test of refused layouts picks them up.
std::vector<Page> pagesOf(const Layout& layout, const Source& source) {
    std::vector<Page> pages;
    for (Paginator paginator(layout, source); !paginator.atEnd();) {
        pages.push_back(paginator.next().value());
    }
    return pages;
}

/// The lines that a field has put into the bands of one kind.
QStringList linesOf(const std::vector<Page>& pages, BandKind kind, const QString& name = {}) {
    QStringList lines;
    for (const Page& page : pages) {
        for (const PlacedBand& band : page.bands) {
            for (const Item& item : band.items) {
                if (band.kind == kind && (name.isEmpty() || item.name == name)) {
                    lines << item.text;
                }
            }
        }
    }
    return lines;
}

void expectTidy(const Page& page) {
    // One unit wider than the margins on every side, to allow for rounding.
    const QRectF printable = QRectF({}, paperSize(page.orientation))
                                 .adjusted(pageMargin - 1, pageMargin - 1, 1 - pageMargin, 1 - pageMargin);
    std::vector<QRectF> taken;
    for (const PlacedBand& band : page.bands) {
        for (const Item& item : band.items) {
            // A unit is taken off the height so that items which merely touch do not count as
            // overlapping. At least 0.5 is left, because QRectF treats a box without height as
            // neither contained nor intersecting, and a rule would fail the first check and escape
            // the second.
            const QRectF box(item.left, item.top, item.width, std::max(item.height - 1, 0.5));
            EXPECT_TRUE(printable.contains(box)) << item.text.toStdString();
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(box); }))
                << item.text.toStdString();
            taken.push_back(box);
        }
    }
}

// Needs at least one price, as there is no mean or minimum of none. The variance divides by the
// count, not by one less: prices 2 and 4 have the mean 3 and the variance (1 + 1) / 2 = 1.
double expectedTotal(TotalType type, const std::vector<double>& prices) {
    const auto count = static_cast<double>(prices.size());
    const double sum = std::accumulate(prices.begin(), prices.end(), 0.0);
    double variance = 0;
    for (const double price : prices) {
        variance += std::pow(price - sum / count, 2) / count;
    }
    // The order follows the values of TotalType, which start here at 1: type 1 reads the count at
    // index 0, and type 7 the variance at index 6.
    const std::array totals{
        count, sum, sum / count, std::ranges::min(prices), std::ranges::max(prices), std::sqrt(variance), variance};
    return totals[static_cast<std::size_t>(type) - 1];
}

/// Three group levels, with a total under each group, each page and the whole report.
Layout totalsLayout(TotalType type) {
    const auto band = [](BandKind kind, const char* key = "") { return Object::band(kind, 2000, key); };
    Layout layout = Layout::withBands(
        {band(BandKind::GroupHeader, "a"), band(BandKind::GroupHeader, "b"), band(BandKind::GroupHeader, "c"),
         band(BandKind::Detail), band(BandKind::GroupFooter), band(BandKind::GroupFooter), band(BandKind::GroupFooter),
         band(BandKind::PageFooter), band(BandKind::Summary)});
    layout.add(BandKind::Detail, Object::field("cena", 0, 0, 9000));
    const auto bands = layout.bands();
    // Bands 0 to 2 are the group headers and 3 is the detail, so the footers start at 4. The
    // innermost group closes first, which is why the resets run from Group3 outwards.
    std::size_t footer = 4;
    for (const Reset reset : {Reset::Group3, Reset::Group2, Reset::Group1, Reset::Page, Reset::Report}) {
        // Inside the bar above, which still counts as this band.
        Object total = Object::field("cena", 0, bands[footer].top - 1000, 20'000);
        // The total is added before the plain field, so a footer's first item is its total and its
        // second the price of a row. The totals test reads them by these positions.
        total.total = type;
        total.reset = reset;
        layout.objects.push_back(total);
        layout.objects.push_back(Object::field("cena", 30'000, bands[footer++].top, 9000));
    }
    return layout;
}

TEST(Paginator, TotalsAreRightOverThreeLevelsAndAcrossPages) {
    ReportRows data(170);
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        const auto pages = pagesOf(totalsLayout(TotalType{type}), {data.rows});
        // Enough pages that groups run across page ends.
        ASSERT_GT(pages.size(), 3U);
        // The prices printed since each footer last was.
        std::map<std::pair<BandKind, int>, std::size_t> since;
        // Grows in printed order, over all pages.
        std::vector<double> prices;
        std::array<int, 4> footers{};
        for (const PlacedBand& band : pages | std::views::transform(&Page::bands) | std::views::join) {
            if (band.kind == BandKind::Detail) {
                prices.push_back(band.items[0].text.toDouble());
                continue;
            }
            // Takes the count of prices at this footer's last printing and stores the present one.
            // If a footer came after 6 prices and comes again after 10, it covers those at 6 to 9;
            // a footer not seen before starts from 0. Kind and level together make the key, as
            // page footer and summary share level 0.
            const std::size_t first = std::exchange(since[{band.kind, band.level}], prices.size());
            const std::vector covered(prices.begin() + static_cast<std::ptrdiff_t>(first), prices.end());
            // Leaves room for a total rounded to two decimals, which may be off by 0.005.
            EXPECT_NEAR(band.items[0].text.toDouble(), expectedTotal(TotalType{type}, covered), 0.0051);
            EXPECT_EQ(band.items[1].text.toDouble(), prices.back()) << "a footer shows its own last row";
            ++footers[static_cast<std::size_t>(band.level)];
        }
        EXPECT_EQ(prices.size(), 170U);
        // Level 0 counts one page footer for each page and the one summary, hence the extra 1.
        // Levels 1 to 3 count the groups, from the outermost to the innermost.
        EXPECT_THAT(footers, ElementsAre(pages.size() + 1, 3, 8, 31));
    }
}

TEST(Paginator, KeysThatSortAsEqualMakeOneGroup) {
    ReportRows data(0);
    for (const char* key : {"Čáp", "čáp", "ČÁP", "Cap"}) {
        data.rows.append({{"A", key}, {"CENA", 1}});
    }
    const auto pages = pagesOf(totalsLayout(TotalType::Count), {data.rows});
    // The pattern keeps lines of a single digit, which are the counts, and drops the plain prices
    // in the same footers. The other two keys are left unset, so all three levels close together:
    // three rows, then one.
    EXPECT_THAT(linesOf(pages, BandKind::GroupFooter).filter(QRegularExpression("^\\d$")),
                ElementsAre("3", "3", "3", "1", "1", "1"));
}

TEST(Paginator, MemosWrapAndRunOverPagesWithoutLosingAWord) {
    ReportRows data(3);
    QStringList words;
    for (int n = 0; n < 2500; ++n) {
        // Every 97th word ends its line, so that breaks in the memo itself are mixed with those
        // made by wrapping.
        words << QString(n % 97 == 0 ? "řádek%1\r\n" : "slovo%1").arg(n);
    }
    // The run of 400 letters has no space to break at and must be split inside the word.
    data.rows.replace("POZN", words.join(u' ') + QString(400, u'W'));
    for (const QuickKind kind : {QuickKind::Columns, QuickKind::Form}) {
        const auto pages =
            pagesOf(quickReport({{"POZN", table::FieldType::Memo}, {"NAZEV", table::FieldType::Character, 26}}, kind),
                    {data.rows});
        EXPECT_GT(pages.size(), 1U);
        std::ranges::for_each(pages, expectTidy);
        // Spaces are removed from both sides, since wrapping uses them up at line ends. The filter
        // leaves out the lines of the name field.
        EXPECT_TRUE(
            linesOf(pages, BandKind::Detail).filter(QRegularExpression("slovo|řádek|W")).join("").remove(u' ') ==
            data.rows.text("POZN").simplified().remove(u' '));
        // A memo that runs over several pages must not print its row's other field again.
        EXPECT_EQ(linesOf(pages, BandKind::Detail, "nazev").size(), 3);
    }
}

TEST(Paginator, NothingOverlapsOrLeavesThePaper) {
    ReportRows data(70);
    // Twelve columns of 26 characters are too wide for upright paper and have to be scaled down.
    Layout wide =
        quickReport(std::vector<QuickColumn>(12, {"NAZEV", table::FieldType::Character, 26}), QuickKind::Columns);
    wide.setOrientation(Orientation::Portrait);

    Layout crowded = quickReport({{"NAZEV", table::FieldType::Character, 3}, {"CENA", table::FieldType::Numeric, 1}},
                                 QuickKind::Columns);
    // Objects that cannot stay where they are put: a number far too long for its width, a label
    // that starts left of the margin, and a large text that reaches across the page.
    crowded.add(BandKind::Detail, Object::field("cena * 1000000", 0, 0, 500));
    crowded.add(BandKind::Detail, Object::label("Dlouhý popisek přes všechno", -3000, 900, 500));
    Object large = Object::field("nazev", 70'000, 100, 90'000);
    large.font.size = 30;
    crowded.add(BandKind::Detail, large);

    for (const Layout& layout : {wide, crowded}) {
        std::ranges::for_each(pagesOf(layout, {data.rows}), expectTidy);
    }
    // One line for each of 12 fields in 70 rows, so 840; a wrapped name would add to them.
    EXPECT_EQ(linesOf(pagesOf(wide, {data.rows}), BandKind::Detail).size(), 12 * 70) << "scaled, not wrapped";
}

TEST(Paginator, NumbersTakeTheirPictureAndEndUnderTheirCaption) {
    ReportRows data(3);
    const auto pages =
        pagesOf(quickReport({{"cena * 10", table::FieldType::Numeric, 12, "Cena", "999.9"}}, QuickKind::Columns),
                {data.rows, u','});
    // The decimal comma comes from the source, though the picture is written with a point. The
    // third number must not turn into asterisks.
    EXPECT_THAT(linesOf(pages, BandKind::Detail), ElementsAre("0,0", "791,9", testing::Not("*****")));
    // Band 0 holds the caption and bands 1 to 3 the rows. Right edges may differ by one unit.
    for (std::size_t band = 1; band <= 3; ++band) {
        EXPECT_NEAR(pages[0].bands[band].items[0].right(), pages[0].bands[0].items[0].right(), 1);
    }
}

TEST(Paginator, TellsTheDesignerWhichFieldsPrintAgainstTheirRightEdge) {
    ReportRows data(3);
    const auto object = [](const char* expression, TotalType total = TotalType::None, const char* fillChar = "") {
        Object field = Object::field(expression, 0, 0, 9000);
        field.total = total;
        field.fillChar = fillChar;
        return field;
    };
    // The type of what is printed decides, not that of the field alone: a count of names is a
    // number, while the highest name is still text. The fill character "C" makes a plain number
    // print as text but does not affect its sum. A field that the table lacks gives false and no
    // error, and a label is text even when it is all digits.
    const std::pair<Object, bool> cases[]{
        {object("cena * 2"), true},
        {object("cena", TotalType::None, "C"), false},
        {object("cena", TotalType::Sum, "C"), true},
        {object("nazev"), false},
        {object("nazev", TotalType::Count), true},
        {object("nazev", TotalType::Highest), false},
        {object("vyrobce"), false},
        {Object::label("123", 0, 0, 9000), false},
    };
    for (const auto& [field, right] : cases) {
        EXPECT_EQ(printsAlignedRight(field, data.rows), right) << field.expr.toStdString();
    }
}

TEST(Paginator, RunsOverACursorAsItIsAndPutsItBack) {
    ReportRows data(130);
    auto& owners = data.session.createCursor(
        "OWNERS", {{"A", table::FieldType::Character, 4}, {"JMENO", table::FieldType::Character, 9}});
    owners.append({{"A", "a1"}, {"JMENO", "Eva"}});
    // A second owner with the same key: with the skip set below, one row of the table prints once
    // for each of them.
    owners.append({{"A", "a1"}, {"JMENO", "Jan"}});
    owners.createTag({"A", "A"});
    owners.setOrder("A");
    data.rows.createTag({"A", "A"});
    // Descending, so "a1" is expected before "a0".
    data.rows.setOrder("A", true);
    data.rows.setFilter("b = 'b0' AND c = 'c0' AND (cena = 0 OR '<60>' $ nazev)");
    data.rows.relate(owners, "A");
    data.rows.setSkip(&owners);
    data.session.environment.set("znak", "/");
    data.rows.goTo(77);

    const Layout layout =
        quickReport({{"TRIM(a) + m.znak + owners.jmeno", table::FieldType::Character, 20}}, QuickKind::Columns);
    // "a0" has no owner, yet its row is printed once, with nothing after the slash.
    EXPECT_THAT(linesOf(pagesOf(layout, {data.rows}), BandKind::Detail), ElementsAre("a1/Eva", "a1/Jan", "a0/"));
    // Printing moves through the rows, and the cursor must be back on the row it was left at.
    EXPECT_EQ(data.rows.row(), 77);

    // No row passes, and there is still one page with its number.
    data.rows.setFilter(".F.");
    const auto pages = pagesOf(layout, {data.rows});
    EXPECT_THAT(linesOf(pages, BandKind::PageFooter, pageNumberExpression), ElementsAre("1"));
    EXPECT_THAT(linesOf(pages, BandKind::Detail), testing::IsEmpty());
}

TEST(Paginator, RefusesWhatCannotBePrinted) {
    ReportRows data(3);
    const auto errorFor = [&](const Layout& layout) { return support::errorOf([&] { pagesOf(layout, {data.rows}); }); };
    const auto missing = errorFor(quickReport({{"VYROBCE"}}, QuickKind::Form));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number(), 12);
    EXPECT_EQ(missing->name(), "VYROBCE");

    Layout layout = quickReport({{"NAZEV"}}, QuickKind::Columns);
    // Higher than a page has room for, so the band could never be placed.
    layout.setBandHeight(0, 200'000);
    EXPECT_TRUE(errorFor(layout));

    layout = totalsLayout(TotalType::Sum);
    // Changes the first total found, which then has to add up names.
    std::ranges::find(layout.objects, TotalType::Sum, &Object::total)->expr = "nazev";
    EXPECT_EQ(errorFor(layout).value().number(), platform::TypeMismatch);
}

TEST(Pager, FindsPagesThatItNoLongerKeeps) {
    ReportRows data(300);
    const Layout layout = quickReport(quickColumns(data.rows.schema()), QuickKind::Columns);
    const auto pages = pagesOf(layout, {data.rows});
    const auto last = static_cast<int>(pages.size());
    // Kept by their number, or by their items, of which a page has hundreds.
    for (const auto& [keptPages, keptItems] : {std::pair{2, Pager::usualKeptItems}, std::pair{200, 1UL}}) {
        Pager pager(layout, {data.rows}, keptPages, keptItems);
        // The number of pages is unknown until the end has been reached, which the jump to 999
        // brings about.
        EXPECT_FALSE(pager.pageCount());
        for (const int number : {3, 999, last - 1, 2, 0}) {
            pager.goTo(number);
            // The same limits as the pager's: 0 becomes page 1 at index 0, and 999 the last page
            // at index last - 1.
            const Page& expected = pages[static_cast<std::size_t>(std::clamp(number, 1, last) - 1)];
            QStringList shown;
            pager.page().forEachItem([&](BandKind kind, const DrawnItem& item) {
                if (kind == BandKind::Detail) {
                    shown << item.text;
                }
            });
            EXPECT_EQ(pager.page().number(), expected.number);
            EXPECT_EQ(shown, linesOf({expected}, BandKind::Detail));
        }
        EXPECT_EQ(pager.pageCount(), last);
    }
}

// A template because it draws both the paginator's pages and the compact ones of the pager, which
// are different types.
template <typename AnyPage>
QImage imageOf(const AnyPage& page) {
    constexpr double dotsPerInch = 150;
    QImage image((QSizeF(paperSize(Orientation::Portrait)) * dotsPerInch / unitsPerInch).toSize(),
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which would make equal pages compare as different.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPage(painter, page, dotsPerInch);
    return image;
}

/// The preview keeps its pages compact, which must not show: a list scaled down to fit, with bold captions, an italic
/// field, texts set smaller to fit and a rule, draws pixel for pixel as the pages that the paginator made.
TEST(Pager, KeepsPagesThatDrawAsTheyWereMade) {
    ReportRows data(300);
    Layout layout = quickReport(quickColumns(data.rows.schema()), QuickKind::Columns);
    layout.add(BandKind::PageHeader, Object::line(0, 1200, 60'000));
    // Placed far to the right of the paper, which forces the whole list to be scaled down.
    Object far = Object::field("nazev", 300'000, 0, 4000);
    far.font.style = Font::Italic;
    layout.add(BandKind::Detail, far);
    const auto pages = pagesOf(layout, {data.rows});
    ASSERT_GT(pages.size(), 1U);
    Pager pager(layout, {data.rows});
    for (const Page& page : pages) {
        pager.goTo(page.number);
        // Stops at a wrong page, as comparing its picture would say nothing about how pages are
        // kept.
        ASSERT_EQ(pager.page().number(), page.number);
        EXPECT_TRUE(imageOf(pager.page()) == imageOf(page)) << "page " << page.number;
    }
}

} // namespace
} // namespace report
