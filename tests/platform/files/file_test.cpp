/*
 * Tests how files are shared, locked and replaced when several users meet: claims on a file, byte
 * locks, replacements, folder claims and folder locks. The other user is a second object in this
 * process, a thread or a child process. A child first reaches the state in question, then shows it
 * through a marker file or a claim and pauses, so the parent must wait for that sign before it
 * checks anything. Killing the child plays a crash, after which its claims must be gone and its
 * temporaries cleared by the next user.
 */
#include "platform/files/claims.h"
#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "platform/files/file.h"
#include "platform/files/folder_claim.h"
#include "platform/files/name_lock.h"
#include "support/faults.h"
#include "support/folder_features.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"
#include "support/waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <barrier>
#include <thread>
#include <unistd.h>

namespace files {
namespace {

using support::errorNumberOf;

class Files : public testing::Test {
protected:
    Files() { folder.write("A", "old"); }

    const support::TempFolder folder;
    const QString path = folder.path("A");
};

TEST_F(Files, ClaimsExcludeEachOther) {
    for (const Claim held : {Claim::None, Claim::Shared, Claim::Exclusive}) {
        for (const Claim wanted : {Claim::None, Claim::Shared, Claim::Exclusive}) {
            // The first file closes at the end of each inner round, so the next pair of claims
            // starts with a free file.
            const File first(path, Access::Write, held);
            // Two claims clash when both are real and at least one is exclusive: Shared with
            // Shared passes, Shared with Exclusive is refused, and None gets along with any.
            const bool refused = held != Claim::None && wanted != Claim::None &&
                                 (held == Claim::Exclusive || wanted == Claim::Exclusive);
            EXPECT_EQ(errorNumberOf([&] { File(path, Access::Read, wanted); }), refused ? platform::AccessDenied : 0);
            EXPECT_EQ(isInUse(path), held != Claim::None);
        }
    }
}

TEST_F(Files, AClaimedFileCannotBeTakenAway) {
    folder.write("B", "other");
    const File user(path, Access::Read, Claim::Shared);
    // A takes part as what is removed, written, renamed, replaced and copied over, and as a file
    // in a folder to be removed. A shared claim for reading is enough to stop each of these.
    const std::function<void()> attempts[] = {
        [&] { removeFile(path); },
        [&] { writeAll(path, "new"); },
        [&] { rename(path, folder.path("C")); },
        [&] { rename(folder.path("B"), path); },
        [&] { copyFile(folder.path("B"), path); },
        [&] { removeFolder(folder.path()); },
    };
    for (const auto& attempt : attempts) {
        EXPECT_EQ(errorNumberOf(attempt), platform::AccessDenied);
        EXPECT_EQ(folder.read("A"), "old");
    }
}

TEST_F(Files, ByteLocksBelongToOneFile) {
    File first(path, Access::Write, Claim::Shared);
    File second(path, Access::Write, Claim::Shared);
    const qint64 last = File::lockLimit - 1;
    // The lock covers the last two bytes of the range. The other file is therefore refused the
    // last byte, but gets the byte just before the two.
    ASSERT_TRUE(first.tryLock(last - 1, 2, LockKind::Exclusive));
    File(path, Access::Read); // With a process's own locks, closing any other descriptor would free them.
    EXPECT_FALSE(second.tryLock(last, 1, LockKind::Shared));
    EXPECT_TRUE(second.isLocked(0, File::lockLimit));
    EXPECT_TRUE(second.tryLock(last - 2, 1, LockKind::Exclusive));
    first.unlock(0, File::lockLimit);
    EXPECT_TRUE(second.tryLock(last, 1, LockKind::Exclusive));
    // This gives up the claim of the second file, so the claim of the first, whose bytes are all
    // unlocked, is what keeps A in use.
    second = File(path, Access::Read);
    EXPECT_TRUE(isInUse(path)) << "Unlocking every byte keeps the claim.";
}

// Another station that removes a file holds its gate meanwhile, here for as long as it pleases. Whoever claims the file
// waits at the gate as for any holder: within the bound of his wait, and shown.
TEST_F(Files, AClaimWaitsAtAShutGateWithinItsBoundAndIsShownThatItWaits) {
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        std::function<bool()> claim; ///< True when granted.
        /// The holder lets go once the wait is shown; otherwise only once the claim has come back.
        bool lettingGoWhenShown;
    };
    const Case cases[] = {
        {"a claim with a bound", [&] { return claimWhenFree(path, Access::Read, Claim::Shared, 200ms).has_value(); },
         false},
        {"a file opened claimed",
         [&] {
             const File opened(path, Access::Read, Claim::Shared);
             return true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::ChildProcess holder([&] {
            // The child stops in the middle of its removal, when the hook is told of a change to
            // A. HOLDING lets the parent know that this point is reached.
            const ChangeHook hook([&](const QString& changed) {
                if (changed == path) {
                    folder.write("HOLDING", "");
                    pause();
                }
            });
            removeFile(path);
            return 0;
        });
        ASSERT_TRUE(support::waitUntil([&] { return QFile::exists(folder.path("HOLDING")); }, &holder));
        support::CountedWaits told;
        const platform::WatchedWaits watched(told);
        std::atomic<bool> back = false;
        std::atomic<bool> letGo = false;
        std::thread lettingGo([&] {
            // With a bound, the holder lets go after the claim has come back, so the gate stays
            // shut for the whole wait. Without one, it must let go during the wait, or the claim
            // would never be granted.
            std::ignore = support::waitUntil([&] { return back || (c.lettingGoWhenShown && told.begun > 0); });
            // Set before the kill, because the claim may be granted the moment the holder dies and
            // must then find letGo true.
            letGo = true;
            holder.kill();
        });
        const bool granted = c.claim();
        // Read before back is set: afterwards the thread lets go in either case, and the value
        // would no longer tell which came first.
        const bool backAfterLettingGo = letGo;
        back = true;
        lettingGo.join();
        EXPECT_EQ(granted, c.lettingGoWhenShown);
        EXPECT_EQ(told.begun, 1);
        EXPECT_EQ(told.ended, 1);
        EXPECT_EQ(backAfterLettingGo, c.lettingGoWhenShown);
        // Otherwise the next case would find the old marker and go on before its own holder has
        // reached the gate.
        QFile::remove(folder.path("HOLDING"));
    }
}

// Where the file system gives no second names, a removal whose sync fails puts a copy of the file back. Another station
// that clears the folder's temporaries meanwhile, as every replacement does, is not kept waiting while the copy is
// written.
TEST_F(Files, APutBackCopyKeepsNobodyWaitingWhileItIsWritten) {
    const SecondNamesRefused noLinks;
    bool syncFailed = false;
    std::optional<int> clearerWaited;
    const ChangeHook hook([&](const QString& changed) {
        // A change reported for a folder is taken as the sync of the removal. It fails once, so
        // that the put-back which follows can succeed.
        if (!syncFailed && QFileInfo(changed).isDir()) {
            syncFailed = true;
            throw platform::Error(platform::CannotWrite, changed);
        }
        // After the failed sync, the first change to a temporary belongs to the put-back copy. The
        // clearer runs to its end inside the hook, so the copy is still unfinished all that time.
        if (syncFailed && !clearerWaited && changed.contains("/.~delmaro-")) {
            support::ChildProcess clearer([&] {
                // A child starts out with the open files of its parent. It has to close them to
                // act as a station of its own.
                support::closeInheritedFiles();
                support::CountedWaits waits;
                const platform::WatchedWaits watched(waits);
                writeAll(folder.path("B"), "other");
                // The number of waits becomes the exit code, so 0 means that nothing held the
                // clearer up.
                return waits.begun.load();
            });
            clearerWaited = clearer.wait();
        }
    });
    EXPECT_EQ(errorNumberOf([&] { removeFile(path); }), platform::CannotWrite);
    // The optional is empty if the clearer never ran, so this also fails when the hook missed its
    // moment.
    EXPECT_EQ(clearerWaited, 0);
    EXPECT_EQ(folder.read("A"), "old");
    EXPECT_EQ(folder.read("B"), "other");
}

TEST_F(Files, AKilledProcessLeavesNoLocksAndItsHalfWrittenFilesAreCleared) {
    support::ChildProcess other([&] {
        const Replacement first(folder.path("B"));
        const Replacement second(folder.path("C"));
        // The claim comes last: once the parent sees A in use, both replacements have been
        // started.
        const File held(path, Access::Write, Claim::Exclusive);
        return pause();
    });
    ASSERT_TRUE(support::waitUntil([&] { return isInUse(path); }));
    const auto everything = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };
    writeAll(folder.path("D"), "");
    // The four are A, D and the two temporaries of the child. Writing D clears what is abandoned,
    // but these two still have a live owner.
    EXPECT_EQ(everything().size(), 4) << "What is still being written stays.";
    EXPECT_EQ(listFiles(folder.path(), "*.*"), QStringList({"A", "D"}));

    other.kill();
    // This write succeeds only if the exclusive claim died with the child, and it clears both
    // temporaries on its way.
    writeAll(path, "new");
    EXPECT_EQ(everything(), QStringList({"A", "D"}));
}

// A process that dies while it keeps a file under a second name leaves that name beside the first, and others may go on
// using the file under it. The name is still cleared, since nobody can be keeping it any more.
TEST_F(Files, ASecondNameThatADeadProcessLeftIsClearedWhileOthersUseTheFile) {
    const std::function<void()> works[] = {
        [&] { removeFile(path); },
        [&] { writeAll(path, "new"); },
        [&] { files::rename(folder.path("B"), path); },
    };
    for (const auto& work : works) {
        support::atEveryFault([&](support::Fault& fault) {
            // The work of the round before may have removed A or moved B away, so both are written
            // again.
            folder.write("A", "old");
            folder.write("B", "other");
            fault.during(work);
            std::optional<File> user;
            // After a completed removal there is no A to use. Otherwise the claim is held while
            // the clearing runs, which must take the second name away all the same.
            if (isFile(path)) {
                user.emplace(path, Access::Read, Claim::Shared);
            }
            EXPECT_TRUE(clearAbandonedReplacements(folder.path()));
            EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(".~delmaro"),
                        testing::IsEmpty());
        });
    }
}

TEST_F(Files, ReplacingRefusesNeitherOtherReplacersNorLeavesAClaimOnALostFile) {
    const auto replaceOften = [&] {
        for (int round = 0; round < 100; ++round) {
            writeAll(path, "new");
        }
        return 0;
    };
    support::ChildProcess rival(replaceOften);
    replaceOften();
    EXPECT_EQ(rival.wait(), 0);

    support::ChildProcess replacer([&] {
        // The loop goes on through refusals, which are expected while this process claims A. It
        // ends with BadPath, as when the folder is gone.
        while (errorNumberOf([&] { writeAll(path, "new"); }) != platform::BadPath) {
        }
        return 1;
    });
    for (int round = 0; round < 2000; ++round) {
        const File claimed(path, Access::Read, Claim::Shared);
        // Opening and claiming are two steps, and a replacement may come between them. The file
        // under the name must be the one that was claimed, or the claim would guard a file nobody
        // can reach by name.
        ASSERT_EQ(claimed.id(), File(path, Access::Read).id());
    }
}

TEST_F(Files, AFolderClaimTellsALiveHolderFromOneThatDiedAndKeepsWhatTheDeadOneNoted) {
    const QString work = folder.path("WORK");
    const auto everything = [&] { return QDir(work).entryList(QDir::Files | QDir::Hidden); };
    support::ChildProcess holder([&] {
        std::optional<FolderClaim> claim = FolderClaim::take(work);
        claim->note("elsewhere");
        const Replacement unfinished(work + "/B");
        // READY is written last, so when the parent sees it, the claim, its note and the
        // unfinished replacement are all in place.
        writeAll(work + "/READY", "");
        return pause();
    });
    ASSERT_TRUE(support::waitUntil([&] { return isFile(work + "/READY"); }));
    EXPECT_FALSE(FolderClaim::take(work));
    EXPECT_FALSE(FolderClaim::isAbandoned(work));
    clearAbandonedReplacements(work);
    // The three are READY, the file of the claim and the temporary for B. Once the holder is dead,
    // clearing takes the temporary but leaves the claim, whose note the next holder wants.
    EXPECT_EQ(everything().size(), 3) << "What is still being written stays.";
    EXPECT_EQ(listFiles(work), QStringList({"READY"}));

    holder.kill();
    EXPECT_TRUE(FolderClaim::isAbandoned(work));
    clearAbandonedReplacements(work);
    EXPECT_EQ(everything().size(), 2);
    std::optional<FolderClaim> claim = FolderClaim::take(work);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->noted(), "elsewhere");
    claim.reset();
    EXPECT_EQ(everything(), QStringList({"READY"})) << "A claim that is given up leaves no trace.";
    // The note went with the claim that was given up, so a new claim starts with an empty one.
    EXPECT_EQ(FolderClaim::take(work)->noted(), "");
}

TEST_F(Files, AFoldersLockIsSharedByReadersHeldAloneByAWriterAndGoesWithItsLastHolder) {
    const QString work = folder.path("WORK");
    makeFolder(work);
    const auto lockFiles = [&] { return support::leftoversIn(work).size(); };
    {
        std::optional<NameLock> first = NameLock::takeFolder(work, Claim::Shared, {});
        const std::optional<NameLock> second = NameLock::takeFolder(work, Claim::Shared, {});
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(NameLock::takeFolder(work, Claim::Exclusive, {}));
        first.reset();
        // Two readers share one lock file. It must outlive the first of them, since removing it
        // would let a writer in beside the second.
        EXPECT_EQ(lockFiles(), 1) << "Another reader still holds it.";
        EXPECT_FALSE(NameLock::takeFolder(work, Claim::Exclusive, {}));
    }
    EXPECT_EQ(lockFiles(), 0);
    {
        const std::optional<NameLock> writer = NameLock::takeFolder(work, Claim::Exclusive, {});
        ASSERT_TRUE(writer);
        EXPECT_FALSE(NameLock::takeFolder(work, Claim::Shared, {}));
        // The writer is alone even within its own process: a second request from here is refused
        // as well.
        EXPECT_FALSE(NameLock::takeFolder(work, Claim::Exclusive, {}));
        EXPECT_EQ(listFiles(work), QStringList());
    }
    EXPECT_EQ(lockFiles(), 0);

    support::ChildProcess holder([&] {
        const std::optional<NameLock> lock = NameLock::takeFolder(work, Claim::Shared, {});
        writeAll(work + "/READY", "");
        return pause();
    });
    ASSERT_TRUE(support::waitUntil([&] { return isFile(work + "/READY"); }));
    EXPECT_FALSE(NameLock::takeFolder(work, Claim::Exclusive, {}));
    clearAbandonedReplacements(work);
    // Clearing must tell the lock of a live holder from one left by a dead process, and may remove
    // just the latter.
    EXPECT_EQ(lockFiles(), 1);
    holder.kill();
    clearAbandonedReplacements(work);
    EXPECT_EQ(lockFiles(), 0) << "A lock that its holder left when it died is cleared with the folder.";
    EXPECT_TRUE(NameLock::takeFolder(work, Claim::Exclusive, {}));
}

// Writers that start together all come across the same abandoned temporaries, clear them, and take their numbers anew.
// A clearer that is a step behind must not take a live writer's temporary away: that writer would rename another's file
// into its own place, or fail because its file is gone.
TEST_F(Files, WritersThatClearTheSameAbandonedTemporariesEachKeepTheirOwn) {
    constexpr int writers = 8;
    std::atomic<int> lost = 0;
    // A race may show up in few rounds, hence the many repeats. The loop stops at the first
    // failing round, so one fault is not reported a thousand times.
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        for (const char* number : {"0", "1", "2"}) {
            folder.write(QString(".~delmaro-") + number, "abandoned");
        }
        // Releases the eight writers together, so that they come upon the three planted
        // temporaries at about the same time.
        std::barrier start(writers);
        std::vector<std::jthread> threads;
        for (int writer = 0; writer < writers; ++writer) {
            threads.emplace_back([&, writer] {
                const QString name = folder.path("F" + QString::number(writer));
                start.arrive_and_wait();
                const auto error = support::errorOf([&] { writeAll(name, QByteArray::number(writer)); });
                // Each writer has a file and bytes of its own: F3 must hold "3". Other bytes mean
                // that it renamed the temporary of another writer into place.
                if (error || readAll(name) != QByteArray::number(writer)) {
                    ++lost;
                }
            });
        }
        // Destroying the threads joins them, so the counter and the folder are looked at after the
        // last writer is done.
        threads.clear();
        EXPECT_EQ(lost, 0) << "in round " << round;
        // That is A and the eight written files; the planted temporaries must be gone.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), writers + 1);
    }
}

TEST_F(Files, AReplacementIsPatchedAndTakesOverTheClaimAndTheRights) {
    const auto rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
    QFile::setPermissions(path, rights);
    // The rights are read back, since a file system may not keep them exactly as they were set.
    const auto before = QFile::permissions(path);
    File open(path, Access::Write, Claim::Exclusive);
    {
        Replacement next(path);
        next.append(std::string(1'000'000, '.'));
        next.append("tail");
        // "tail" lies at 1,000,000 to 1,000,003, so this turns it into "taiL". The next patch
        // covers the last dot and the t, across the border of the two appends, which leaves
        // 999,999 dots and "<>aiL".
        next.patch(1'000'003, "L");
        next.patch(999'999, "<>");
        next.commitOver(open);
    }
    EXPECT_EQ(errorNumberOf([&] { File(path, Access::Read, Claim::Shared); }), platform::AccessDenied);
    // After the commit the same object refers to the new file, so its size is the new length and
    // "!" lands at the end.
    open.write(open.size(), "!");
    EXPECT_EQ(folder.read("A"), QByteArray(999'999, '.') + "<>aiL!");
    EXPECT_EQ(QFile::permissions(path), before);
}

// Whoever holds the file goes on writing to it. Where a failing sync has put the old version back, without second
// names as a copy, what the holder has open must be the file under the name again, still claimed.
TEST_F(Files, AHolderKeepsItsFileAndClaimWhereAReplacementOverItFails) {
    for (const auto names : {support::SecondNames::Links, support::SecondNames::None}) {
        SCOPED_TRACE(support::nameOf(names));
        const auto refused = support::inForce(names);
        support::atEveryFault([&](support::Fault& fault) {
            folder.write("A", "old");
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
            const auto rights = QFile::permissions(path);
            File open(path, Access::Write, Claim::Exclusive);
            const auto error = fault.during([&] {
                Replacement next(path);
                next.append("new");
                next.commitOver(open);
            });
            if (fault.cutOff()) {
                return; // A process that died writes no more.
            }
            EXPECT_EQ(errorNumberOf([&] { File(path, Access::Read, Claim::Shared); }), platform::AccessDenied);
            // "old" and "new" are both three bytes long, so offset 3 appends to either one.
            // Reading A by its name then shows whether the holder still writes to the file that
            // bears it.
            open.write(3, "!");
            EXPECT_EQ(folder.read("A"), error ? "old!" : "new!");
            EXPECT_EQ(QFile::permissions(path), rights);
        });
    }
}

TEST_F(Files, AWriteProtectedFileIsOnlyRead) {
    SKIP_WITHOUT(support::Feature::ModeBits);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The folder is open to everybody, so a replacement could be made and renamed into place
    // there. The refusal must come from the rights of the file itself.
    QFile::setPermissions(folder.path(), QFile::Permissions(0x7777));
    support::ChildProcess user([&] {
        constexpr uid_t nobody = 65534;
        // Root is not bound by mode bits, so a test run as root first gives up its rights. It does
        // so in a child, because the process could not get them back.
        const bool ordinary = getuid() != 0 || setuid(nobody) == 0;
        const bool refused = errorNumberOf([&] { writeAll(path, "new"); }) == platform::AccessDenied;
        // Reading and a shared claim must both work without the right to write.
        const File reader(path, Access::Read, Claim::Shared);
        return ordinary && refused && isInUse(path) && readAll(path) == "old" ? 0 : 2;
    });
    EXPECT_EQ(user.wait(), 0);
}

} // namespace
} // namespace files
