#pragma once

#include <QString>
#include <QStringList>

#include <map>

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
    /// Writes the .DBC, .DCT and .DCX files. Whenever this is cut off, the container is the old one or the new one.
    void save() const;

    [[nodiscard]] const QString& path() const { return path_; }

    /// Lists a table. Its own file names the container in turn (`TableDefinition::container`).
    void addTable(const QString& table, bool hasPrimaryKey = false);
    [[nodiscard]] bool contains(const QString& table) const;
    [[nodiscard]] bool hasPrimaryKey(const QString& table) const;
    [[nodiscard]] QStringList tables() const;

    /// Throws `NotInContainer` for a table that is not listed.
    void setProperty(const QString& table, const QString& field, Property property, const QString& text);
    /// "" when there is none.
    [[nodiscard]] QString property(const QString& table, const QString& field, Property property) const;

private:
    struct FieldTexts {
        QString caption;
        QString comment;
    };
    struct Member {
        bool hasPrimaryKey = false;
        std::map<QString, FieldTexts> fields;
    };

    QString path_;
    std::map<QString, Member> members_;
};

} // namespace table
