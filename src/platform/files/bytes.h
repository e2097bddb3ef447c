#pragma once

// Numbers as binary files hold them: the least significant byte first.

#include <QtEndian>

#include <string>
#include <string_view>

namespace files {

/// The type is always named, since it is the file format that fixes it: `put<quint16>(bytes, count)`.
template <typename Number>
void put(std::string& bytes, std::type_identity_t<Number> number) {
    char stored[sizeof(Number)];
    qToLittleEndian(number, stored);
    bytes.append(stored, sizeof stored);
}

/// The caller has checked that the bytes are there.
template <typename Number>
[[nodiscard]] Number get(std::string_view bytes, std::size_t offset = 0) {
    Q_ASSERT(offset + sizeof(Number) <= bytes.size());
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

} // namespace files
