#include "sestavy/layout/generation.h"

#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/report/layout_file.h"
#include "platform/report/quick_report.h"
#include "platform/table/data_session.h"
#include "platform/table/table_files.h"
#include "platform/text/format.h"
#include "sestavy/layout/group_bands.h"
#include "sestavy/layout/staleness.h"

#include <QScopeGuard>

namespace sestavy {
namespace {

/// The characters that the columns of a layout may take together.
constexpr int reportWidth = 156;
/// The variable, and the last column of a form layout, that makes the blank line after each record.
constexpr auto spacerName = "VX_SPACE";
constexpr auto spacer = "    ";

/// An output field's column, and the width that its values alone need.
struct Column {
    report::QuickColumn quick;
    int fieldWidth = 0;

    [[nodiscard]] int captionWidth() const { return static_cast<int>(quick.caption.size()); }
};

int widthThroughPicture(FieldKind kind, int width, const QString& picture) {
    const auto shown = [&](const text::Value& empty) {
        return static_cast<int>(text::formatValue(empty, picture).size());
    };
    switch (kind) {
    case FieldKind::Text: return shown(QString(std::max(width, 1), u' '));
    case FieldKind::Date: return shown(QDate());
    case FieldKind::DateTime: return shown(QDateTime());
    // A picture of nothing but functions says nothing about the width.
    case FieldKind::Number: return picture.contains(u'9') || picture.contains(u'#') ? shown(0) : width;
    default: return width;
    }
}

Column columnOf(const SetEntry& output, const table::Field& resultField) {
    const DictionaryField& field = output.field;
    const QString picture = output.picture();
    const QString caption = output.caption();
    int width = field.length != 0 ? field.length : resultField.width;
    if (field.expression.trimmed().isEmpty() && !picture.isEmpty()) {
        width = widthThroughPicture(field.type, width, picture);
    }
    return {{resultField.name, resultField.type, std::max(width, static_cast<int>(caption.size())), caption, picture},
            width};
}

/// Nothing after a refusal. A column layout ends before the first column that does not fit, but has at least one.
std::optional<std::vector<Column>> columnsOf(const LayoutRequest& request, const table::Schema& result,
                                             platform::Messenger& messenger) {
    std::vector<Column> columns;
    int taken = 0;
    for (int n = 0; n < std::min(result.size(), static_cast<int>(request.aFld_spec.size())); ++n) {
        const SetEntry& output = request.aFld_spec[static_cast<std::size_t>(n)];
        if (!output.field.name.contains(u'.')) {
            messenger.noticeAndWait("VX_FRX() Chyba: Period type alias separater not found!");
            return std::nullopt;
        }
        Column column = columnOf(output, result[n]);
        taken += column.quick.width;
        if (request.cOutput_type != OutputType::FormReport && taken > reportWidth && n > 0) {
            break;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

std::optional<Grouping> groupingOf(const LayoutRequest& request, const table::Schema& result,
                                   platform::Messenger& messenger) {
    const DetailSummary& setUp = request.detailSummary;
    if (setUp.total < TotalKind::Count || setUp.total > TotalKind::Variance) {
        messenger.noticeAndWait(QString("VX_FRX() Chyba: VX_LIST.F_G_TYPE = %1").arg(static_cast<int>(setUp.total)));
        return std::nullopt;
    }
    if (setUp.summaryField.isEmpty() || setUp.groupFields[0].isEmpty()) {
        messenger.noticeAndWait("VX_FRX() Chyba: VX_LIST.F_G_SUM nebo VX_LIST.F_G_1ST je prázdná!");
        return std::nullopt;
    }
    QStringList ids{setUp.summaryField};
    std::copy_n(setUp.groupFields.begin(), std::clamp(setUp.levels, 1, 3), std::back_inserter(ids));
    std::vector<Group> found;
    for (const QString& id : ids) {
        const FieldPlace place = request.placeOf(id);
        if (place.position == 0) {
            return std::nullopt;
        }
        Q_ASSERT(place.position <= result.size());
        found.push_back({result[place.position - 1].name, place.description});
    }
    return Grouping{{found.begin() + 1, found.end()}, found.front().column, setUp.total};
}

/// The label and the field of column `n`, which stand one after the other.
std::pair<report::Object&, report::Object&> pairOf(report::Layout& layout, std::size_t n) {
    const auto label = std::ranges::find(layout.objects, report::ObjectType::Label, &report::Object::type) +
                       static_cast<std::ptrdiff_t>(2 * n);
    return {label[0], label[1]};
}

std::vector<report::QuickColumn> VX_RTEMP(const std::vector<Column>& columns) {
    std::vector<report::QuickColumn> quick;
    std::ranges::transform(columns, std::back_inserter(quick), &Column::quick);
    return quick;
}

report::Layout columnLayout(const std::vector<Column>& columns, report::Orientation paper) {
    report::Layout layout = report::quickReport(VX_RTEMP(columns), report::QuickKind::Columns, {}, paper);
    for (std::size_t n = 0; n < columns.size(); ++n) {
        pairOf(layout, n).first.width = columns[n].captionWidth() * nChar_width;
    }
    return layout;
}

report::Layout formLayout(const std::vector<Column>& columns, report::Orientation paper) {
    auto quick = VX_RTEMP(columns);
    quick.push_back({spacerName, table::FieldType::Character, 4, spacer});
    report::Layout layout = report::quickReport(quick, report::QuickKind::Form, {}, paper);
    const int longestCaption = std::ranges::max(columns, {}, &Column::captionWidth).captionWidth();
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const auto [label, field] = pairOf(layout, n);
        label.expr = report::quoted(columns[n].quick.caption + ':');
        label.width = (columns[n].captionWidth() + 2) * nChar_width;
        field.width = columns[n].fieldWidth * nChar_width * 2;
        field.hpos = (longestCaption + 1.5) * nChar_width;
    }
    return layout;
}

/// What became of reading the stored layout.
struct Stored {
    std::optional<report::Layout> layout; ///< Nothing when it is missing or damaged.
    std::optional<platform::Error> damage;
};

/// One that someone else is writing just now must not be written over.
Stored storedLayout(const QString& path) {
    try {
        return {files::isFile(report::layoutPath(path)) ? std::optional(report::loadLayout(path)) : std::nullopt, {}};
    } catch (const platform::Error& error) {
        if (error.number() == platform::AccessDenied || error.number() == platform::CannotRead) {
            throw;
        }
        return {std::nullopt, error};
    }
}

/// Keeps a damaged layout under a name of its own before a new one takes its place, so that what the user changed in it
/// can still be brought back. Both files are copied before either is removed: at every moment one whole copy stands.
void setAside(const QString& path, const platform::Error& damage, platform::Messenger& messenger) {
    const QString layout = report::layoutPath(path);
    const QString aside = table::asideName(layout);
    table::copyTable(layout, aside);
    files::removeFile(layout);
    files::removeFile(table::memoPath(layout));
    messenger.warn(QString("Sestava %1 je poškozena (chyba %2) a vytvoří se znovu.\n"
                           "Poškozená sestava je uložena jako %3.")
                       .arg(files::nameOf(layout))
                       .arg(damage.number())
                       .arg(files::nameOf(aside)),
                   {});
}

} // namespace

bool VX_FRX(const LayoutRequest& request, const table::Schema& aFld_spec2, platform::Messenger& messenger) {
    if (request.cReptFormFullName.trimmed().isEmpty() || request.aFld_spec.empty()) {
        messenger.noticeAndWait("VX_FRX() Chyba: Volána s chybějícím parametrem!");
        return false;
    }
    const bool isGrouped = request.cOutput_type == OutputType::DetailSummary;
    const std::optional<Grouping> grouping = isGrouped ? groupingOf(request, aFld_spec2, messenger) : std::nullopt;
    if (isGrouped && !grouping) {
        return false;
    }
    const bool isForm = request.cOutput_type == OutputType::FormReport;
    messenger.notice(isForm ? "Vytvářím řádkovou sestavu . . . " : "Vytvářím sloupcovou sestavu . . . ");
    const auto clearNotice = qScopeGuard([&] { messenger.clearNotice(); });
    const auto columns = columnsOf(request, aFld_spec2, messenger);
    if (!columns) {
        return false;
    }
    const auto paper = request.Sest_Sirka ? report::Orientation::Landscape : report::Orientation::Portrait;
    report::Layout layout = isForm ? formLayout(*columns, paper) : columnLayout(*columns, paper);
    layout.setOrientation(paper); // The user's choice holds, also for columns that must be scaled down to fit it.
    if (grouping) {
        VX_FRX_S(layout, *grouping);
    }
    report::saveLayout(layout, request.cReptFormFullName);
    return true;
}

bool provideLayout(const LayoutRequest& request, table::Cursor& result, platform::Messenger& messenger) {
    result.session().environment.set(spacerName, spacer);
    const auto [layout, damage] = storedLayout(request.cReptFormFullName);
    if (damage) {
        setAside(request.cReptFormFullName, *damage, messenger);
    }
    if (layout && !isStale(*layout, result)) {
        return true;
    }
    const QStringList missing = layout ? missingExpressions(*layout, result) : QStringList();
    return (missing.isEmpty() || request.mayRegenerate(missing)) && VX_FRX(request, result.schema(), messenger);
}

} // namespace sestavy
