/*
 * Appends ever larger pieces to a LargeBuffer, moves it, and compares the bytes with a plain
 * string built alongside.
 */
#include "platform/base/large_buffer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LargeBuffer, KeepsItsBytesWhileItGrowsFromTheHeapIntoLargerMappings) {
    LargeBuffer buffer;
    std::string expected;
    // Thirteen pieces, from 1 byte to 16,777,216, make 22,369,621 bytes.
    for (int size = 1; size < 20'000'000; size *= 4) {
        const std::string piece(size, static_cast<char>('a' + size % 23));
        buffer.append(piece);
        expected += piece;
    }
    const LargeBuffer moved = std::move(buffer);
    EXPECT_TRUE(moved.view() == expected);
}

} // namespace
} // namespace platform
