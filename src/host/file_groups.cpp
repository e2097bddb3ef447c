/*
 * Turns a group of files into name masks, finds the names in a folder that match them, and copies,
 * deletes, measures or mirrors those files. A function that takes a group gets its names from
 * `filesOf`, which puts `masksOf` and `filesMatching` together, and copying ends in `copyFiles`.
 * `CopyFile` runs its work under the error hook, while the plain functions leave a thrown failure
 * to their caller.
 */
#include "host/file_groups.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"

namespace host {
namespace {

QStringList registerFiles(const Globals& globals) {
    QStringList names = globals.containerFiles();
    for (const QString& table : globals.SouNaz) {
        // All three names are listed even for a table without a memo file: they serve as masks,
        // and a mask without a file matches nothing.
        names << table + ".DBF" << table + ".FPT" << table + ".CDX";
    }
    return names;
}

} // namespace

QStringList masksOf(FileGroup group, const Globals& globals) {
    switch (group) {
    case FileGroup::All: return {"*"};
    case FileGroup::Register: return registerFiles(globals);
    case FileGroup::Tables: return {"*.DBF", "*.FPT"};
    case FileGroup::Layouts: return {"*.FRX", "*.FRT", "*.LBX", "*.LBT"};
    case FileGroup::Configuration: return globals.SouCfg;
    case FileGroup::Indexes: return {"*.CDX"};
    case FileGroup::Backups: return {"*.BAK", "*.TBK"};
    }
    // No enumerator gets here. An empty list of masks selects no file.
    return {};
}

QStringList filesOf(const Globals& globals, const QString& folder, FileGroup group) {
    return filesMatching(folder, masksOf(group, globals));
}

bool CopyFile(Context& context, const QString& from, const QString& to, FileGroup group) {
    return context.attempt("CopyFile", [&] { copyFiles(from, to, filesOf(context.globals, from, group)); });
}

void SmazFile(const Globals& globals, const QString& folder, FileGroup group) {
    for (const QString& name : filesOf(globals, folder, group)) {
        files::removeFile(files::join(folder, name));
    }
}

qint64 VelFile(const Globals& globals, const QString& folder, FileGroup group) {
    qint64 size = 0;
    for (const QString& name : filesOf(globals, folder, group)) {
        size += files::sizeOf(files::join(folder, name));
    }
    return size;
}

bool VolneMisto(Context& context, const QString& folder, qint64 bytes, const QString& refusal) {
    // A file system that gives no figures is not taken for a full one: the writes will say if it is.
    const std::optional<qint64> room = files::freeSpace(folder);
    // An exact fit is enough: for 500 bytes, 500 free will do and 499 will not.
    const bool fits = !room || bytes <= *room;
    if (!fits) {
        context.warn(refusal);
    }
    return fits;
}

QStringList filesMatching(const QString& folder, const QStringList& masks) {
    QStringList names = files::listFiles(folder);
    names.removeIf([&](const QString& name) {
        // A name is dropped when no mask matches it, so one that matches two masks is still listed
        // once, and an empty list of masks leaves nothing.
        return std::ranges::none_of(masks, [&](const QString& mask) { return files::matchesMask(name, mask); });
    });
    return names;
}

void copyFiles(const QString& from, const QString& to, const QStringList& names, const platform::Progress& progress) {
    if (!names.isEmpty() && !files::isFolder(to)) {
        files::makeFolder(to);
    }
    for (qint64 done = 0; const QString& name : names) {
        files::copyFile(files::join(from, name), files::join(to, name));
        if (progress) {
            // Called after the copy, so three files report 1, 2 and 3 of 3.
            progress(++done, names.size());
        }
    }
}

void mirrorFiles(const QString& from, const QString& to, const QStringList& names, const QStringList& masks,
                 const QStringList& kept) {
    // Copying comes before deleting: if a copy throws, no file of `to` has been removed yet.
    copyFiles(from, to, names);
    for (const QString& name : filesMatching(to, masks)) {
        // Letter case is ignored because a copy of A.DBF may have landed on an existing a.dbf,
        // which must not then be deleted as a stranger.
        if (!names.contains(name, Qt::CaseInsensitive) && !kept.contains(name, Qt::CaseInsensitive)) {
            files::removeFile(files::join(to, name));
        }
    }
}

void emptyFolder(const QString& folder) {
    // Made first, so that the listings below have a folder to read.
    files::makeFolder(folder);
    for (const QString& name : files::listFiles(folder)) {
        files::removeFile(files::join(folder, name));
    }
    for (const QString& name : files::listFolders(folder)) {
        files::removeFolder(files::join(folder, name));
    }
}

} // namespace host
