#pragma once

#include "host/context.h"
#include "host/records.h"
#include "library/form_host.h"

namespace library {

/// The filters that are saved for one data form in the table `SAVEFILT`, which all users share. The table is open
/// only while this object lives, and holds no change that has not reached the disk.
class SavedFilters {
public:
    SavedFilters(const host::Globals& globals, table::DataSession& session, const QString& formName);
    ~SavedFilters();
    SavedFilters(const SavedFilters&) = delete;
    SavedFilters& operator=(const SavedFilters&) = delete;

    /// The form's rows, by name.
    [[nodiscard]] table::Cursor& rows() const { return rows_; }
    /// Nothing when the table stands at its end.
    [[nodiscard]] std::optional<NamedFilter> current() const;
    /// Goes to the filter of exactly this name. Where there is none the table stays where it was.
    [[nodiscard]] bool find(const QString& name);

    /// Adds the filter, or gives the one of that name its condition. False when the write was refused.
    [[nodiscard]] bool save(const NamedFilter& filter, host::Records& writer);
    [[nodiscard]] bool removeCurrent(host::Records& writer);

private:
    [[nodiscard]] bool commit(host::Records& writer, const std::function<void()>& change);

    table::Cursor& rows_;
    QString form_; ///< As it is stored, with its padding.
};

} // namespace library
