#pragma once

#include "library/form_host.h"
#include "library/forms/edit_protocol.h"
#include "library/grid/mgrid.h"

class QBoxLayout;

namespace library {

/// What the data form `mform1` and the code-list form `mformcis` share: a modeless window with a data session of its
/// own, a list of its main table, the edit buttons, a bar in the Window menu and the user's own settings.
///
/// A subclass opens its tables, names the main one with `useTable`, gives `Grd1` its columns and adds its controls.
class DataForm : public BaseForm, public EditHolder {
public:
    void Hledej() override;
    /// Does nothing before the form opens and after it has closed.
    void Refresh() override;
    /// Makes every bound control editable, or not.
    void EnableTxt(bool enabled) override;

    /// False, with a message, when the table stands at its end.
    [[nodiscard]] bool hasRecordToSearch();

    QString txtFiltr; ///< The name of the filter in force; empty for none or an unnamed one.
    int ZpTrid = 1;   ///< The designed sort order.

    mgrid* const Grd1;
    txtvypis* const txtTrid; ///< For the host to tell the sort order in.
    cmgnavigace* const CmgNavigace;
    cmgnew* const CmgNew;
    cmgsave* const CmgSave;
    cmgend* const CmdKonec;

protected:
    DataForm(Desktop& desktop, const QString& name);

    /// Makes `records` the main table, and buffers it.
    void useTable(table::Cursor& records);
    /// Lays the form out as `content` above the buttons. `Pgf` is null for a form without pages.
    void arrange(QWidget* content, QTabWidget* Pgf);
    /// Lays `page` out as `listTools` above the grid, and returns its layout.
    QBoxLayout* arrangeList(QWidget* page);

    /// Applies the sort order of this number, from 1.
    virtual void Trideni(int /*order*/) {}
    /// Prepares the form's own reports.
    virtual void Sestavy() {}

    // The buttons New, Edit and Save.
    virtual void newRecord();
    virtual void editRecord();
    /// Checks and writes the edited row. False leaves the form in the edit state.
    [[nodiscard]] virtual bool saveRecord();
    /// False, with a message, when a bound control holds what is no value, or a box fails its check.
    [[nodiscard]] bool entriesAreValid();
    /// Gives the focus to the first control in sight that can be edited.
    void focusFirstEntry();
    /// Turns to the control's page and gives it the focus.
    void reveal(QWidget& control);

    /// Runs the filter builder and applies its answer.
    void askForFilter();
    /// Applies a filter. One that is rejected leaves the old one in force, with its one-to-many skip `oldSkip`.
    void applyFilter(const NamedFilter& filter, table::Cursor* oldSkip);
    /// The condition that is really set for one that the user chose.
    [[nodiscard]] virtual QString completed(const QString& condition) const { return condition; }

    void Init() override;
    void Activate() override;
    bool QueryUnload() override;
    void Destroy() override;
    /// Takes the user's stored order and starting record.
    virtual void takeSettings(WindowSettings& settings);
    virtual void storeSettings(WindowSettings& settings) = 0;

    QBoxLayout* const listTools; ///< The row above the list; it holds `txtTrid`.

private:
    std::optional<EditProtocol> protocol_;
};

} // namespace library
