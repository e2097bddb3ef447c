/*
 * Runs the modal dialog in which a filter is composed, stored under a name, loaded again or
 * dropped. The condition box and the name box are the shared state: terms from the TermEditor, a
 * stored filter and an imported file all end up there, and saving and setting both read them
 * through checkedFilter. The answer lies in cPom, which starts as the current filter and is
 * replaced only in leaveWith. Filter reads it once showModal has returned.
 */
#include "forms/dialogs/filter/filter_builder.h"

#include "forms/arrangement.h"
#include "forms/dialogs/filter/term_editor.h"
#include "library/filter/saved_filters.h"
#include "library/forms/mform2.h"
#include "platform/text/strings.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QPlainTextEdit>

namespace forms {
namespace {

using library::mcmdbutton;
using library::mlabel;
using library::NamedFilter;

constexpr int longestName = 30;

// Runs in the data form's session, so the tables that form has open are within reach of the
// TermEditor, which looks them up through this dialog.
class FrmFilter : public library::mform2 {
public:
    FrmFilter(library::BaseForm& dataForm, const NamedFilter& current);

    NamedFilter cPom; ///< The result.

private:
    [[nodiscard]] QLayout* arrangeCondition();
    [[nodiscard]] QLayout* arrangeSavedFilters();
    [[nodiscard]] QLayout* arrangeExits();

    void present(const NamedFilter& filter);
    void addTerm(const QString& term, const QString& connector);
    /// What the boxes hold. When that is no filter, the user is told and is in the box at fault.
    [[nodiscard]] std::optional<NamedFilter> checkedFilter();
    [[nodiscard]] bool hasSavedFilter();
    [[nodiscard]] bool confirm(const QString& question) {
        return context().messenger.confirm(question, context().globals.cPrgNaz);
    }

    void save();
    void load();
    void remove();
    void importOldFilter();
    void setFilter();
    void leaveWith(const NamedFilter& filter);

    library::ofilter oFilter_;
    library::SavedFilters saved_;
    // Has no parent until its column joins the dialog's layout, which makes the dialog its owner.
    // The same goes for the name box.
    QPlainTextEdit* edtPodm_ = new QPlainTextEdit;
    library::mtextbox* txtPopis_ = new library::mtextbox({.width = longestName});
    // Null until arrangeSavedFilters has run, since the grid needs the finished form for its
    // constructor.
    library::mgrid* grd1_ = nullptr;
};

FrmFilter::FrmFilter(library::BaseForm& dataForm, const NamedFilter& current)
    : mform2(dataForm.desktop(), "FrmFilter", "Definování filtru", dataForm.session()), cPom(current),
      oFilter_(dataForm), saved_(context().globals, session(), dataForm.name()) {
    // Must come before the TermEditor is made, which falls back on this table when none of the
    // offered ones is open. The data form has to have a main table, as the pointer is dereferenced
    // unchecked.
    setMainTable(*dataForm.mainTable());
    auto* building = new QVBoxLayout;
    auto* halves = new QHBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(halves, 1);
    halves->addLayout(building, 5);
    halves->addSpacing(12);
    // The editor knows nothing of the condition box: each finished term comes back through
    // addTerm. The stretch factors give the editor three parts of the height and the condition
    // one.
    building->addWidget(new TermEditor(*this, oFilter_, std::bind_front(&FrmFilter::addTerm, this)), 3);
    building->addLayout(arrangeCondition(), 1);
    halves->addLayout(arrangeSavedFilters(), 2);
    layout->addSpacing(6);
    layout->addLayout(arrangeExits());
    // For the repairs overview the boxes start empty, though cPom still holds the current filter,
    // so backing out keeps it there too.
    if (!text::sameName(dataForm.name(), library::repairsOverview)) {
        present(current);
    }
    resize(880, 540);
}

QLayout* FrmFilter::arrangeCondition() {
    edtPodm_->setObjectName("edtPodm");
    edtPodm_->setToolTip("Podmínka pro filtr");
    // Tab moves on to the next control instead of putting a tab into the condition.
    edtPodm_->setTabChangesFocus(true);
    // With Ignored the layout disregards the box's own preferred height. The box gets what the
    // stretch leaves it, but no less than three lines of text.
    edtPodm_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    edtPodm_->setMinimumHeight(3 * fontMetrics().height());
    txtPopis_->setObjectName("txtPopis");
    txtPopis_->setToolTip("Popis filtru - po nastavení filtru se tento popis zapíše do hlavičky formuláře");

    auto* column = new QVBoxLayout;
    column->addWidget(new mlabel("Podmínka filtru", edtPodm_));
    column->addWidget(edtPodm_, 1);
    column->addWidget(new mlabel("Název filtru", txtPopis_));
    column->addWidget(txtPopis_);
    return column;
}

QLayout* FrmFilter::arrangeSavedFilters() {
    grd1_ = new library::mgrid(*this, "grd1");
    grd1_->Init(saved_.rows(), {{"NAZEV", "Název filtru", "", 120}});
    grd1_->horizontalHeader()->setStretchLastSection(true);
    // Activating a row, by Enter or by a click as the platform has it, does the same as the load
    // button.
    on(grd1_, &QAbstractItemView::activated, [this] { load(); });

    auto* commands = new QHBoxLayout;
    // The command is a pointer to a member function and is bound to this dialog here, so the three
    // buttons differ only in their arguments.
    const auto add = [&](const char* name, const char* picture, const char* toolTip, void (FrmFilter::*command)()) {
        auto* button = mcmdbutton::withPicture(name, picture, toolTip);
        onClick(button, std::bind_front(command, this));
        commands->addWidget(button);
    };
    add("cmdUlozit", "save", "Uložení filtru", &FrmFilter::save);
    add("cmbNacist", "edit", "Načtění filtru", &FrmFilter::load);
    add("cmbSmazat", "delete", "Smazání filtru", &FrmFilter::remove);

    auto* column = new QVBoxLayout;
    column->addWidget(new library::mlblnapis("Seznam uložených filtrů", grd1_));
    column->addWidget(grd1_, 1);
    column->addLayout(commands);
    return column;
}

QLayout* FrmFilter::arrangeExits() {
    auto* row = new QHBoxLayout;
    row->addWidget(button(
        "\\<Importovat starý filtr", [this] { importOldFilter(); },
        "Importování starých filtrů s předchozí verze programu delmaro"));
    row->addStretch();
    row->addWidget(button(
        "\\<Nastav filtr", [this] { setFilter(); }, "Nastavení nového filtru"));
    // Dropping the filter goes past checkedFilter, which would refuse an empty name and condition.
    row->addWidget(button(
        "Z\\<ruš filtr", [this] { leaveWith({}); }, "Zrušení existujícího filtru"));
    QPushButton* back = button(
        "\\<Zpět", [this] { release(); }, "Ukončení formuláře beze změn");
    setCancelButton(back);
    row->addWidget(back);
    return row;
}

// Replaces both boxes, so a condition that was typed but not saved is gone after a load or an
// import.
void FrmFilter::present(const NamedFilter& filter) {
    edtPodm_->setPlainText(filter.condition);
    txtPopis_->setValue(filter.name);
}

// The connector is used only if a condition stands there already: "A > 1" with the term "B < 5"
// and OR becomes "A > 1 OR B < 5", while an empty box takes the term alone. No brackets are added,
// so a mixed chain of AND and OR is read by their precedence.
void FrmFilter::addTerm(const QString& term, const QString& connector) {
    const QString before = edtPodm_->toPlainText().trimmed();
    edtPodm_->setPlainText(before.isEmpty() ? term : before + ' ' + connector + ' ' + term);
    edtPodm_->moveCursor(QTextCursor::End);
}

// The checks run in the order name, condition, type, and the first that fails ends them, so the
// user gets one message at a time. Blanks are trimmed only for the checks; the filter returned
// holds the texts as typed.
std::optional<NamedFilter> FrmFilter::checkedFilter() {
    const NamedFilter filter{edtPodm_->toPlainText(), txtPopis_->text()};
    // Returns nullopt so that each check can warn, move the focus and leave in one statement.
    const auto refuse = [this](const QString& why, QWidget* box) {
        context().warn(why);
        box->setFocus();
        return std::nullopt;
    };
    if (filter.name.trimmed().isEmpty()) {
        return refuse("Popis filtru nesmí být prázdný ...", txtPopis_);
    }
    if (filter.condition.trimmed().isEmpty()) {
        return refuse("Podmínka nesmí být prázdná ...", edtPodm_);
    }
    if (!oFilter_.OverPodminku(filter.condition)) {
        return refuse("Podmínka filtru není typově správná...", edtPodm_);
    }
    return filter;
}

bool FrmFilter::hasSavedFilter() {
    if (!saved_.current()) {
        context().warn("Neexistuje žádný uložený filtr ...");
    }
    return saved_.current().has_value();
}

void FrmFilter::save() {
    const auto filter = checkedFilter();
    if (!filter) {
        return;
    }
    // The question is put only if the name is taken, as a free name ends the expression before
    // confirm.
    const bool wanted =
        !saved_.find(filter->name) || confirm("Filtr s tímto názvem již existuje. Přejete si jej přepsat ?");
    // Declining to overwrite is no failure: nothing is saved and no warning follows.
    if (wanted && !saved_.save(*filter, *desktop().records)) {
        context().warn("Filtr nebyl uložen ...");
    }
    Refresh();
}

void FrmFilter::load() {
    if (hasSavedFilter()) {
        present(*saved_.current());
        edtPodm_->setFocus();
    }
}

void FrmFilter::remove() {
    // The order matters: a filter must be there, then the user must agree, and only then is it
    // removed. The warning appears only if the removal was tried and failed.
    if (hasSavedFilter() && confirm("Smazat filtr ?") && !saved_.removeCurrent(*desktop().records)) {
        context().warn("Filtr nebyl smazán ...");
    }
    Refresh();
}

void FrmFilter::importOldFilter() {
    QFileDialog dialog(window(), "Vyber soubor s definicí filtru", context().globals.prg, "Filtry (*.FIL *.fil)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, "Načti");
    widenChooser(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The file's two variables go into a Settings object of their own, so the host's settings keep
    // their values.
    const host::Settings old{files::loadVariables(dialog.selectedFiles().front(), {"i_Filter", "i_FilPop"})};
    if (old.text("i_Filter").trimmed().isEmpty()) {
        context().warn("Soubor neobsahuje definici filtru ...");
    } else {
        // The import only fills the boxes. The old condition is checked when the user saves or
        // sets it.
        present({old.text("i_Filter"), old.text("i_FilPop")});
    }
}

void FrmFilter::setFilter() {
    if (const auto filter = checkedFilter()) {
        context().messenger.notice("Nastavuji filtr - čekej ...");
        leaveWith(*filter);
    }
}

void FrmFilter::leaveWith(const NamedFilter& filter) {
    // An empty filter takes the same path: Filter then answers an empty one, and the skip is set
    // for an empty condition.
    cPom = filter;
    // The data form lists its records as soon as it is in front again, so the skip changes only after that.
    release();
    oFilter_.NastavSkip(filter.condition);
}

} // namespace

// The dialog lives on the stack for the whole modal run, and its answer is copied out before it is
// destroyed.
NamedFilter Filter(library::BaseForm& dataForm, const NamedFilter& current) {
    FrmFilter dialog(dataForm, current);
    dialog.showModal();
    return dialog.cPom;
}

} // namespace forms
