/*
 * Shows filters and reports side by side and runs the button commands on them. Each button and
 * each list is tied to one Side; perform() calls the command with that side and then reloads both
 * lists, so a command works on the stored definitions and leaves the rows to reload(). Each side
 * keeps its own selection by id, while current_ spans both and holds what was last worked on. The
 * sides are not independent: a report is created and opened only with a filter selected on the
 * other side.
 */
#include "forms/manager/manager_window.h"

#include "forms/arrangement.h"
#include "forms/help/help_window.h"
#include "forms/manager/title_dialogs.h"
#include "library/controls/button_groups.h"
#include "sestavy/conditions/condition_list.h"
#include "sestavy/run/driver.h"

#include <algorithm>

namespace forms {
namespace {

using Member = library::Toolbar::Member;
using sestavy::QueryId;
using sestavy::QueryRow;

// The entry names repeat the button captions and headings as separate literals. When a caption
// changes in the constructor's tables, it has to be changed here too.
Help VX_MA_HL() {
    return {.name = "VX_MA_HL",
            .text = {
                {"", "Zde vytváříte filtry a sestavy a odtud sestavy spouštíte. Filtr (vlevo) určuje, které záznamy se "
                     "do sestavy dostanou. Sestava (vpravo) určuje, které údaje se vypíší, v jakém pořadí a kam."},
                {"Filtry", ""},
                {"Nová", "Vytvoří nový filtr a otevře seznam jeho podmínek."},
                {"Oprava", "Otevře seznam podmínek vybraného filtru."},
                {"Duplik", "Zkopíruje vybraný filtr i s podmínkami pod nový název."},
                {"Zrušit", "Smaže vybraný filtr. Filtr „Vše“ smazat nelze."},
                {"Název", "Přejmenuje vybraný filtr."},
                {"Sestavy", ""},
                {"Nová", "Vytvoří novou sestavu a nabídne výběr jejích položek."},
                {"Opr./spusť", "Otevře nastavení vybrané sestavy, ze kterého ji lze spustit."},
                {"Duplik", "Zkopíruje vybranou sestavu i s položkami, tříděním a vzhledem pod nový název."},
                {"Zrušit", "Smaže vybranou sestavu."},
                {"Název", "Přejmenuje vybranou sestavu."},
                {"", "Sestava se vždy spouští s filtrem, který je právě vybrán, a proto musí existovat alespoň jeden "
                     "filtr. S programem se dodává filtr „Vše“, kterému vyhovují všechny záznamy."},
            }};
}

} // namespace

// The member definitions_ is declared before current_, so it is already built when remembered()
// supplies the first current definition.
ManagerWindow::ManagerWindow(library::Desktop& desktop, sestavy::Generator& generator)
    : GeneratorForm(desktop.window, "VX_MAN", "Filtry a sestavy"), toolbar_(desktop.toolbar), generator_(generator),
      definitions_(generator), current_(definitions_.remembered()) {
    static constexpr CommandButton filterButtons[]{
        {"cmFNova", "new", "Nová", "Vytvoření nového filtru", &ManagerWindow::create},
        {"cmFOprava", "edit", "Oprava", "Oprava filtru", &ManagerWindow::open},
        {"cmFDuplik", "copy", "Duplik", "Vytvoření kopie filtru", &ManagerWindow::copy},
        {"cmFZrus", "delete", "Zrušit", "Zrušení filtru", &ManagerWindow::remove},
        {"cmFNazev", "rename", "Název", "Přejmenování filtru", &ManagerWindow::rename},
    };
    static constexpr CommandButton reportButtons[]{
        {"cmSNova", "new", "Nová", "Vytvoření nové sestavy", &ManagerWindow::create},
        {"cmSOprava", "generator", "Opr./spusť", "Oprava a spuštění nové sestavy", &ManagerWindow::open},
        {"cmSDuplik", "copy", "Duplik", "Vytvoření kopie sestavy", &ManagerWindow::copy},
        {"cmSZrus", "delete", "Zrušit", "Zrušení sestavy", &ManagerWindow::remove},
        {"cmSNazev", "rename", "Název", "Přejmenování sestavy", &ManagerWindow::rename},
    };
    auto* sides = new QHBoxLayout;
    sides->addLayout(buildSide(filters_, "oQueryList1", "Vytvořené filtry - podmínky pro sestavy:", filterButtons), 1);
    sides->addSpacing(12);
    sides->addLayout(buildSide(reports_, "oQueryList", "Vytvořené sestavy :", reportButtons), 1);

    QPushButton* cmZpet = helpButton(*this, VX_MA_HL());
    auto* Cmgend1 = new library::cmgend(*this);
    // An empty id is not handed to the store, which happens when nothing was remembered and
    // nothing has been selected since.
    onClick(Cmgend1, [this] {
        if (!current_.isEmpty()) {
            generator_.store.rememberQuery(current_);
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addLayout(rowOf({}, {cmZpet, Cmgend1}));
    resize(sizeHint().expandedTo({0, 400}));
    // Comes last because reload() fills the lists that buildSide() creates.
    reload();
}

QLayout* ManagerWindow::buildSide(Side& side, const QString& listName, const QString& heading,
                                  std::span<const CommandButton> buttons) {
    side.list = new ChoiceList(*this, listName, [this, &side] { perform(&ManagerWindow::open, side); });
    const auto follow = [this, &side] {
        // The list row serves as an index into side.rows. This holds because reload() builds the
        // titles from the rows in the same order, so nothing else may sort or filter the list.
        select(side, side.rows.at(static_cast<std::size_t>(side.list->currentRow())).id);
    };
    on(side.list, &QListWidget::currentRowChanged, follow);
    // A click on the row that is already current emits no currentRowChanged. It still has to
    // count: after work on a report, clicking the filter that was selected all along must make
    // that filter current_ again.
    on(side.list, &QListWidget::clicked, follow);

    auto* row = new QHBoxLayout;
    for (const CommandButton& entry : buttons) {
        // The command is copied because entry lasts for one pass of the loop. The side can be
        // captured by reference, as it is a member of this window.
        const auto action = [this, &side, command = entry.command] { perform(command, side); };
        QPushButton* command = pictureButton(entry.picture, entry.caption, action, entry.toolTip);
        command->setObjectName(entry.name);
        row->addWidget(command);
    }
    auto* column = new QVBoxLayout;
    column->addWidget(new library::mlabel(heading, side.list));
    column->addWidget(side.list, 1);
    column->addLayout(row);
    return column;
}

void ManagerWindow::Init() {
    // Not before the window counts as open: the toolbar would take the data form for the last one, closing.
    savedToolbar_.emplace(toolbar_);
    // The state was saved just above, before these calls change it. There may be no toolbar at
    // all.
    if (toolbar_) {
        toolbar_->Tlacitka(false);
        toolbar_->TlacEnabled(false);
        toolbar_->setMemberEnabled(Member::cmdHelp, false);
        toolbar_->setMemberEnabled(Member::CmdExit, false);
    }
}

void ManagerWindow::Destroy() {
    // The saved state is dropped first, so that the explicit enabling of help below has the last
    // word.
    savedToolbar_.reset();
    if (toolbar_) {
        toolbar_->setMemberEnabled(Member::cmdHelp, true);
    }
}

void ManagerWindow::perform(Command command, Side& side) {
    (this->*command)(side);
    // Reloads even when the command gave up early, since the other side or other users' changes
    // may matter as well. The focus then leaves the button and returns to the list.
    reload();
    side.list->setFocus();
}

void ManagerWindow::reload() {
    for (Side* side : {&filters_, &reports_}) {
        side->rows = definitions_.list(side->kind);
        QStringList titles;
        std::ranges::transform(side->rows, std::back_inserter(titles), &QueryRow::title);
        // The selection is found again by id, not by row. With rows A, B, C and B selected, B
        // stays selected at index 0 once A is gone; if B itself is gone, the first row takes over.
        auto selected = std::ranges::find(side->rows, side->selected, &QueryRow::id);
        if (selected == side->rows.end()) {
            selected = side->rows.begin();
            side->selected = side->rows.empty() ? QueryId() : selected->id;
        }
        // For an empty list begin and end coincide, so the index passed is 0 and the selected id
        // is empty.
        side->list->setEntries(titles, static_cast<int>(selected - side->rows.begin()));
    }
}

void ManagerWindow::select(Side& side, const QueryId& id) {
    side.selected = id;
    current_ = id;
}

std::optional<QueryRow> ManagerWindow::selection(Side& side) {
    // Using a side makes its definition current, even if the lookup then finds nothing. The row
    // comes from definitions_, not from side.rows, which are only as fresh as the last reload.
    current_ = side.selected;
    return definitions_.selected(side.kind, side.selected);
}

void ManagerWindow::create(Side& side) {
    // A new report is opened straight away, and open() needs a filter to go with it. Checking here
    // avoids asking for a title in vain.
    if (side.kind == DefinitionKind::Report && !selection(filters_)) {
        return;
    }
    const std::optional<NewTitle> issued = VX_ADD_T(mainWindow(), definitions_);
    if (!issued || !definitions_.add(side.kind, issued->cQuery_id, issued->cQueryTitle)) {
        return;
    }
    // Select before reloading: reload() then finds the new id among the fresh rows and keeps it,
    // and open() below reads it from the side.
    select(side, issued->cQuery_id);
    reload();
    if (side.kind == DefinitionKind::Filter) {
        sestavy::VX_QUERY(generator_, issued->cQuery_id, issued->cQueryTitle);
    } else {
        open(side);
    }
}

void ManagerWindow::open(Side& side) {
    const std::optional<QueryRow> definition = selection(side);
    if (!definition || !definitions_.mayEdit(*definition)) {
        return;
    }
    if (definition->isFilter) {
        sestavy::VX_QUERY(generator_, definition->id, definition->title);
    } else if (const auto filter = definitions_.selected(DefinitionKind::Filter, filters_.selected)) {
        sestavy::VX_SQL(generator_, definition->id, filter->id);
    }
}

void ManagerWindow::copy(Side& side) {
    const std::optional<QueryRow> source = selection(side);
    if (const auto issued = source ? VX_ADD_T(mainWindow(), definitions_, &*source) : std::nullopt) {
        definitions_.copy(*source, issued->cQuery_id, issued->cQueryTitle);
        // The store is asked whether the copy exists. If it does not, the source stays selected.
        if (generator_.store.query(issued->cQuery_id)) {
            select(side, issued->cQuery_id);
        }
    }
}

void ManagerWindow::remove(Side& side) {
    if (const auto definition = selection(side); definition && definitions_.remove(*definition)) {
        // Moves current_ off the removed id, which the close button would otherwise record.
        current_ = definitions_.neighbourOf(definition->id);
    }
}

void ManagerWindow::rename(Side& side) {
    if (const auto definition = selection(side); definition && definitions_.mayRename(*definition)) {
        VX_RENAM(mainWindow(), definitions_, *definition);
    }
}

} // namespace forms
