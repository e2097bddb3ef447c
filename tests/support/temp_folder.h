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
    TempFolder() : folder_(std::in_place, nameTemplate()) {}
    /// Another way to reach a folder that lives elsewhere, which stays when this goes.
    explicit TempFolder(const QString& existing) : existing_(existing) {}

    [[nodiscard]] QString path() const { return folder_ ? folder_->path() : existing_; }
    [[nodiscard]] QString path(const QString& name) const { return path() + '/' + name; }

    [[nodiscard]] QByteArray read(const QString& name) const;
    /// Creates the file, and the folders that lead to it.
    void write(const QString& name, const QByteArray& bytes) const;

private:
    [[nodiscard]] static QString nameTemplate();

    std::optional<QTemporaryDir> folder_;
    QString existing_;
};

/// The hidden names of the file layer that work in the folder left: temporaries, names kept aside and claims. The
/// lock of the folder's settings files stays for good and is not among them.
[[nodiscard]] QStringList leftoversIn(const QString& folder);

} // namespace support
