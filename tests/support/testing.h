#pragma once

// What every test needs: GoogleTest, readable failure messages for our types, and a look at a thrown error.

#include "platform/base/error.h"
#include "platform/text/value.h"

#include <QString>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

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

} // namespace support
