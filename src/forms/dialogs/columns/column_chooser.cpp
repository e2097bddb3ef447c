/*
 * Runs a modal form with the two lists of a ColumnChoice side by side, the available fields on the
 * left and the shown columns on the right. The grid's sorting is dropped before its columns are
 * read. Ticks and the move buttons change only the lists, and the form is refreshed after a move.
 * OK hands the finished layout to the grid; sorting it again is left to Destroy(), so it does not
 * depend on OK.
 */
#include "forms/dialogs/columns/column_chooser.h"

#include "forms/dialogs/columns/column_choice.h"
#include "library/controls/button_groups.h"
#include "library/forms/mform2.h"
#include "library/grid/gridzmena.h"
#include "library/grid/mgrid.h"

#include <QGridLayout>
#include <QHeaderView>

namespace forms {
namespace {

using library::mgrid;

constexpr int boxWidth = 28;

// The result refers to the grid's record source and does not own it. ColumnChoice reads it in its
// constructor alone, so a temporary is enough.
ColumnChoice::Grid unsorted(const mgrid& grid) {
    grid.oZmena()->ZrusTrideni();
    return {grid.RecordSource(), grid.columns(), grid.oZmena()->SeznamTabulek(), grid.Vazba};
}

void showList(mgrid& list, table::Cursor& rows, bool withTable) {
    // The place of POPIS in the vector below. Later columns are pushed behind it, so the number
    // holds with or without TABULKA; a column put before it would need another number.
    constexpr int commentColumn = 2;
    library::GridLayout columns{
        {"POMOC", "", "", boxWidth, false}, {"POLOZKA", "Položka", "POLOZKA", 110}, {"POPIS", "Popis", "", 150}};
    // The available list holds one table at a time, picked in the combo box, so only the shown
    // list needs to name it.
    if (withTable) {
        columns.push_back({"TABULKA", "Tabulka", "", 100});
    }
    columns.push_back({.source = "TRIDENI", .width = boxWidth, .picture = "sort"});
    list.Init(rows, columns);
    list.horizontalHeader()->setSectionResizeMode(commentColumn, QHeaderView::Stretch);
}

class FrmGridZmena : public library::mform2 {
public:
    explicit FrmGridZmena(mgrid& grid);

private:
    void arrange();
    [[nodiscard]] QLayout* arrangeMoves();
    [[nodiscard]] QLayout* arrangeCommands();
    void connectLists();
    void accept();
    /// Sorts the grid as it was sorted, or by its first sortable column when that one is gone.
    void NastavTrideni();
    void Destroy() override;

    mgrid& oGrid_;
    ColumnChoice choice_;
    library::mcombosezn* cmbTabulky_;
    mgrid* Grd1_ = new mgrid(*this, "Grd1"); ///< The available fields.
    mgrid* Grd2_ = new mgrid(*this, "Grd2"); ///< The shown ones.
    mgrid* ActiveGrd_ = Grd1_;               ///< The list that was used last.
};

FrmGridZmena::FrmGridZmena(mgrid& grid)
    : mform2(grid.form().desktop(), "FrmGridZmena", "Změna zobrazní mřížky"), oGrid_(grid),
      choice_(*desktop().records, unsorted(grid)),
      cmbTabulky_(new library::mcombosezn(grid.oZmena()->SeznamTabulek())) {
    cmbTabulky_->setObjectName("cmbTabulky");
    showList(*Grd1_, choice_.available(), false);
    showList(*Grd2_, choice_.shown(), true);
    arrange();
    connectLists();
    Grd1_->setFocus();
    resize(920, 500);
}

void FrmGridZmena::arrange() {
    auto* heading = new QHBoxLayout;
    heading->addWidget(new library::mlblnapis("Všechny nevybrané položky", Grd1_), 1);
    heading->addWidget(new library::mlabel("Tabulky", cmbTabulky_));
    heading->addWidget(cmbTabulky_);

    auto* grid = new QGridLayout(this);
    grid->addLayout(heading, 0, 0);
    grid->addWidget(new library::mlblnapis("Vybrané položky", Grd2_), 0, 2);
    grid->addWidget(Grd1_, 1, 0);
    grid->addLayout(arrangeMoves(), 1, 1);
    grid->addWidget(Grd2_, 1, 2);
    grid->addLayout(arrangeCommands(), 2, 0, 1, 3);
    // The middle column gets no stretch, so the buttons stay narrow while the lists share the
    // spare width 4 to 5.
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(2, 5);
}

QLayout* FrmGridZmena::arrangeMoves() {
    auto* column = new QVBoxLayout;
    const auto add = [&](const char* name, const char* picture, const char* toolTip, std::function<void()> change) {
        auto* button = library::mcmdbutton::withPicture(name, picture, toolTip);
        // The handler outlives this function, so it owns its copy of change; a reference, such as
        // add itself uses for column, would be left dangling.
        onClick(button, [this, change = std::move(change)] {
            change();
            Refresh();
        });
        column->addWidget(button);
    };
    column->addStretch();
    add("cmdPridat", "go", "Přidání označených položek", [this] { choice_.add(); });
    add("cmdOdebrat", "back", "Odebrání označených položek", [this] { choice_.remove(); });
    column->addSpacing(24);
    add("cmdNahoru", "up", "Posun vybrané položky výš", [this] { choice_.shift(-1); });
    add("cmdDolu", "down", "Posun vybrané položky níž", [this] { choice_.shift(1); });
    column->addStretch();
    return column;
}

QLayout* FrmGridZmena::arrangeCommands() {
    const auto markAll = [this](bool marked) {
        // ActiveGrd_ is read at the click, so the command goes to the list used last. In the shown
        // list, editable columns stay unmarked.
        ColumnChoice::markAll(ActiveGrd_->RecordSource(), marked);
        Refresh();
    };
    auto* row = new QHBoxLayout;
    row->addWidget(button("\\<Označ vše", [markAll] { markAll(true); }));
    row->addWidget(button("O\\<dznač vše", [markAll] { markAll(false); }));
    row->addStretch();
    auto* Cmgok1 = new library::cmgok(*this);
    onClick(Cmgok1->CmdOk, [this] { accept(); });
    row->addWidget(Cmgok1);
    return row;
}

void FrmGridZmena::connectLists() {
    for (mgrid* list : {Grd1_, Grd2_}) {
        on(list, &mgrid::rowChanged, [this, list] { ActiveGrd_ = list; });
        // Pressing the row that is already current does not change the row, so rowChanged alone
        // would miss a return to this list.
        on(list, &mgrid::pressed, [this, list] { ActiveGrd_ = list; });
    }
    Grd1_->rows().onTicked = [this] { ActiveGrd_ = Grd1_; };
    Grd2_->rows().onTicked = [this] {
        ActiveGrd_ = Grd2_;
        if (!choice_.shown().logical("READONLY")) {
            // The tick is already in the row by now, so it is taken back and redrawn before the
            // warning appears.
            choice_.shown().replace("POMOC", false);
            Refresh();
            context().warn("Tuto položku nelze odebrat...");
        }
    };
    on(cmbTabulky_, &QComboBox::textActivated, [this](const QString& alias) {
        ActiveGrd_ = Grd1_;
        choice_.showTable(alias);
        Refresh();
        Grd1_->setFocus();
    });
}

void FrmGridZmena::accept() {
    const library::GridLayout columns = choice_.layout();
    if (columns.empty()) {
        context().warn("Musíte vybrat minimálně jeden sloupec...");
        return;
    }
    // Comes before release(), for NastavTrideni() looks for the sorted column among those the grid
    // has on closing.
    oGrid_.oZmena()->ZmenitGrid(columns);
    release();
}

void FrmGridZmena::NastavTrideni() {
    const library::GridLayout columns = oGrid_.columns();
    // With the tags A, B and C and a grid sorted by C, the index is 2. If the column with C was
    // taken out, the first column that has a tag is chosen, here 0.
    auto sorted = std::ranges::find(columns, oGrid_.Tag, &library::GridColumn::tag);
    if (sorted == columns.end()) {
        sorted = std::ranges::find_if(columns, [](const library::GridColumn& column) { return !column.tag.isEmpty(); });
    }
    oGrid_.Trideni(static_cast<int>(sorted - columns.begin()));
}

void FrmGridZmena::Destroy() {
    mform2::Destroy();
    NastavTrideni();
}

} // namespace

void GridZmena(mgrid& grid) {
    FrmGridZmena(grid).showModal();
}

} // namespace forms
