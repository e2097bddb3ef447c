#pragma once

#include "support/temp_folder.h"

#include <QString>

#include <gtest/gtest.h>

namespace support {

/// What a test may need of the file system that holds its folders. The users' drives and shares lack some of it, and
/// the tests run there too.
enum class Feature { SymbolicLinks, Fifos, ModeBits, SparseFiles };

/// Why the file system of the test folders of `medium` lacks `feature`, or empty where it has it. Found by trying it in
/// a folder of that kind, once in each process.
[[nodiscard]] QString lackOf(Feature feature, TempFolder::Medium medium = TempFolder::Medium::Fastest);

} // namespace support

/// Skips the rest of the test, and says why, where its folders' file system lacks what it needs. An `else` that follows
/// the macro cannot be taken for its own.
#define SKIP_WITHOUT(...)                                                                                              \
    if (const QString lack = support::lackOf(__VA_ARGS__); lack.isEmpty()) {                                           \
    } else                                                                                                             \
        GTEST_SKIP() << lack.toStdString()
