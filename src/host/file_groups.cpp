#include "host/file_groups.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"

namespace host {
namespace {

QStringList registerFiles(const Globals& globals) {
    QStringList names = globals.containerFiles();
    for (const QString& table : globals.SouNaz) {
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
    return {};
}

QStringList filesOf(const Globals& globals, const QString& folder, FileGroup group) {
    const QStringList masks = masksOf(group, globals);
    QStringList names = files::listFiles(folder);
    names.removeIf([&](const QString& name) {
        return std::ranges::none_of(masks, [&](const QString& mask) { return files::matchesMask(name, mask); });
    });
    return names;
}

bool CopyFile(Context& context, const QString& from, const QString& to, FileGroup group) {
    return context.attempt("CopyFile", [&] {
        for (const QString& name : filesOf(context.globals, from, group)) {
            files::copyFile(files::join(from, name), files::join(to, name));
        }
    });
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

} // namespace host
