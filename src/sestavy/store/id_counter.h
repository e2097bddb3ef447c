#pragma once

// The counter of VX_ID gives out query ids. It must never stand below an id that a row of the store holds, the rows
// that a deleted definition left behind included, nor below the counter of a store that this one replaces: an id
// given out again would take over another definition's rows or layouts, or those that a user still keeps.

#include <QStringList>

namespace sestavy {

/// The tables whose rows carry the id of their definition in the first characters of `F_QUERY_ID`.
[[nodiscard]] QStringList idTables();

/// The one rule: the least value of a counter that gives out none of these ids again. `keys` are the `F_QUERY_ID`
/// texts of a store's rows, `counter` is its own counter and `oldCounter` that of a store that it replaces; either is
/// 0 where there is none.
[[nodiscard]] int counterFloor(const QStringList& keys, int counter, int oldCounter);
/// The same for the store in `folder`, with its own rows and counter.
[[nodiscard]] int counterFloor(const QString& folder, int oldCounter = 0);

/// The counter of the store in `folder`, or 0 where it has none that can be read.
[[nodiscard]] int counterIn(const QString& folder);
/// Raises the counter of the store in `folder`, which nobody else may be using, to `counterFloor`. It makes the row
/// of a `VX_ID` that has none, unless the store has never given out an id.
void settleCounter(const QString& folder, int oldCounter);

} // namespace sestavy
