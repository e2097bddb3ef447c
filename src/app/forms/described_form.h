/*
 * Joins a form description to either base form: it opens and relates the tables, fills the grid
 * and puts a RecordKeeper in front of changes to records. The constructor ends with openList,
 * which sets description_ and keeper_; the other overrides dereference both without a test, so
 * nothing may call them earlier. Adding, editing, deleting and marking ask mayChange first, while
 * saving checks the entries and hands over to the keeper.
 */
#pragma once

#include "app/forms/controls.h"
#include "app/forms/nast_tisk.h"
#include "app/forms/record_keeper.h"
#include "app/forms/sort_box.h"
#include "library/controls/binding.h"
#include "library/grid/find_box.h"

#include <QBoxLayout>

namespace app {

/// What the host adds to either base form: the tables and the list of a description, and its rules for the records.
template <typename Base>
class DescribedForm : public Base, public PrintableForm {
public:
    void ZrusVetu() override {
        if (keeper_->mayChange()) {
            Base::ZrusVetu();
        }
    }
    void Filter() override { this->askForFilter(); }
    void EnableTxt(bool enabled) override {
        // The base goes first, so that the loop below has the last word on ZAVOD. Sorting is open
        // only while the entry fields are not.
        Base::EnableTxt(enabled);
        sortBox_->setEnabled(!enabled);
        for (library::Binding* binding : ui::childrenOfType<library::Binding>(*this)) {
            // A record stays in its plant, with all that belongs to it.
            if (binding->field() == "ZAVOD" && !this->lNewRecno) {
                binding->setEditable(false);
            }
        }
    }

protected:
    DescribedForm(library::Desktop& desktop, const FormDescription& description)
        : Base(desktop, description.nameIn(desktop.context.globals.variant)), sortBox_(new SortBox(*this)) {
        this->NazSou = description.title;
        this->listTools->insertWidget(0, sortBox_);
        this->listTools->addWidget(new library::FindBox(*this));
        this->Grd1->rows().onTicked = [this] { saveMark(); };
        this->Grd1->PraveTlac = [this] { showRecordMenu(*this); };
        this->Grd1->DynamicColor = [this] { colourRows(); };
        // Comes last because it offers columns to sortBox_ and may already colour rows.
        openList(description);
    }

    /// Opens the tables and shows the main one in the list.
    void openList(const FormDescription& description) {
        description_ = &description;
        const host::Globals& globals = this->context().globals;
        const bool archived = globals.plLikvidace && *description.archive;
        // The archive is opened under the alias of the register's table, because links are matched
        // by alias; under its own name openRelated would find none. With an empty `archive` the
        // register itself is opened, whatever plLikvidace says.
        table::Cursor& records = this->session().open(
            globals.inData(archived ? description.archive : description.table), {.alias = description.table});
        this->useTable(records);
        openRelated(globals, records, namesIn(description.related));
        keeper_.emplace(this->context(), *this->desktop().records, description, records);

        const library::GridLayout columns = columnsOf(*this, records, description.columns);
        sortBox_->offer(columns);
        this->Grd1->Tabulky = (QStringList(description.table) + namesIn(description.related)).join(',');
        // The archive has other tags, and must not change the layout that is kept for the register.
        this->Grd1->ZmenaVzhledu = !archived;
        this->Grd1->Init(records, columns);
        colourRows();
        // Read after Init: a tag set by then counts as the user's own sort, and Trideni leaves it
        // alone.
        sortRestored_ = !this->Grd1->Tag.isEmpty();
    }

    void Sestavy() override { printable = printableColumns(*this, *description_); }

    /// The sort that the user left in the grid goes before the form's own.
    void Trideni(int order) override {
        if (!sortRestored_) {
            sortBox_->choose(order);
        }
        this->mainTable()->first();
    }

    void newRecord() override {
        // A refusal by mayChange or an empty startRecord ends here, before the base form adds
        // anything. The values go into the current record, so replace must follow Base::newRecord.
        if (const auto values = keeper_->mayChange() ? keeper_->startRecord() : std::nullopt) {
            Base::newRecord();
            this->mainTable()->replace(*values);
            this->Refresh();
            this->focusFirstEntry();
        }
    }
    void editRecord() override {
        if (keeper_->mayChange()) {
            Base::editRecord();
            keeper_->startChange();
            this->focusFirstEntry();
        }
    }
    bool saveRecord() override { return this->entriesAreValid() && keeper_->save(this->lNewRecno); }
    void PrepisId() override { keeper_->releaseDependants(); }

    [[nodiscard]] const RecordKeeper& keeper() const { return *keeper_; }
    [[nodiscard]] const SortBox& sortBox() const { return *sortBox_; }

private:
    void colourRows() {
        if (*description_->redWhere) {
            this->Grd1->rows().setRedWhere(description_->redWhere);
        }
    }

    void saveMark() {
        // The tick is already in the record, so a refusal and a failed write both end in reverting
        // it.
        if (!keeper_->mayChange() || !this->desktop().records->m_Uloz(*this->mainTable(), false)) {
            this->mainTable()->revertChanges();
        }
        this->Refresh();
    }

    // Not owned; the description must outlive the form, as colourRows and Sestavy read it later.
    const FormDescription* description_ = nullptr;
    SortBox* sortBox_;
    std::optional<RecordKeeper> keeper_;
    bool sortRestored_ = false;
};

} // namespace app
