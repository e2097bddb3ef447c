#include "support/folder_features.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>
#include <stdexcept>

#include <unistd.h>

namespace {

// A test without its folder would write beside whatever the empty path leads to: the working folder, or the root.
TEST(TestFolders, StopTheTestWhereTheyCannotBeMade) {
    SKIP_WITHOUT(support::Feature::ModeBits);
    if (::getuid() != 0) {
        GTEST_SKIP() << "Only root can be another user who may not write into the run's root.";
    }
    const support::TempFolder made; // The run's root stands, and is passable for another user, but not writable.
    support::ChildProcess user([] {
        constexpr uid_t nobody = 65534;
        if (::setuid(nobody) != 0) {
            return 3;
        }
        try {
            const support::TempFolder unmade;
            return unmade.path().isEmpty() ? 2 : 4;
        } catch (const std::runtime_error&) {
            return 0;
        }
    });
    EXPECT_EQ(user.wait(), 0);
}

/// Writes into a folder of its own, and says where it was, for the test below, which runs it in a process of its own.
TEST(TestFolders, AreEmptyWhenTheyAreMade) {
    const support::TempFolder folder;
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    folder.write("A", "a");
    std::cout << "folder: " << folder.path().toStdString() << '\n';
}

TEST(TestFolders, LeaveNoRootOfTheirRunBehind) {
    const QStringList made = support::linesOfTestInLocale("TestFolders.AreEmptyWhenTheyAreMade", "", "folder: ");
    ASSERT_EQ(made.size(), 1);
    const QString root = QFileInfo(made[0]).path();
    EXPECT_TRUE(root.contains("/run-")) << root.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root)) << root.toStdString();
}

} // namespace
