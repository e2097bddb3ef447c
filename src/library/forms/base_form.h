#pragma once

#include "library/desktop.h"
#include "library/forms/resizer.h"
#include "platform/ui/form.h"

#include <memory>

namespace library {

class WindowSettings;

/// What the dialog `mform2`, the data form `mform1` and the code-list form `mformcis` have in common: a data session,
/// a main table, the user's own size and place, and the record commands that are the same in all three.
class BaseForm : public ui::Form, public RecordCommands {
public:
    ~BaseForm() override;

    [[nodiscard]] Desktop& desktop() const { return desktop_; }
    [[nodiscard]] host::Context& context() const { return desktop_.context; }
    [[nodiscard]] table::DataSession& session() const { return *session_; }
    /// The table that the form shows; a dialog may have none.
    [[nodiscard]] table::Cursor* mainTable() const { return mainTable_; }

    /// Writes the caption: `NazSou` and the number of records.
    virtual void Nadpis();
    /// Makes the controls show the current record: every `Refreshable` of the form is refreshed.
    virtual void Refresh();

    void Tisky() override;
    /// Only with the report right and the report module, like the menu.
    void GenSest() override;

    /// Runs `work` on a table of conveniences that the form works without, such as the saved grid layouts. After the
    /// first failure that the hook lets pass, every later `work` of the form is skipped: a damaged table is told once,
    /// and not at each grid that would read or write it again.
    void withConveniences(const QString& method, const std::function<void()>& work);

    QString NazSou; ///< The name of what the form shows.

protected:
    /// Without `session` the form has one of its own.
    BaseForm(Desktop& desktop, const QString& name, table::DataSession* session);

    void setMainTable(table::Cursor& cursor) { mainTable_ = &cursor; }

    /// The form has become the active one.
    virtual void ActivPage() {}
    /// Whether the current record may be deleted.
    [[nodiscard]] virtual bool NajdiCis() { return true; }
    /// Changes what refers to the record that is being deleted, in the same transaction. It saves what it buffers.
    virtual void PrepisId() {}

    /// Runs `work` on the user's settings of this form, where there is a table of them. The form works without them,
    /// so an error that the hook lets pass only skips `work`.
    void withSettings(const std::function<void(WindowSettings&)>& work);
    /// Takes the size and place that the user left (`i_FrmVel`), then caps and fixes the size (`i_800`).
    void takePlacement();
    /// Makes sure of the settings' row and, under `i_FrmVel`, writes the size and place into it.
    void storePlacement(WindowSettings& settings) const;
    /// Clears the flag of an ignored error and refreshes the toolbar.
    void finishInit();
    /// Tells every `Refreshable` that the form is closing.
    void destroyControls();
    /// Closes the tables of a session of its own, which would otherwise stay open until the form is destroyed.
    void closeOwnTables();

    /// Asks whether to delete the current record. False also when there is none.
    [[nodiscard]] bool confirmDelete();
    /// Locks the current record and runs `removal` in one transaction, then leaves the table on a visible record. When
    /// `removal` answers false or throws, all is as it was and the user is told.
    void deleteRecord(const std::function<bool()>& removal);

    [[nodiscard]] bool isAtEnd() const { return !mainTable_ || mainTable_->atEnd(); }

    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] bool removeWhole(const std::function<bool()>& removal);

    Desktop& desktop_;
    std::unique_ptr<table::DataSession> ownSession_;
    table::DataSession* session_;
    table::Cursor* mainTable_ = nullptr;
    std::optional<Resizer> resizer_; ///< Made when the form opens, at its designed size.
    bool conveniencesFailed_ = false;
};

/// A control that has something to renew whenever its form is refreshed.
class Refreshable {
public:
    virtual ~Refreshable() = default;
    virtual void Refresh() = 0;
    /// The form is closing, and its tables are still open.
    virtual void Destroy() {}
};

} // namespace library
