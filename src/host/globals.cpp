/*
 * Builds the file names of the tables and the container, and the full paths of names in the data
 * folder or under the application root, from the host's values.
 */
#include "host/globals.h"

#include "platform/files/path.h"

namespace host {

QStringList Globals::SouDbf() const {
    QStringList names;
    for (const QString& table : SouNaz) {
        names << table + ".DBF";
    }
    return names;
}

QStringList Globals::containerFiles() const {
    return {cUniv() + ".DBC", cUniv() + ".DCT", cUniv() + ".DCX"};
}

QString Globals::inData(const QString& name) const {
    return files::join(Path, name);
}

QString Globals::absolute(const QString& path) const {
    return files::resolve(path, prg);
}

} // namespace host
