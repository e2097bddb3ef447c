/*
 * Stores a layout as a table with one record for each object, and reads it back. `forEachColumn`
 * is the one list that ties columns to members; the schema, the reading, the writing and the check
 * of a found table all go through it, so they cannot drift apart. Loading first checks the columns
 * and then the values, and either failure ends in the same error.
 */
#include "platform/report/layout_file.h"

#include "platform/base/error.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "platform/table/table_writer.h"
#include "platform/text/strings.h"

#include <cmath>

namespace report {
namespace {

using table::FieldType;

/// The columns of the table, each with the member of `object` that it holds.
template <typename AnyObject, typename Visit>
void forEachColumn(AnyObject& object, Visit visit) {
    const auto number = [](const char* name, int width, int decimals = 0) {
        return table::Field{name, FieldType::Numeric, width, decimals};
    };
    // The order here is the order of the columns and also of the values that `valuesOf` returns,
    // so a new member needs just one line. `object` is const for writing and for the schema, and
    // changeable for reading.
    visit({"PLATFORM", FieldType::Character, 8}, object.platform);
    visit({"UNIQUEID", FieldType::Character, 10}, object.uniqueId);
    visit(number("OBJTYPE", 2), object.type);
    visit(number("OBJCODE", 3), object.code);
    visit({"EXPR", FieldType::Memo}, object.expr);
    visit(number("VPOS", 12, 3), object.vpos);
    visit(number("HPOS", 12, 3), object.hpos);
    visit(number("HEIGHT", 12, 3), object.height);
    visit(number("WIDTH", 12, 3), object.width);
    visit({"FONTFACE", FieldType::Memo}, object.font.face);
    visit(number("FONTSIZE", 3), object.font.size);
    visit(number("FONTSTYLE", 3), object.font.style);
    visit({"PICTURE", FieldType::Memo}, object.picture);
    visit(number("TOTALTYPE", 2), object.total);
    visit(number("RESETTOTAL", 2), object.reset);
    visit({"FILLCHAR", FieldType::Character, 1}, object.fillChar);
    auto& extras = object.extras;
    visit({"COMMENT", FieldType::Memo}, extras.comment);
    visit(number("MODE", 3), extras.mode);
    visit({"TOP", FieldType::Logical}, extras.top);
    visit({"NOREPEAT", FieldType::Logical}, extras.noRepeat);
    visit(number("SPACING", 2), extras.spacing);
    visit({"SUPALWAYS", FieldType::Logical}, extras.supAlways);
    visit(number("SUPRPCOL", 1), extras.supRpCol);
    visit(number("SUPGROUP", 2), extras.supGroup);
    visit({"SUPOVFLOW", FieldType::Logical}, extras.supOvflow);
    visit(number("PENRED", 5), extras.pen[0]);
    visit(number("PENGREEN", 5), extras.pen[1]);
    visit(number("PENBLUE", 5), extras.pen[2]);
    visit(number("FILLRED", 5), extras.fill[0]);
    visit(number("FILLGREEN", 5), extras.fill[1]);
    visit(number("FILLBLUE", 5), extras.fill[2]);
}

table::Schema layoutSchema() {
    std::vector<table::Field> fields;
    // Only there to be walked over; its values are ignored.
    const Object any;
    forEachColumn(any, [&](const table::Field& field, const auto&) { fields.push_back(field); });
    return fields;
}

Object readObject(const table::Cursor& records) {
    Object object;
    // The member's type picks the conversion, so a column's type and its member must suit each
    // other.
    forEachColumn(object, [&]<typename Member>(const table::Field& field, Member& member) {
        const text::Value value = records.value(field.name);
        if constexpr (std::is_same_v<Member, QString>) {
            // Character columns are padded to their width, as "WINDOWS" is in a column of 8, while
            // spaces at the end of a memo belong to the text.
            member = field.type == FieldType::Memo ? value.text() : text::rtrim(value.text());
        } else if constexpr (std::is_same_v<Member, bool>) {
            member = value.logical();
        } else if constexpr (std::is_same_v<Member, double>) {
            member = value.number();
        } else {
            // Takes whole numbers and enums alike, without a check of the range. A record type
            // that `ObjectType` does not name therefore keeps its number, is not printed, and is
            // saved with the same number again.
            member = static_cast<Member>(value.integer());
        }
    });
    // Older layouts may hold a face as the designer listed it then, with its foundry.
    object.font.face = Font::familyOf(object.font.face);
    return object;
}

std::vector<text::Value> valuesOf(const Object& object) {
    std::vector<text::Value> values;
    forEachColumn(object, [&]<typename Member>(const table::Field&, const Member& member) {
        // Enums are stored as their codes, the counterpart of the cast in `readObject`.
        if constexpr (std::is_enum_v<Member>) {
            values.emplace_back(static_cast<int>(member));
        } else {
            values.emplace_back(member);
        }
    });
    return values;
}

bool hasLayoutColumns(const table::Schema& found) {
    // Columns are matched by name, so their order is free and further ones do no harm.
    return std::ranges::all_of(layoutSchema(), [&](const table::Field& field) {
        const auto index = found.find(field.name);
        // A memo that is a text field of a few bytes would give every object an empty expression or picture.
        return index && found[*index].shape().type == field.shape().type &&
               (found[*index].type == FieldType::Memo) == (field.type == FieldType::Memo);
    });
}

bool makesSense(const Object& object) {
    // 50,000,000 units. A place may be negative, as it is tested without its sign, but a height or
    // width may not. A NaN fails both comparisons and so is refused too.
    constexpr double farthest = 5'000 * unitsPerInch;
    constexpr double largestFont = 200;
    const auto isLength = [](double length) { return length >= 0 && length <= farthest; };
    if (!object.isPrinted()) {
        // A band's height must hold up because the tops of the bands below are sums of it. Other
        // records that are not printed pass as they are.
        return object.type != ObjectType::Band || isLength(object.height);
    }
    // `total` was cast from whatever number the table held, so its range is checked here. A line
    // has no text, so its font does not matter.
    return isLength(std::abs(object.vpos)) && isLength(std::abs(object.hpos)) && isLength(object.height) &&
           isLength(object.width) && object.total >= TotalType::None && object.total <= TotalType::Variance &&
           (!object.hasText() || (object.font.size >= 1 && object.font.size <= largestFont));
}

bool makesSense(const Layout& layout) {
    // `LayoutEditor` takes the detail band for granted, and the header is where the orientation is
    // kept. An empty layout fails here.
    return std::ranges::count(layout.objects, ObjectType::Header, &Object::type) > 0 &&
           std::ranges::any_of(layout.objects, [](const Object& object) { return object.isBand(BandKind::Detail); }) &&
           std::ranges::all_of(layout.objects, [](const Object& object) { return makesSense(object); });
}

} // namespace

QString layoutPath(const QString& path) {
    // Another extension is kept and not replaced: "LIST.OLD" becomes "LIST.OLD.FRX".
    return text::sameName(files::extensionOf(path), u"FRX") ? path : path + ".FRX";
}

Layout loadLayout(const QString& path) {
    table::DataSession session;
    table::Cursor& records = session.open(layoutPath(path), {.alias = "LAYOUT", .readOnly = true, .bare = true});
    Layout layout;
    // Without the right columns nothing is read, and the empty layout then fails the check below.
    if (hasLayoutColumns(records.schema())) {
        for (; !records.atEnd(); records.next()) {
            layout.objects.push_back(readObject(records));
        }
    }
    if (!makesSense(layout)) {
        const QString name = files::nameOf(layoutPath(path));
        throw platform::Error(platform::DamagedTable, layoutPath(path),
                              QString("Sestava '%1' je poškozena.").arg(name));
    }
    return layout;
}

void saveLayout(const Layout& layout, const QString& path) {
    table::TableWriter writer(layoutPath(path), {.schema = layoutSchema()});
    // Records are written in the order of the list, which must be kept because the bands are
    // stacked in that order when the layout is read.
    for (const Object& object : layout.objects) {
        writer.append(valuesOf(object));
    }
    // Reached only when every record has been appended, since an exception above leaves the
    // function first.
    writer.commit();
}

} // namespace report
