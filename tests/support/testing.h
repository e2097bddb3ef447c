#pragma once

// What every test needs: GoogleTest, readable failure messages for our types, and a look at a thrown error.

#include "platform/base/error.h"
#include "platform/text/value.h"

#include <QString>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace text {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << '<' << value.toString().toStdString() << '>';
}
} // namespace text

namespace support {

/// Matches a text that contains `words`.
MATCHER_P(Says, words, "") {
    return arg.contains(QString(words));
}

/// The error that `work` throws, or nothing.
template <typename Work>
std::optional<platform::Error> errorOf(Work&& work) {
    try {
        work();
    } catch (const platform::Error& error) {
        return error;
    }
    return std::nullopt;
}

/// The number of the error that `work` throws, or 0.
template <typename Work>
int errorNumberOf(Work&& work) {
    const auto error = errorOf(work);
    return error ? error->number() : 0;
}

/// Where the `size` bytes at `at` begin, for a test that reads or patches the bytes of a file that the code under test
/// wrote. A file that is shorter, or a piece of it that was not found (`at` is -1), stops the test here rather than let
/// it read or write past the bytes.
template <typename Bytes>
auto bytesAt(Bytes& bytes, qsizetype at, qsizetype size) {
    if (at < 0 || size < 0 || at > bytes.size() - size) {
        throw std::out_of_range("no " + std::to_string(size) + " bytes at " + std::to_string(at) + " of " +
                                std::to_string(bytes.size()));
    }
    return bytes.data() + at;
}

} // namespace support
