#pragma once

#include <QString>

#include <functional>

namespace support {

/// One disk image of `atEveryPowerCut`.
struct PowerCut {
    int changesMade = 0;    ///< The power went after this many of the work's changes.
    bool workEnded = false; ///< The work had returned: whatever it told the user must be in the image.
    QString kept;           ///< Which of the changes that no sync made durable the image keeps.
};

/// Runs `work` once over the files under `root` and records every change that it makes. Then it lays out at `root`,
/// one after the other, every disk image that a power cut at any moment of the work may leave, and calls `check` on
/// each, as the next start would find it:
///
///     support::atEveryPowerCut(folder.path(), [&] { files::writeAll(folder.path("A"), "new"); },
///                              [&](const support::PowerCut& cut) {
///                                  const QByteArray found = folder.read("A");
///                                  EXPECT_TRUE(found == "old" || found == "new");
///                                  if (cut.workEnded) EXPECT_EQ(found, "new");
///                              });
///
/// What the work holds open must be closed when it returns, as a process that lost power holds nothing. Stops at the
/// first image that fails, and names it. Returns how many images were checked, and leaves `root` as the work left it.
int atEveryPowerCut(const QString& root, const std::function<void()>& work,
                    const std::function<void(const PowerCut&)>& check);

} // namespace support
