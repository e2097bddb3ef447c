#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace support {

/// A folder that lives as long as one test. Its helpers go past `platform/files`, so injected faults never hit them.
class TempFolder {
public:
    [[nodiscard]] QString path() const { return folder_.path(); }
    [[nodiscard]] QString path(const QString& name) const { return folder_.filePath(name); }

    [[nodiscard]] QByteArray read(const QString& name) const;
    /// Creates the file, and the folders that lead to it.
    void write(const QString& name, const QByteArray& bytes) const;

private:
    [[nodiscard]] static QString nameTemplate();

    QTemporaryDir folder_{nameTemplate()};
};

} // namespace support
