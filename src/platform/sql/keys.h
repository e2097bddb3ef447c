#pragma once

#include "platform/text/collation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sql {

/// Several values as one run of bytes that is the same exactly when the values are equal.
class EqualityKey {
public:
    explicit EqualityKey(const text::Comparison& comparison);

    void clear() { bytes_.clear(); }
    /// Trailing blanks do not count, so the widths of the fields do not either.
    void add(const text::Datum& datum, text::Type type);
    [[nodiscard]] std::string_view bytes() const { return bytes_; }

private:
    text::Collation collation_;
    std::string bytes_;
};

/// Numbers the different keys that it is given, from 0.
class KeySet {
public:
    /// The number of the key. That of a new one is the size of the set before.
    std::uint32_t insert(std::string_view key);
    [[nodiscard]] std::optional<std::uint32_t> find(std::string_view key) const;
    [[nodiscard]] std::uint32_t size() const { return static_cast<std::uint32_t>(starts_.size() - 1); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::optional<std::uint32_t> number;
    };

    /// The slot that holds the key, or the free one where it belongs.
    [[nodiscard]] std::size_t slotOf(std::string_view key, std::uint32_t hash) const;
    [[nodiscard]] std::string_view keyOf(std::uint32_t number) const;
    void grow();

    std::string bytes_;
    std::vector<std::size_t> starts_{0};
    std::vector<Slot> slots_ = std::vector<Slot>(16); ///< A power of two of them, at most half taken.
};

} // namespace sql
