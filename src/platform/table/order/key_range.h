#pragma once

#include "platform/table/match.h"
#include "platform/table/order/tag_keys.h"

namespace table {

/// The keys of an order that match a sought value.
class KeyRange {
public:
    /// Keys that stand together because they begin with `lead`. Under the Czech collation only those of them match
    /// that have the right accents too.
    struct Run {
        std::string lead;
        std::string accents;
    };

    /// Every key.
    KeyRange() : runs_(1) {}
    /// One key, as `TagKeys` writes it.
    explicit KeyRange(std::string key) : runs_{{std::move(key)}} {}
    /// Throws `TypeMismatch` for a value of another type than the key's.
    KeyRange(const TagKeys& keys, const text::Datum& value, text::Type type, Match match);

    /// In ascending order.
    [[nodiscard]] const std::vector<Run>& runs() const { return runs_; }
    [[nodiscard]] bool contains(std::string_view key) const;

private:
    void addPrefix(const TagKeys& keys, std::string_view text, std::size_t length);

    std::vector<Run> runs_;
    std::size_t accentsOffset_ = 0;
};

} // namespace table
