#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace table {

/// The database container: which tables belong together, and the caption and comment of their fields. It is read
/// whole when opened, and changes reach the disk with `save`. Names are taken whatever their letter case.
class Container {
public:
    enum class Property { Caption, Comment };

    /// An empty container that is not on the disk yet. `path` names its .DBC file.
    [[nodiscard]] static Container create(const QString& path);
    /// Throws `FileNotFound` when any of its three files is missing, `DamagedContainer` for a damaged or foreign one.
    [[nodiscard]] static Container open(const QString& path);
    /// The same without the captions and comments, which is all that opening a table needs.
    [[nodiscard]] static Container openTableList(const QString& path);
    /// Writes the tables (.DBC), the texts (.DCT) and the primary keys (.DCX). Each file is replaced atomically and
    /// fits any version of the other two.
    void save() const;

    [[nodiscard]] const QString& path() const { return path_; }

    /// Lists a table. Its own file names the container in turn (`TableDefinition::container`).
    void addTable(const QString& table, bool hasPrimaryKey = false);
    [[nodiscard]] bool contains(const QString& table) const;
    [[nodiscard]] bool hasPrimaryKey(const QString& table) const;

    /// Throws `NotInContainer` for a table that is not listed.
    void setProperty(const QString& table, const QString& field, Property property, const QString& text);
    /// "" when there is none.
    [[nodiscard]] QString property(const QString& table, const QString& field, Property property) const;

private:
    QString path_;
    QStringList tables_;
    QStringList keyedTables_;
    QMap<QString, QString> texts_; ///< By table, field and property.
};

} // namespace table
