#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace support {

/// A folder that lives as long as one test. Its helpers go past `platform/files`, so injected faults never hit them.
class TempFolder {
public:
    /// In memory where there is room, or on the disk, for a test whose stations must meet each other's syncs taking
    /// the time that they take at a user's station.
    enum class Medium { Fastest, Disk };

    /// Throws where the folder cannot be made, which stops the test: it has nowhere to write.
    explicit TempFolder(Medium medium = Medium::Fastest);
    /// Another way to reach a folder that lives elsewhere, which stays when this goes.
    explicit TempFolder(const QString& existing) : existing_(existing) {}

    [[nodiscard]] QString path() const { return folder_ ? folder_->path() : existing_; }
    [[nodiscard]] QString path(const QString& name) const { return path() + '/' + name; }

    [[nodiscard]] QByteArray read(const QString& name) const;
    /// Creates the file, and the folders that lead to it.
    void write(const QString& name, const QByteArray& bytes) const;

private:
    [[nodiscard]] static QString nameTemplate(Medium medium);

    std::optional<QTemporaryDir> folder_;
    QString existing_;
};

/// The hidden names of the file layer that work in the folder left: temporaries, names kept aside, claims and locks.
[[nodiscard]] QStringList leftoversIn(const QString& folder);

} // namespace support
