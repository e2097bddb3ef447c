#pragma once

// A layout is a list of records in file order: a header, the bands from top to bottom, and the objects that are
// printed.
//
// Lengths are in 1/10,000 inch. Objects do not name their band. They stand on one sheet on which the bands lie one
// under another, each with a bar below it, and an object that starts inside a bar belongs to the band below that bar.

#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace report {

constexpr double unitsPerInch = 10'000;
constexpr double unitsPerPoint = unitsPerInch / 72;
constexpr double barHeight = 2083.333;
/// Left blank on every side of the paper.
constexpr double pageMargin = 3250;
/// The height of an object that holds one line in the default font.
constexpr double lineHeight = 1458.333;

/// The expressions of the page footer's date and page number.
constexpr auto dateExpression = "DATE()";
constexpr auto pageNumberExpression = "_PAGENO";

// The values of these enums are the codes that are stored.
enum class ObjectType { Header = 1, Label = 5, Line = 6, Field = 8, Band = 9 };
enum class BandKind {
    Title = 0,
    PageHeader = 1,
    GroupHeader = 3,
    Detail = 4,
    GroupFooter = 5,
    PageFooter = 7,
    Summary = 8
};
enum class TotalType { None, Count, Sum, Average, Lowest, Highest, Deviation, Variance };
/// After what a total starts anew.
enum class Reset { Report = 1, Page = 2, Group1 = 6, Group2 = 7, Group3 = 8 };
enum class Orientation { Portrait = 0, Landscape = 1 };

/// Levels count from 1, the outermost.
[[nodiscard]] constexpr Reset resetOfGroup(int level) {
    return static_cast<Reset>(static_cast<int>(Reset::Group1) + level - 1);
}

/// A4.
[[nodiscard]] QSizeF paperSize(Orientation orientation);
[[nodiscard]] double printableWidth(Orientation orientation);

struct Font {
    enum Style { Plain = 0, Bold = 1, Italic = 2, Underlined = 4 };

    /// The family without the foundry that a desktop's list of faces may give with it: "Nimbus Sans [URW ]" is
    /// "Nimbus Sans". The style comes from `style`, and one foundry may hold only some styles of its family.
    [[nodiscard]] static QString familyOf(const QString& face);

    QString face = "Arial";
    double size = 8; ///< Points.
    int style = Plain;

    bool operator==(const Font&) const = default;
};

/// What the file format holds for each record besides, and printing takes no notice of.
struct Extras {
    QString comment;
    int mode = 1;
    bool top = true;
    bool noRepeat = false;
    int spacing = 0;
    bool supAlways = true;
    int supRpCol = 3;
    int supGroup = 0;
    bool supOvflow = false;
    std::array<int, 3> pen{-1, -1, -1};
    std::array<int, 3> fill{-1, -1, -1};

    bool operator==(const Extras&) const = default;
};

/// One record.
struct Object {
    ObjectType type = ObjectType::Label;
    int code = 0; ///< A band's `BandKind`.
    /// A label's text between double quotes, a field's or a group's expression, the header's printer settings.
    QString expr;
    double vpos = 0;
    double hpos = 0;
    double height = 0;
    double width = 0;
    Font font;
    QString picture; ///< Between double quotes.
    TotalType total = TotalType::None;
    Reset reset = Reset::Report;
    /// "C" sets a field as running text, from the left, even where its value is a number. Totals stay aligned right.
    QString fillChar;
    QString platform = "WINDOWS";
    QString uniqueId;
    Extras extras;

    [[nodiscard]] static Object band(BandKind kind, double height, const QString& groupExpression = {});
    [[nodiscard]] static Object label(const QString& text, double hpos, double vpos, double width);
    [[nodiscard]] static Object field(const QString& expression, double hpos, double vpos, double width);
    /// A horizontal rule.
    [[nodiscard]] static Object line(double hpos, double vpos, double width);

    [[nodiscard]] bool isBand(BandKind kind) const {
        return type == ObjectType::Band && code == static_cast<int>(kind);
    }
    [[nodiscard]] bool hasText() const { return type == ObjectType::Label || type == ObjectType::Field; }
    [[nodiscard]] bool isDateOrPageNumber() const { return expr == dateExpression || expr == pageNumberExpression; }
    [[nodiscard]] bool isPrinted() const { return hasText() || type == ObjectType::Line; }

    bool operator==(const Object&) const = default;
};

/// A text as `expr` and `picture` hold it. Only the outer quotes count, so the text itself may hold any.
[[nodiscard]] QString quoted(const QString& text);
[[nodiscard]] QString unquoted(const QString& stored);

/// A band as it lies on the sheet.
struct Band {
    std::size_t record = 0;
    BandKind kind = BandKind::Detail;
    int level = 0; ///< Of a group's header or footer.
    double top = 0;
    double height = 0;
    std::vector<std::size_t> members; ///< The records of its labels, fields and lines.

    [[nodiscard]] double bottom() const { return top + height; }
    /// How far below the band's top an object is printed.
    [[nodiscard]] double offsetOf(const Object& object) const { return std::max(0.0, object.vpos - top); }
};

struct Layout {
    std::vector<Object> objects;

    /// A header and the bands, from top to bottom: the start of a layout that is put together in code.
    [[nodiscard]] static Layout withBands(const std::vector<Object>& bands, Orientation orientation = {});

    [[nodiscard]] Orientation orientation() const;
    /// Replaces all printer settings.
    void setOrientation(Orientation orientation);

    [[nodiscard]] std::vector<Band> bands() const;
    /// Adds an object whose `vpos` counts from the top of the first band of this kind, which must exist.
    void add(BandKind kind, Object object);
    /// Moves what lies below along. A band does not shrink beyond the objects in it.
    void setBandHeight(std::size_t band, double height);

    bool operator==(const Layout&) const = default;
};

/// Which of `bands` (not empty) an object that starts at `vpos` belongs to.
[[nodiscard]] std::size_t bandAt(const std::vector<Band>& bands, double vpos);

} // namespace report
