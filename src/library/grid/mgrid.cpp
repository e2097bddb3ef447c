/*
 * Shows a table's records, or only those that belong to the parent's record, and keeps the list,
 * the current row and the widths in step with the table. `Refresh` does this in a fixed order:
 * list, follow the cursor, fit the columns. `columns_` is indexed by logical section, while
 * `columns()` and `columnWithTag()` speak of places on screen. `Init` and `Destroy` enclose the
 * use of a table, and the layout manager exists only between them.
 */
#include "library/grid/mgrid.h"

#include "library/grid/gridzmena.h"
#include "library/grid/parent_link.h"
#include "platform/text/strings.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace library {

namespace {

constexpr int headerHeight = 23;

std::vector<table::Position> childRows(table::Cursor& child, const text::Value& key) {
    std::vector<table::Position> positions;
    // A blank key links to nothing.
    if (!key.isEmpty()) {
        for (const table::RowId row : child.rowsWithKey(child.order(), key)) {
            positions.push_back({row});
        }
    }
    return positions;
}

void shareSpareRoom(QTableView& grid, const std::vector<int>& columns) {
    constexpr int mostForOne = 48;
    const int room =
        grid.contentsRect().width() - grid.verticalScrollBar()->sizeHint().width() - grid.horizontalHeader()->length();
    // The caller must pass at least one column. 300 pixels for 4 columns would be 75 each and are
    // cut to 48; when there is no room to spare, the share is 0.
    const int share = std::clamp(room / static_cast<int>(columns.size()), 0, mostForOne);
    for (const int column : columns) {
        grid.setColumnWidth(column, grid.columnWidth(column) + share);
    }
}

} // namespace

mgrid::mgrid(BaseForm& form, const QString& name)
    : CursorView(form.context().errors, &form), form_(form), oInGrid_(*this, form.context().messenger) {
    setObjectName(name);
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
    horizontalHeader()->setMinimumHeight(headerHeight);
}

mgrid::~mgrid() = default;

void mgrid::Init(table::Cursor& recordSource, const GridLayout& designed) {
    oZmena_.reset();
    rows().setCursor(&recordSource);
    // Forgets what was listed, so that the next refresh builds the list anew for this table.
    listed_.reset();
    if (form_.context().globals.variant == host::Variant::Delmaro) {
        // Created before the columns are set, because `setColumns` shows sort icons only when a
        // manager exists. The saved layout comes after the designed one and may replace it.
        oZmena_ = std::make_unique<gridzmena>(*this, designed);
    }
    setColumns(designed);
    if (oZmena_) {
        oZmena_->LoadGrid();
    }
    Refresh();
}

void mgrid::Destroy() {
    if (oZmena_) {
        // Saving reads the table's alias and the live header, so it must come before the cursor is
        // taken away.
        oZmena_->SaveGrid();
        oZmena_.reset();
    }
    rows().setCursor(nullptr);
}

void mgrid::Refresh() {
    // A grid that is out of sight catches up when it is shown.
    if (rows().cursor() && isVisible()) {
        list();
        followCursor();
        fitColumns();
    }
}

void mgrid::list() {
    table::Cursor& records = RecordSource();
    const auto link = parentLinkOf(records);
    const bool ofParent = link && !records.order().isEmpty();
    // These values decide which rows are listed and in what order. While they are unchanged the
    // positions are kept and only the values are read again.
    const Listed now{records.revision(), records.order(), records.filter(), records.skip(),
                     ofParent ? link->parentKey() : text::Value()};
    if (now == listed_) {
        rows().reread();
        return;
    }
    listed_ = now;
    oInGrid_.forgetRows();
    rows().setPositions(ofParent ? childRows(records, now.parentKey) : records.positions());
}

GridLayout mgrid::columns() const {
    GridLayout shown;
    for (int place = 0; place < std::ssize(columns_); ++place) {
        const int column = horizontalHeader()->logicalIndex(place);
        shown.push_back(columns_[column]);
        // A width of 0 is passed on as it is: that column still waits to be fitted.
        if (shown.back().width > 0) {
            shown.back().width = columnWidth(column);
        }
    }
    return shown;
}

void mgrid::setColumns(const GridLayout& columns) {
    const bool sortable = oZmena_ && ZmenaVzhledu && !ZakazatTrideni;
    std::vector<ui::ModelColumn> modelColumns;
    for (const GridColumn& column : columns) {
        const QString icon = sortable && !column.tag.isEmpty() ? "sort" : column.picture;
        const QIcon picture = icon.isEmpty() ? QIcon() : ui::icon(icon);
        modelColumns.push_back({column.source, column.caption, {}, !column.readOnly, picture});
    }
    rows().setColumns(std::move(modelColumns));
    columns_ = columns;
    for (int column = 0; column < std::ssize(columns_); ++column) {
        // Puts section n at place n. Going from the left, each move leaves the places already
        // settled alone, so logical and visual numbers agree afterwards.
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), column);
        if (columns_[column].width > 0) {
            setColumnWidth(column, columns_[column].width);
        }
    }
    Refresh();
}

void mgrid::fitColumns() {
    std::vector<int> fitted;
    for (int column = 0; column < std::ssize(columns_); ++column) {
        if (columns_[column].width == 0) {
            fitColumn(column);
            // Storing the width marks the column as fitted, so later refreshes leave it alone.
            columns_[column].width = columnWidth(column);
            fitted.push_back(column);
        }
    }
    if (!fitted.empty()) {
        // Later, because a grid that is only being shown does not have its size yet.
        QTimer::singleShot(0, this, [this, fitted, fittedAmong = columns_] {
            if (columns_ == fittedAmong) {
                shareSpareRoom(*this, fitted);
            }
        });
    }
}

int mgrid::columnWithTag(const QString& tag) const {
    const GridLayout shown = columns();
    const auto found =
        std::ranges::find_if(shown, [&](const GridColumn& column) { return text::sameName(column.tag, tag); });
    // An empty tag is refused, since it would match the columns that do not sort.
    return found == shown.end() || tag.isEmpty() ? -1 : static_cast<int>(found - shown.begin());
}

void mgrid::Reorder(const QString& tag) {
    const int line = currentIndex().row() - verticalScrollBar()->value();
    RecordSource().setOrder(tag);
    Refresh();
    if (line >= 0 && currentIndex().isValid()) {
        // The pending layout is done now, so that the scroll bar has its new range before its
        // value is set.
        executeDelayedItemsLayout();
        verticalScrollBar()->setValue(currentIndex().row() - line);
    }
}

void mgrid::Trideni(std::optional<int> column) {
    if (oZmena_) {
        oZmena_->Trideni(column);
    }
}

void mgrid::keyPressEvent(QKeyEvent* event) {
    // Starts as true, so a key whose search breaks off under the guard is not passed on as well.
    bool taken = true;
    form_.guard("KeyPress", [&] { taken = oInGrid_.KeyPress(*event); });
    if (!taken) {
        CursorView::keyPressEvent(event);
    }
}

void mgrid::contextMenuEvent(QContextMenuEvent* event) {
    if (PraveTlac && currentIndex().isValid()) {
        form_.guard("PraveTlac", PraveTlac);
    } else {
        // An ignored event goes on to the parent widget.
        event->ignore();
    }
}

void mgrid::showEvent(QShowEvent* event) {
    // Qt already counts the widget as visible during this event, so the refresh passes its own
    // test.
    CursorView::showEvent(event);
    form_.guard("Refresh", [this] { Refresh(); });
}

} // namespace library
