/*
 * Drives a window that lists one main table and edits one row of it at a time. A subclass names
 * the table with `useTable` and calls `arrange`, which builds the edit protocol that the button
 * handlers use, so no button may fire before that. `Init` applies the user's settings, and
 * `Destroy` stores them before the tables close. `Edit`, which the protocol sets and clears,
 * decides whether the window may close, what the toolbar offers and where the focus goes. Filters
 * pass through `applyFilter`, which keeps the current record where it can.
 */
#include "library/forms/data_form.h"

#include "library/application/error_hook.h"
#include "library/controls/binding.h"
#include "library/controls/validation.h"
#include "library/forms/window_menu.h"
#include "library/forms/window_settings.h"

#include <QBoxLayout>
#include <QTabWidget>

namespace library {

namespace {

/// Whether the current record passes the filter. Under a skip it may do so only with a later child, and then moves
/// there.
bool stayOnRecord(table::Cursor& records) {
    // Say the cursor stands on row 7 with a child that fails the filter. If `next` stays on row 7,
    // a later child passes and the answer is true. If it lands on row 9 the answer is false, but
    // the cursor has already moved, so the caller must place it again.
    const table::RowId current = records.row();
    return records.isVisible() || (current != 0 && records.skip() && records.next() && records.row() == current);
}

} // namespace

DataForm::DataForm(Desktop& desktop, const QString& name)
    : BaseForm(desktop, name, nullptr), Grd1(new mgrid(*this)), txtTrid(new txtvypis(this)),
      CmgNavigace(new cmgnavigace(*this)), CmgNew(new cmgnew(*this)), CmgSave(new cmgsave(*this)),
      CmdKonec(new cmgend(*this)), listTools(new QHBoxLayout) {
    txtTrid->setObjectName("txtTrid");
    on(Grd1, &mgrid::rowChanged, [this] { Refresh(); });
    onClick(CmgNew->CmdNew, [this] { newRecord(); });
    onClick(CmgNew->CmdOprava, [this] { editRecord(); });
    onClick(CmgSave->CmdSave, [this] {
        if (saveRecord()) {
            protocol_->saved();
        }
    });
    onClick(CmgSave->CmdEsc, [this] { protocol_->cancel(); });
    // These handlers are connected after those of Save and Cancel, so `Edit` already tells how the
    // click ended. A refused save leaves it true, and the focus stays on the control that `reveal`
    // chose.
    for (const auto* button : {CmgNavigace->CmdFirst, CmgNavigace->CmdPrior, CmgNavigace->CmdNext, CmgNavigace->CmdLast,
                               CmgSave->CmdSave, CmgSave->CmdEsc}) {
        onClick(button, [this] {
            if (!Edit && Grd1->isVisible()) {
                Grd1->setFocus();
            }
        });
    }
}

void DataForm::useTable(table::Cursor& records) {
    records.setBuffering(table::Buffering::Table);
    setMainTable(records);
}

void DataForm::arrange(QWidget* content, QTabWidget* Pgf) {
    constexpr int gap = 18;
    protocol_.emplace(*this, EditProtocol::Members{CmgNew, CmgSave, CmgNavigace, CmdKonec, Pgf});
    auto* buttons = new QHBoxLayout;
    for (QWidget* group : std::initializer_list<QWidget*>{CmgNavigace, CmgNew, CmgSave}) {
        buttons->addWidget(group);
        buttons->addSpacing(gap);
    }
    buttons->addStretch();
    buttons->addWidget(CmdKonec);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content, 1);
    layout->addLayout(buttons);
}

QBoxLayout* DataForm::arrangeList(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(listTools);
    listTools->addWidget(txtTrid, 1);
    layout->addWidget(Grd1, 1);
    return layout;
}

void DataForm::Init() {
    if (ui::Form* hledej = mainWindow().findForm("FrmHledej")) {
        hledej->release();
    }
    Sestavy();
    takePlacement();
    // The settings come before the title, because taking them can set a filter whose name and row
    // count the title shows.
    withSettings([this](WindowSettings& settings) {
        settings.ensureRow();
        takeSettings(settings);
    });
    Nadpis();
    AddToMenu(*this, NazSou);
    Grd1->setFocus();
    finishInit();
}

void DataForm::takeSettings(WindowSettings& settings) {
    // The order is applied before the move to the first record, since it decides which record is
    // first.
    Trideni(settings.order().value_or(ZpTrid));
    if (settings.startsOnFirstRecord()) {
        mainTable()->first();
    }
}

void DataForm::Activate() {
    context().globals.cLastForm = name();
    if (Toolbar* toolbar = desktop().toolbar) {
        toolbar->TlacEnabled(!Edit, Edit);
        if (Edit) {
            toolbar->setMemberEnabled(Toolbar::Member::CmdExit, false);
        }
    }
    ActivPage();
    Refresh();
}

bool DataForm::QueryUnload() {
    if (Edit) {
        bringToFront();
        context().warn("Nejprve uložte nebo zrušte rozpracované změny ...");
    }
    return !Edit;
}

void DataForm::Destroy() {
    RemoveFromMenu(*this);
    if (Toolbar* toolbar = desktop().toolbar) {
        toolbar->TlacEnabled(false);
    }
    context().globals.cLastForm.clear();
    setWindowTitle(NazSou);
    // The settings are stored while the controls and tables still exist, and the controls go
    // before the tables that they show.
    withSettings([this](WindowSettings& settings) {
        storePlacement(settings);
        storeSettings(settings);
    });
    destroyControls();
    closeOwnTables();
}

void DataForm::Refresh() {
    if (isOpen()) {
        BaseForm::Refresh();
    }
}

void DataForm::EnableTxt(bool enabled) {
    for (Binding* binding : ui::childrenOfType<Binding>(*this)) {
        binding->setEditable(enabled);
    }
}

void DataForm::newRecord() {
    protocol_->add();
    Refresh();
}

void DataForm::editRecord() {
    if (protocol_->change()) {
        Refresh();
    }
}

bool DataForm::saveRecord() {
    return entriesAreValid() && desktop().records->m_Uloz(*mainTable(), false);
}

bool DataForm::entriesAreValid() {
    // The first bad binding ends the check, so the user gets one message at a time. The validation
    // below runs only once every binding holds a proper value.
    for (const Binding* binding : ui::childrenOfType<Binding>(*this)) {
        if (!binding->isValid()) {
            context().warn("Zadaná hodnota není platná ...");
            reveal(binding->control());
            return false;
        }
    }
    QWidget* refused = Validation::firstRefused(*this);
    if (refused) {
        reveal(*refused);
    }
    return !refused;
}

void DataForm::focusFirstEntry() {
    for (const Binding* binding : ui::childrenOfType<Binding>(*this)) {
        // A control on a hidden page is not visible, so the page now shown decides which entry
        // gets the focus.
        if (Edit && binding->control().isVisible()) {
            binding->control().setFocus();
            return;
        }
    }
}

void DataForm::reveal(QWidget& control) {
    // Tab widgets can be nested, so every one that holds the control is turned to the right page.
    // The focus comes last, as a control on a hidden page cannot take it yet.
    for (QTabWidget* pages : findChildren<QTabWidget*>()) {
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(&control)) {
                pages->setCurrentIndex(page);
            }
        }
    }
    control.setFocus();
}

bool DataForm::hasRecordToSearch() {
    if (isAtEnd()) {
        context().warn("Soubor je prázdný, nelze vyhledávat ...");
    }
    return !isAtEnd();
}

void DataForm::Hledej() {
    if (hasRecordToSearch()) {
        desktop().host->Hledej(*this);
        Refresh();
    }
}

void DataForm::askForFilter() {
    table::Cursor& records = *mainTable();
    // An empty view is refused only without a filter. With one, the filter itself may hide the
    // rows, and the user must be able to change it.
    if (records.atEnd() && records.filter().isEmpty()) {
        context().warn("Soubor je prázdný, nelze nastavit filtr ...");
        return;
    }
    // The skip and the position are noted before the builder runs, because it can change both.
    table::Cursor* oldSkip = records.skip();
    const table::Position before = records.position();
    const NamedFilter chosen = desktop().host->buildFilter(*this, {records.filter(), txtFiltr});
    // The child row tells which of a record's repeats is current, but only under the skip that it was noted with.
    const table::Position current = records.skip() == oldSkip ? before : table::Position{before.row};
    context().errors.guard(filterPosition, [&] { records.goTo(current); });
    applyFilter(chosen, oldSkip);
}

void DataForm::applyFilter(const NamedFilter& filter, table::Cursor* oldSkip) {
    table::Cursor& records = *mainTable();
    const auto clearNotice = qScopeGuard([this] { context().messenger.clearNotice(); });
    bool& lChyba = context().globals.lChyba;
    // The flag is cleared first, or an error from earlier would count as a refusal of this filter.
    lChyba = false;
    // The comparison is with the text last set, after `completed` had added to it. If that made
    // "A" into "A AND !Docas", choosing "A" again differs and is completed anew, while an
    // unchanged text is not set again.
    if (filter.condition != records.filter()) {
        context().errors.guard(filterCondition, [&] { records.setFilter(completed(filter.condition)); });
    }
    if (std::exchange(lChyba, false)) {
        // The new skip belonged to the refused filter. Returning here also leaves `txtFiltr` and
        // the title as they were.
        records.setSkip(oldSkip);
        context().warn("Špatně zadaná podmínka filtru, nelze nastavit ...");
        return;
    }
    // The name is taken over only once the condition holds, and before `Nadpis`, which may show
    // it.
    txtFiltr = filter.name.trimmed();
    if (!stayOnRecord(records)) {
        records.first();
    }
    Nadpis();
    EnablePage();
    Refresh();
}

} // namespace library
