#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

namespace {

/// The name of the mark that a run's maker holds locked for as long as it, or a process that it forked, lives.
constexpr auto makerName = "maker";

/// Removes the roots of earlier runs whose makers are gone: a run that was killed leaves its root behind.
void clearAbandonedRuns(const QString& runs) {
    for (const QString& name : QDir(runs).entryList({"run-*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString root = runs + '/' + name;
        // A root without its mark is being made, or is nobody's that we know of.
        const int mark = ::open(QFile::encodeName(root + '/' + makerName).constData(), O_RDWR | O_CLOEXEC);
        if (mark < 0) {
            continue;
        }
        const bool abandoned = ::flock(mark, LOCK_EX | LOCK_NB) == 0;
        // Closed first: a file system that keeps a removed file that is still open under a hidden name of its own, as
        // one in user space does, would keep the folder too.
        ::close(mark);
        if (abandoned) {
            std::error_code ignored;
            std::filesystem::remove_all(QFile::encodeName(root).toStdString(), ignored);
        }
    }
}

/// Where the runs' roots go: in memory where there is room, since the code under test syncs after every step, which on
/// a disk is most of a test's time; else the system's temporary folder.
QString runsFolder(TempFolder::Medium medium) {
    constexpr qint64 enoughRoom = qint64{1} << 30;
    const QString memory = "/dev/shm";
    std::error_code missing;
    const auto room = static_cast<qint64>(std::filesystem::space(memory.toStdString(), missing).available);
    const bool inMemory = medium == TempFolder::Medium::Fastest && qEnvironmentVariableIsEmpty("TMPDIR") &&
                          room >= enoughRoom && QFileInfo(memory).isWritable();
    return (inMemory ? memory : QDir::tempPath()) + "/delmaro-tests";
}

/// This run's root, a folder of its own that no other process on the machine writes to: a test that uses a temporary
/// folder as its store or data folder puts files beside it, into the root.
class RunRoot {
public:
    explicit RunRoot(TempFolder::Medium medium) {
        const QString runs = runsFolder(medium);
        QDir().mkpath(runs);
        clearAbandonedRuns(runs);
        QByteArray made = QFile::encodeName(runs + "/run-XXXXXX");
        if (::mkdtemp(made.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path_ = QFile::decodeName(made);
        // Passable for a test's station that runs as another user, as the system's temporary folder is.
        ::chmod(made.constData(), 0711);
        // Locked before it has its name, so that no other run finds it unlocked while this one lives.
        const QByteArray fresh = made + "/new-maker";
        mark_ = ::open(fresh.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (mark_ < 0 || ::flock(mark_, LOCK_EX) != 0 ||
            ::rename(fresh.constData(), (made + '/' + makerName).constData()) != 0) {
            throw std::runtime_error("no mark in the temporary folder");
        }
    }
    ~RunRoot() {
        // A forked station that ends normally runs this too, and must leave its parent's folders alone.
        if (::getpid() == maker_) {
            // Closed before it goes, for the same reason as an abandoned run's mark.
            ::close(mark_);
            std::error_code ignored;
            std::filesystem::remove_all(QFile::encodeName(path_).toStdString(), ignored);
        }
    }
    RunRoot(const RunRoot&) = delete;
    RunRoot& operator=(const RunRoot&) = delete;

    [[nodiscard]] const QString& path() const { return path_; }

private:
    QString path_;
    int mark_ = -1; ///< Stays open until the process ends, with the processes that it forks.
    pid_t maker_ = ::getpid();
};

} // namespace

TempFolder::TempFolder(Medium medium) : folder_(std::in_place, nameTemplate(medium)) {
    // A test without its folder would write beside whatever the empty path leads to: the working folder, or the root.
    if (!folder_->isValid()) {
        throw std::runtime_error("The test's folder cannot be made from " + nameTemplate(medium).toStdString() + ": " +
                                 folder_->errorString().toStdString());
    }
}

// Never straight in a folder that every process of the machine shares, such as /dev/shm: a lock that a test puts beside
// its folder would be met by the tests of other runs.
QString TempFolder::nameTemplate(Medium medium) {
    if (medium == Medium::Disk) {
        static const RunRoot onDisk(medium);
        return onDisk.path() + "/XXXXXX";
    }
    static const RunRoot fastest(medium);
    return fastest.path() + "/XXXXXX";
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
