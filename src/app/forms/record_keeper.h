#pragma once

#include "app/forms/descriptions.h"
#include "app/forms/links.h"
#include "host/records.h"

#include <map>

namespace app {

/// The host's rules for the records of one form: who may change them, how they are numbered, and what a change or a
/// delete does to the tables that refer to them. It tells the user why it refuses.
class RecordKeeper {
public:
    RecordKeeper(host::Context& context, host::Records& writer, const FormDescription& description,
                 table::Cursor& records);

    [[nodiscard]] bool mayChange() const;

    /// The values with which a new record starts; nothing when no number is left for it.
    [[nodiscard]] std::optional<table::Assignments> startRecord();
    /// The current record is about to be changed.
    void startChange();
    /// Checks and writes the buffered record. A changed key is carried into the rows that refer to it.
    [[nodiscard]] bool save(bool isNew);

    /// The tables whose rows keep the current record from being deleted.
    [[nodiscard]] QStringList tablesInTheWay() const;
    /// Removes, or lets go of, the rows that refer to the current record.
    void releaseDependants();

private:
    /// The rows of one table that refer to a record.
    struct Referrers {
        const Link* link;
        table::Cursor* table;
        std::vector<table::RowId> rows;
    };

    [[nodiscard]] std::vector<Referrers> referrers(const QStringList& key,
                                                   const std::function<bool(const Link&)>& wanted) const;
    [[nodiscard]] QString identifier(int number) const;
    [[nodiscard]] QString captionOf(const QString& field) const;
    [[nodiscard]] bool codesExist() const;
    [[nodiscard]] bool takeNumber();
    void complete();
    void carryKey();

    host::Context& context_;
    host::Records& writer_;
    const FormDescription& description_;
    table::Cursor& records_;
    int offered_ = 0;
    QStringList oldKey_;
    std::map<const Link*, QString> oldCodes_;
};

/// The row of the link's target to which the current record refers; the cursor is at its end when there is none.
[[nodiscard]] table::Cursor& targetOf(const host::Globals& globals, const Link& link, const table::Cursor& records);

} // namespace app
