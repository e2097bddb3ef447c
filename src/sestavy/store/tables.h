#pragma once

// The eight free tables in GEN_SEST that hold everything the generator knows. The order of their fields binds, and
// their tags are in byte order, so that a key finds the longer keys that begin with it.

#include "platform/base/messenger.h"
#include "platform/table/cursor.h"
#include "platform/table/table_writer.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace sestavy {

/// The version of the store that this program works with.
inline constexpr auto storeVersion = "8.04";

/// The folder of the definition tables under the application root.
[[nodiscard]] QString storeFolder(const QString& prg);
/// The folder beside it in which a delivered update of the store waits.
[[nodiscard]] QString stagingFolder(const QString& prg);
/// The folder within the store that exists only while a maintenance has not finished.
inline constexpr auto maintenanceFolderName = "UDRZBA";
/// The folder within the store in which a change of the whole store keeps its safety copy or builds the new store.
inline constexpr auto changeFolderName = "REINDEX";
/// What a safety copy writes last, once it is whole: while it stands, the copy is the only whole store.
inline constexpr auto safetyMarkName = "KOPIE.OK";

/// What a user is told who finds another station changing the whole store.
inline constexpr auto storeBusyText =
    "Se soubory generátoru sestav právě pracuje jiný uživatel.\nAkci nelze provést ...";
/// What a user is shown who waits for another station's work on the store.
inline constexpr auto storeWaitText = "Moment, se soubory generátoru sestav právě pracuje jiný uživatel ...";
/// As long as a keeper of the store waits for its users, and they for it.
inline constexpr std::chrono::seconds keeperWait{30};
/// The file beside the store that a change of the whole store holds claimed exclusively for as long as it works, and
/// that every user of the store holds claimed as shared while its tables are open.
[[nodiscard]] QString storeLock(const QString& prg);
/// Whether a change of the whole store broke off, leaving what the next start or the next change of the store must
/// put right before anyone uses the store again.
[[nodiscard]] bool isStoreChangeUnfinished(const QString& storeFolder);

/// The list `SouDbfQ`: the names of the eight tables, in the order in which maintenance walks them.
[[nodiscard]] QStringList DefSoubory();

/// The fields and tags of one of the eight, by its name in any letter case. Throws `UnknownName`.
[[nodiscard]] const table::TableDefinition& storeTableDefinition(const QString& name);

/// `MT_VX_COND` and its kin: creates the named table in `cPathDataQ`, empty and with its tags.
void MT_(const QString& name, const QString& cPathDataQ);
/// `IDX_VX_COND` and its kin: builds the tags of the named table, which must be open exclusively.
void IDX_(const QString& name, table::Cursor& table);

/// Creates the eight tables, empty, in a folder that exists. `VX_ID` does not get its one row here.
void CreaDbcQ(const QString& cPathDataQ, platform::Messenger& messenger);

} // namespace sestavy
