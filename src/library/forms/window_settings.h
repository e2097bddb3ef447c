#pragma once

#include "host/context.h"

#include <QRect>

#include <optional>

namespace library {

/// One user's settings of one form: a row of the table `FORMULAR` in the data folder. The table is open only while
/// this object lives.
class WindowSettings {
public:
    /// Whether the data folder is known and holds the table.
    [[nodiscard]] static bool isAvailable(const host::Globals& globals);

    WindowSettings(const host::Context& context, const QString& form);

    /// Appends the row, with its defaults, where there is none yet.
    void ensureRow();

    /// Nothing until one has been stored.
    [[nodiscard]] std::optional<QRect> placement() const;
    /// The sort order in which the form is to start; nothing for its designed one.
    [[nodiscard]] std::optional<int> order() const;
    [[nodiscard]] bool startsOnFirstRecord() const { return !row_.logical("VETA"); }
    /// The name of the saved filter that was in force.
    [[nodiscard]] QString filter() const { return row_.text("FILTER"); }

    // These need the row.
    void setPlacement(const QRect& placement);
    /// Only a row that asks for the stored order takes it.
    void setOrder(int order);
    void setFilter(const QString& name) { row_.replace("FILTER", name); }

private:
    QString user_;
    QString form_;
    table::DataSession session_;
    table::Cursor& row_;
};

} // namespace library
