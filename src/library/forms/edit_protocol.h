#pragma once

#include "library/controls/button_groups.h"

class QTabWidget;

namespace library {

/// Carries the edit state: a form, or its form set when it belongs to one.
class EditHolder {
public:
    virtual ~EditHolder() = default;

    /// Enables or disables the data-entry controls.
    virtual void EnableTxt(bool /*enabled*/) {}
    /// Sets the pages as the form allows them at rest.
    virtual void EnablePage() {}

    bool Edit = false;       ///< A row is being added or changed.
    bool lNewRecno = false;  ///< That row is a new one.
    bool Duplik = false;     ///< The host's mark of a duplicate row; cleared when an edit ends.
    table::RowId nVeta = 0;  ///< The row being edited.
    table::RowId nXVeta = 0; ///< The row to which Cancel returns; 0 for none.
    int OldActivePg = 1;     ///< The page, from 1, that was shown before the edit.
};

/// Takes a form from rest to editing one row of its main table, and back. The table must be buffered.
class EditProtocol {
public:
    /// In a form set only the first two are touched.
    struct Members {
        cmgnew* CmgNew = nullptr;
        cmgsave* CmgSave = nullptr;
        cmgnavigace* CmgNavigace = nullptr;
        cmgend* CmdKonec = nullptr;
        QTabWidget* Pgf = nullptr; ///< A code-list form has none.
    };

    EditProtocol(BaseForm& form, const Members& members) : form_(form), members_(members) {}

    /// Appends a blank row and edits it.
    void add();
    /// Edits the current row. False when there is none.
    bool change();
    /// Ends the edit. Writing the row is the form's own work, done before.
    void saved();
    /// Drops every buffered change of the table and ends the edit.
    void cancel();

private:
    [[nodiscard]] EditHolder& holder() const;
    void enter();
    void leave();
    /// Sets the buttons, the toolbar and the close box for the state.
    void Nastav(bool editing);

    BaseForm& form_;
    Members members_;
};

} // namespace library
