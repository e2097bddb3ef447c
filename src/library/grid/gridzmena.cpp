/*
 * Changes the order and choice of a grid's columns through its header, and stores the result under
 * the grid's name. `LoadGrid` first sets the saved columns and then sorts, because the sorted
 * column is looked up among those shown. Sorting moves one column to the front and remembers its
 * home in `moved_`; sorting anew, or saving, first takes it back. `ZmenitGrid` is the one way to
 * new columns here, for a saved layout as for the designed one.
 */
#include "library/grid/gridzmena.h"

#include "library/controls/menulib.h"
#include "library/form_host.h"
#include "library/grid/mgrid.h"
#include "library/grid/saved_layouts.h"
#include "platform/text/strings.h"
#include "platform/ui/kept_position.h"

#include <QHeaderView>

#include <ranges>

namespace library {

using namespace std::chrono_literals;

gridzmena::gridzmena(mgrid& grid, GridLayout designed) : grid_(grid), aPuvodniVzhled_(std::move(designed)) {
    // Without this flag the header gets no menu and no double click, but the public methods can
    // still be called.
    if (!grid.ZmenaVzhledu) {
        return;
    }
    auto& errors = grid.form().context().errors;
    QHeaderView* header = grid.horizontalHeader();
    header->setSectionsMovable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(errors, header, &QWidget::customContextMenuRequested, this, [this] { RightClick_Header(); });
    if (!grid.ZakazatTrideni) {
        // The signal gives a logical section, while `Trideni` takes the place on screen; the two
        // differ once columns have been moved.
        ui::connectGuarded(errors, header, &QHeaderView::sectionDoubleClicked, this,
                           [this, header](int section) { Trideni(header->visualIndex(section)); });
    }
    oTimer_.setSingleShot(true);
    oTimer_.setInterval(100ms);
    ui::connectGuarded(errors, &oTimer_, &QTimer::timeout, this, [this] {
        const ui::KeptPosition kept(grid_.RecordSource());
        Zmena_ ? grid_.form().desktop().host->GridZmena(grid_) : NastavStandardVzhled();
    });
}

QString gridzmena::GridName() const {
    QStringList names{grid_.form().name()};
    // The walk goes from the grid outwards and inserts each name right after the form's, so the
    // outermost container comes first: form F, page P and grid G give "F.P.G". Names that begin
    // with "qt_" belong to Qt's own inner widgets. The result is the key for loading and saving,
    // so renaming a container loses the layouts stored under the old name.
    for (const QWidget* widget = &grid_; widget != &grid_.form(); widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            names.insert(1, widget->objectName());
        }
    }
    return names.join('.').toUpper();
}

QStringList gridzmena::SeznamTabulek() const {
    QStringList tables = grid_.Tabulky.trimmed().toUpper().split(',');
    // `indexOf` gives -1 when nothing matches, and `mid` then takes the whole list.
    return tables.mid(0, tables.indexOf(""));
}

void gridzmena::RightClick_Header() {
    const int chosen =
        ShowMenu(grid_.form().mainWindow(), {{"Změna sloupců", "Změna pořadí a výběru sloupců"},
                                             {"Obnovení standardního vzhledu", "Nastavení mřížky do původního stavu"}});
    if (chosen != 0) {
        Zmena_ = chosen == 1;
        oTimer_.start();
    }
}

void gridzmena::LoadGrid() {
    if (!grid_.ZmenaVzhledu && !grid_.UkladatPoradi) {
        return;
    }
    host::Context& context = grid_.form().context();
    std::optional<SavedLayout> saved;
    grid_.form().withConveniences(
        "LoadGrid", [&] { saved = SavedLayouts(context, GridName()).load(grid_.RecordSource().alias()); });
    if (!saved) {
        return;
    }
    // A grid that keeps only its order skips the columns but is still sorted below.
    if (GridLayout columns = usableColumns(*saved); grid_.ZmenaVzhledu && !columns.empty()) {
        ZmenitGrid(std::move(columns));
    }
    if (const int column = grid_.columnWithTag(saved->sortTag); column >= 0) {
        Trideni(column);
    }
}

GridLayout gridzmena::usableColumns(const SavedLayout& saved) const {
    const table::Cursor& records = grid_.RecordSource();
    GridLayout usable;
    for (GridColumn column : saved.columns) {
        // A column whose source has no type among the table's present fields is dropped; one whose
        // tag is gone stays, but no longer sorts.
        if (!expr::typeOf(column.source, records.scope())) {
            continue;
        }
        if (std::ranges::count(records.tags(), column.tag.toUpper(), &table::Tag::name) == 0) {
            column.tag.clear();
        }
        if (column.readOnly && (saved.outdated || column.caption.isEmpty())) {
            constexpr auto caption = table::Container::Property::Caption;
            column.caption = grid_.form().desktop().records->m_GetFieldProp(column.source, caption).trimmed();
        }
        usable.push_back(std::move(column));
    }
    return usable;
}

void gridzmena::SaveGrid() {
    if (!grid_.ZmenaVzhledu && !grid_.UkladatPoradi) {
        return;
    }
    // The column goes home before the layout is read, or its place at the front would be saved as
    // its own. The sort itself is saved as `grid_.Tag`.
    ZrusTrideni();
    host::Context& context = grid_.form().context();
    grid_.form().withConveniences("SaveGrid", [&] {
        SavedLayouts(context, GridName()).save({grid_.RecordSource().alias(), grid_.Tag, grid_.columns()});
    });
}

// When no column qualifies this gives the number of columns, which `Trideni` rejects as out of
// range.
int gridzmena::front() const {
    const GridLayout columns = grid_.columns();
    const auto found = std::ranges::find_if(
        columns, [](const GridColumn& column) { return column.readOnly || !column.tag.isEmpty(); });
    return static_cast<int>(found - columns.begin());
}

void gridzmena::Trideni(std::optional<int> column) {
    const GridLayout columns = grid_.columns();
    const int place = column.value_or(front());
    table::Cursor& records = grid_.RecordSource();
    // A cursor at the end is first taken to the first record; if there is none, nothing is sorted.
    if (place < 0 || place >= std::ssize(columns) || columns[place].tag.isEmpty() ||
        (records.atEnd() && !records.first())) {
        return;
    }
    QHeaderView* header = grid_.horizontalHeader();
    // The section is noted before `ZrusTrideni`, which can shift places. With check box, B, A, C
    // on screen, B having been moved from place 2 to 1, sorting by A starts at place 2. Once B is
    // back A stands at 1, and that is the home to remember.
    const int section = header->logicalIndex(place);
    grid_.Reorder(columns[place].tag);
    ZrusTrideni();
    moved_ = {section, header->visualIndex(section)};
    header->moveSection(moved_->home, front());
    grid_.Tag = columns[place].tag;
    grid_.setCurrentColumn(section);
    if (grid_.ZmenaTrideni) {
        grid_.ZmenaTrideni();
    }
}

// `moved_` is emptied in either case, so a second call does nothing.
void gridzmena::ZrusTrideni() {
    QHeaderView* header = grid_.horizontalHeader();
    // A column that the user has dragged elsewhere stays there.
    if (const auto moved = std::exchange(moved_, {}); moved && header->visualIndex(moved->section) == front()) {
        header->moveSection(front(), moved->home);
    }
}

void gridzmena::ZmenitGrid(GridLayout layout) {
    for (GridColumn& column : layout) {
        column.readOnly = true;
        if (grid_.ZakazatTrideni) {
            column.tag.clear();
        }
    }
    // Only the designed editable columns become editable again. One that the layout lacks is put
    // at the front; one that it has is replaced by its design but keeps the layout's width:
    // designed 25 and saved 40 give 40.
    for (const GridColumn& editable : aPuvodniVzhled_ | std::views::filter(std::not_fn(&GridColumn::readOnly))) {
        const auto placed = std::ranges::find_if(
            layout, [&](const GridColumn& column) { return text::sameName(column.source.trimmed(), editable.source); });
        if (placed == layout.end()) {
            layout.insert(layout.begin(), editable);
        } else {
            placed->width = std::exchange(*placed, editable).width;
        }
    }
    // The new columns are numbered afresh, so a remembered section would point to the wrong one.
    moved_.reset();
    grid_.setColumns(layout);
    if (grid_.DynamicColor) {
        grid_.DynamicColor();
    }
}

void gridzmena::NastavStandardVzhled() {
    host::Context& context = grid_.form().context();
    if (context.messenger.confirm("Tato funkce způsobí zrušení všech vámi nadefinovaných změn. Pokračovat ?",
                                  context.globals.cPrgNaz)) {
        ZmenitGrid(aPuvodniVzhled_);
        Trideni(std::nullopt);
    }
}

} // namespace library
