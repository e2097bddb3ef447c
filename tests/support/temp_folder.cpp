#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <filesystem>

namespace support {

// In memory where there is room: the code under test syncs after every step, which on a disk is most of a test's time.
QString TempFolder::nameTemplate() {
    constexpr qint64 enoughRoom = qint64{1} << 30;
    const QString memory = "/dev/shm";
    std::error_code missing;
    const auto room = static_cast<qint64>(std::filesystem::space(memory.toStdString(), missing).available);
    return (room >= enoughRoom && QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) + "/delmaro-XXXXXX";
}

QByteArray TempFolder::read(const QString& name) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    QFileInfo(file).dir().mkpath(".");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList leftoversIn(const QString& folder) {
    return QDir(folder).entryList({".~delmaro-*"}, QDir::Files | QDir::Hidden);
}

} // namespace support
