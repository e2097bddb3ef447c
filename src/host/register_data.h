#pragma once

#include "platform/base/error.h"
#include "platform/base/progress.h"
#include "platform/table/lock.h"

#include <QString>

namespace host {

enum class ArchiveKind { Data, Configuration };

/// The register's tables as a whole. Only the host knows their fields and tags, so only it can open and rebuild them.
class RegisterData {
public:
    virtual ~RegisterData() = default;

    /// Opens every table of the register in the default data session, unless it is open. Failures go to the error hook.
    virtual void OpenData() = 0;
    /// Closes them again.
    virtual void u_ZavriFile() = 0;
    /// Reads the rights and the configuration files again, and builds the indexes that those lack.
    virtual void OpenPrist() = 0;
    /// Builds the index of a configuration file of the data folder when it is a table and lacks its tags. Throws when
    /// it fails.
    virtual void indexConfigurationFile(const QString& name) = 0;
    /// False when the tags of a table are not the ones that it should have.
    [[nodiscard]] virtual bool m_TAG_Kontrola() = 0;

    /// Writes the version of the program into an archive folder. Throws when it fails.
    virtual void stampArchive(ArchiveKind kind, const QString& folder) = 0;
    /// The name of the file that this writes.
    [[nodiscard]] virtual QString stampName(ArchiveKind kind) const = 0;
    /// False, after telling the user why, for an archive that this program cannot restore from.
    [[nodiscard]] virtual bool o_Akt_Verze(ArchiveKind kind, const QString& folder) = 0;
    /// False when the tables that add-on modules keep in an archive folder are unsound.
    [[nodiscard]] virtual bool ZalModuly(const QString& folder) = 0;
    /// False when a table of the register in an archive folder lacks a field of the table of its name (see
    /// `holdsFieldsOf`).
    [[nodiscard]] virtual bool holdsOwnFields(const QString& folder) = 0;

    /// Sets a table that holds only conveniences, such as the users' grid layouts, and that `damage` keeps from being
    /// read, aside in the data folder under a name of its own, puts an empty one in its place and tells the user: the
    /// register works on without what it held. False, having done nothing, for any other table. Throws when it fails.
    [[nodiscard]] virtual bool setAsideConvenience(const QString& name, const platform::Error& damage) = 0;

    /// Keeps other stations from starting until the result goes. A refusal has been explained to the user.
    virtual table::Lock reserve() = 0;

    // These need the data closed at every station, and throw when they fail.

    /// Creates a new container and new tables in the data folder, with the rows of the tables in `source`. Those are
    /// only read, whatever the state of their indexes and container. Each new table is synced once, when it is whole:
    /// until the caller's work is final, its safety copy keeps the data.
    virtual void u_ObnovData(const QString& source, const platform::Progress& progress) = 0;
    /// Checks that the tables of the data folder open and hold every row of those in `source`.
    virtual void u_Idx_Kontrol(const QString& source) = 0;
    /// Rebuilds the indexes of the register's tables.
    virtual void u_Index(const platform::Progress& progress) = 0;
};

} // namespace host
