/*
 * Keeps a database container in memory and moves it to and from three files: the table list, the
 * field texts and the names of tables with a primary key. Changes touch memory alone until `save`
 * writes all three. Table and field names are put in capitals both when stored and when looked up,
 * so their letter case does not matter.
 */
#include "platform/table/container.h"

#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/table/format/sealed.h"
#include "platform/table/table_files.h"

namespace table {
namespace {

using platform::Error;

constexpr QByteArrayView tablesSignature = "DELMARO tables 1\x1A";
constexpr QByteArrayView textsSignature = "DELMARO texts 1\x1A";
constexpr QByteArrayView keysSignature = "DELMARO keys 1\x1A";
constexpr qint64 largestFile = 64 << 20;

// A file over 64 MiB is not read at all, and is reported with the same error as one that `unseal`
// rejects.
template <typename Contents>
Contents load(const QString& path, QByteArrayView signature) {
    auto contents =
        files::sizeOf(path) <= largestFile ? unseal<Contents>(signature, files::readAll(path)) : std::nullopt;
    if (!contents) {
        throw Error(platform::DamagedContainer, path);
    }
    return std::move(*contents);
}

// The suffix is added after the capitals: the caption of `cena` in `zbozi` is kept under
// `ZBOZI.CENA.Caption`.
QString textKey(const QString& table, const QString& field, Container::Property property) {
    return QString(table + '.' + field).toUpper() +
           (property == Container::Property::Caption ? ".Caption" : ".Comment");
}

} // namespace

Container Container::create(const QString& path) {
    Container container;
    container.path_ = path;
    return container;
}

// The texts file must exist but is not read, so `property` finds nothing in such a container, and
// `save` would write an empty set of texts.
Container Container::openTableList(const QString& path) {
    for (const QString& file : {path, memoPath(path), indexPath(path)}) {
        if (!files::isFile(file)) {
            throw Error(platform::FileNotFound, file);
        }
    }
    Container container = create(path);
    container.tables_ = load<QStringList>(path, tablesSignature);
    container.keyedTables_ = load<QStringList>(indexPath(path), keysSignature);
    return container;
}

Container Container::open(const QString& path) {
    Container container = openTableList(path);
    container.texts_ = load<QMap<QString, QString>>(memoPath(path), textsSignature);
    return container;
}

void Container::save() const {
    files::writeAll(memoPath(path_), seal(textsSignature, texts_));
    files::writeAll(indexPath(path_), seal(keysSignature, keyedTables_));
    // The table list goes last: if an earlier write throws, the list on disk stays as it was.
    files::writeAll(path_, seal(tablesSignature, tables_));
}

void Container::addTable(const QString& table, bool hasPrimaryKey) {
    const QString name = table.toUpper();
    if (!tables_.contains(name)) {
        tables_ << name;
    }
    // Removed first, so that adding a table again neither repeats its name nor keeps a primary key
    // it no longer has.
    keyedTables_.removeAll(name);
    if (hasPrimaryKey) {
        keyedTables_ << name;
    }
}

bool Container::contains(const QString& table) const {
    return tables_.contains(table.toUpper());
}

bool Container::hasPrimaryKey(const QString& table) const {
    return keyedTables_.contains(table.toUpper());
}

void Container::setProperty(const QString& table, const QString& field, Property property, const QString& text) {
    if (!contains(table)) {
        throw Error(platform::NotInContainer, table);
    }
    texts_.insert(textKey(table, field, property), text);
}

QString Container::property(const QString& table, const QString& field, Property property) const {
    return texts_.value(textKey(table, field, property));
}

} // namespace table
