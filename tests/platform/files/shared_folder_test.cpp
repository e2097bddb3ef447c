#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/file.h"
#include "platform/files/folder_claim.h"
#include "platform/files/path.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace files {
namespace {

/// What a station writes into a file: its name and a number that it never uses twice, repeated to a few sectors.
QByteArray contentOf(int station, int number) {
    const QByteArray tag = "S" + QByteArray::number(station) + "#" + QByteArray::number(number) + ";";
    return tag.repeated(1 + (number * 37) % 90);
}

/// One station's work, with every operation that changes the disk, on files of its own beside everybody else's. Each
/// line of what it returns is an operation that failed or a file that held what it had not written.
QStringList workOfStation(const QString& folder, int station, int rounds, const QDeadlineTimer& deadline,
                          int& operations) {
    QStringList faults;
    const QString own = "S" + QString::number(station);
    const auto path = [&](const QString& name) { return join(folder, own + name); };
    int number = 0;
    const auto step = [&](const char* what, const std::function<void()>& operation) {
        ++operations;
        if (const auto error = support::errorOf(operation)) {
            faults << QString("failed: %1: %2").arg(what, error->text());
        }
    };
    const auto expect = [&](const char* what, const QString& file, const QByteArray& written) {
        const QByteArray found = isFile(file) ? readAll(file) : QByteArray();
        if (found != written) {
            const char* kind = !isFile(file)                        ? "is missing"
                               : found.startsWith(written.first(2)) ? "holds its own older bytes"
                               : found.startsWith("S")              ? "holds another's bytes"
                                                                    : "holds no whole write";
            faults << QString("%1: %2 %3: %4").arg(what, nameOf(file), kind, QString::fromLatin1(found.left(12)));
        }
    };
    const auto expectGone = [&](const char* what, const QString& file) {
        if (isFile(file) || isFolder(file)) {
            faults << QString("%1: %2 stays").arg(what, nameOf(file));
        }
    };
    for (int round = 0; round < rounds && !deadline.hasExpired(); ++round) {
        const QByteArray whole = contentOf(station, ++number);
        step("write", [&] { writeAll(path("W"), whole); });
        expect("write", path("W"), whole);

        step("copy", [&] { copyFile(path("W"), path("C")); });
        expect("copy", path("C"), whole);

        const QByteArray replaced = contentOf(station, ++number);
        step("replace", [&] {
            Replacement file(path("R"));
            file.append({replaced.constData(), static_cast<std::size_t>(replaced.size())});
            file.commit();
        });
        expect("replace", path("R"), replaced);

        // Every other round onto the file of the round before.
        step("rename", [&] { files::rename(path("C"), path("M")); });
        expect("rename", path("M"), whole);
        expectGone("rename", path("C"));
        if (round % 2 == 1) {
            step("remove", [&] { removeFile(path("M")); });
            expectGone("remove", path("M"));
        }

        const QByteArray inFolder = contentOf(station, ++number);
        step("make a folder", [&] {
            makeFolder(path("D"));
            writeAll(path("D/F"), inFolder);
        });
        expect("make a folder", path("D/F"), inFolder);
        step("remove a folder", [&] { removeFolder(path("D")); });
        expectGone("remove a folder", path("D"));

        // The folder has one claim, which the stations take in turn. Whoever gave it up left no note behind.
        const QString noted = QString::fromLatin1(contentOf(station, ++number));
        step("note", [&] {
            if (std::optional<FolderClaim> claim = FolderClaim::take(folder)) {
                if (!claim->noted().isEmpty()) {
                    faults << "claim: found the note " + claim->noted().left(12);
                }
                claim->note(noted);
                if (claim->noted() != noted) {
                    faults << "claim: holds the note " + claim->noted().left(12);
                }
            }
        });

        step("remove", [&] { removeFile(path("R"), round % 2 == 0 ? Durability::Durable : Durability::MayBeUndone); });
        expectGone("remove", path("R"));
    }
    return faults;
}

// Each station keeps to files of its own. What the file layer makes beside them (temporaries, names kept aside, the
// folder's claim) must stay with its maker: a station that took another's away would make that one fail for a missing
// file, or rename a stranger's bytes into the file that it was writing.
void stationsWorkSideBySide() {
    constexpr int stations = 6;
    constexpr int rounds = 100; // Of 8 or 9 operations each. The last one removes what it renamed.
    constexpr int operationsOfAll = stations * (rounds * 8 + rounds / 2);
    const support::TempFolder folder;
    const support::TempFolder results;
    // Only against a hang: a slow disk or a loaded machine takes its time for the rounds, which are all done.
    const QDeadlineTimer deadline(600'000);
    std::vector<std::unique_ptr<support::ChildProcess>> children;
    for (int station = 0; station < stations; ++station) {
        children.push_back(std::make_unique<support::ChildProcess>([&, station] {
            int operations = 0;
            const QStringList faults = workOfStation(folder.path(), station, rounds, deadline, operations);
            results.write(QString::number(station), (QString::number(operations) + '\n' + faults.join('\n')).toUtf8());
            return 0;
        }));
    }
    QStringList faults;
    int operations = 0;
    for (int station = 0; station < stations; ++station) {
        ASSERT_EQ(children[station]->wait(), 0);
        QStringList found = QString::fromUtf8(results.read(QString::number(station))).split('\n');
        operations += found.takeFirst().toInt();
        faults << found.filter(QRegularExpression("."));
    }
    EXPECT_FALSE(deadline.hasExpired()) << "The stations hung.";
    const auto count = [&](const QString& kind) {
        return std::ranges::count_if(faults, [&](const QString& fault) { return fault.contains(kind); });
    };
    EXPECT_EQ(operations, operationsOfAll) << "Not every round was done.";
    EXPECT_THAT(faults, testing::IsEmpty())
        << "in " << operations << " operations: " << count("failed") << " failed, " << count("another's")
        << " files held another's bytes, " << count("own older") << " their own older ones, " << count("no whole")
        << " no whole write, " << count("missing") << " were missing, " << count("stays") << " stayed, "
        << count("claim:") << " claims held another's note\n"
        << faults.mid(0, 12).join('\n').toStdString();
    // Every station's files hold its own bytes, and no name of the file layer's stays behind.
    for (const QString& name : listFiles(folder.path())) {
        EXPECT_TRUE(readAll(folder.path(name)).startsWith(name.first(2).toLatin1() + "#")) << name.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"S0W", "S1W", "S2W", "S3W", "S4W", "S5W"}));
}

TEST(SharedFolder, StationsWorkingOnTheirOwnFilesNeverTakeEachOthersOrFail) {
    stationsWorkSideBySide();
}

// Without second names, as on FAT or a share, the old versions are kept by the files that are held open, and the
// temporaries and put-backs are made only where no name stands.
TEST(SharedFolder, StationsWithoutSecondNamesNeverTakeEachOthersOrFail) {
    const SecondNamesRefused refused(SecondNamesRefused::Also::ExclusiveRenames);
    stationsWorkSideBySide();
}

} // namespace
} // namespace files
