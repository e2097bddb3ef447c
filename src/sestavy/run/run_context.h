#pragma once

#include "sestavy/conditions/condition.h"
#include "sestavy/generator.h"
#include "sestavy/run/field_set.h"

#include <QString>
#include <QStringList>

namespace sestavy {

/// What the procedures and windows of one report share while its set-up window is open. `VX_SQL` owns it.
struct RunContext {
    Generator& generator;
    QueryId cQuery_id;   ///< The report.
    QString cQueryTitle; ///< Its title.
    QueryId VybFiltr;    ///< The filter with which it runs. Its rows are only ever read.
    Conditions aCondition;

    FieldSet aFld_list;  ///< The output fields: entry n describes column n of a result.
    FieldSet aSort_list; ///< The sort fields.

    OutputType cOutput_type = OutputType::Report;
    /// Without an extension. A relative name starts at the application root.
    QString cOutputFileName;
    bool lB_browse = false;   ///< Show the records before the output is made.
    bool lB_unique = false;   ///< Leave out repeated rows.
    bool lFirstEject = false; ///< Eject a page before printing.

    [[nodiscard]] FieldSet& set(SetKind kind) { return kind == SetKind::Fields ? aFld_list : aSort_list; }

    // The lists of the set-up window. An empty one has a line that says so.

    [[nodiscard]] QStringList aCond_list() const;
    [[nodiscard]] QStringList aFld_desc() const;
    [[nodiscard]] QStringList aSort_desc() const;

    /// The layout of the present output type, with its folder and ".FRX"; "" for a type that has none.
    [[nodiscard]] QString layoutPath() const;

    // The report's row of `VX_LIST`.

    /// As it is now; nothing once another user has deleted the report.
    [[nodiscard]] std::optional<QueryRow> report() const { return generator.store.query(cQuery_id); }
    /// False, having written nothing, when the lock is refused or the report is gone.
    bool store(const table::Assignments& values) const {
        return static_cast<bool>(generator.store.updateQuery(cQuery_id, values));
    }
    /// The output name and type where they differ from the stored ones, and with `withCheckBoxes` also `lB_browse` and
    /// `lB_unique`, in one write. A name that is empty or too long for its field serves only this run.
    void storeSetUp(bool withCheckBoxes) const;
};

} // namespace sestavy
