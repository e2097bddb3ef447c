#pragma once

#include "platform/table/order/tag_keys.h"
#include "platform/table/storage/storage.h"

namespace table {

/// A place in an order. Rows with the same key stand by their numbers.
struct Entry {
    std::string_view key;
    RowId row = 0;
    bool deleted = false;

    friend bool operator<(const Entry& a, const Entry& b) {
        const int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.row < b.row;
    }
};

/// The committed rows of a table, sorted by one tag, in memory.
class Order {
public:
    Order(const Schema& schema, const Tag& tag) : keys_(schema, tag) {}

    [[nodiscard]] TagKeys& keys() { return keys_; }

    /// Builds the order at first, and afterwards patches it with the rows that anyone has written since.
    void catchUp(Storage& storage);

    [[nodiscard]] std::size_t size() const { return sorted_.size(); }
    [[nodiscard]] Entry operator[](std::size_t index) const { return entryOf(sorted_[index]); }
    /// The index of the first entry that does not stand before `place`.
    [[nodiscard]] std::size_t lowerBound(const Entry& place) const;
    /// The same, sought onwards from `near` first: quick when places are sought in rising order, and right for any.
    [[nodiscard]] std::size_t lowerBound(const Entry& place, std::size_t near) const;

private:
    enum class State : char { Excluded, Live, Deleted };

    [[nodiscard]] Entry entryOf(std::uint32_t item) const {
        return {{keyBytes_.data() + item * keys_.size(), keys_.size()},
                static_cast<RowId>(item + 1),
                states_[item] == State::Deleted};
    }
    void build(Storage& storage);
    void grow(RowId rows);
    void store(std::uint32_t item, const RecordView& record);
    void patch(RowId row, const RecordView& record);

    TagKeys keys_;
    // An item is a row's number less one.
    std::vector<char> keyBytes_;
    std::vector<State> states_;
    std::vector<std::uint32_t> sorted_;
    std::optional<std::uint64_t> changeCount_; ///< Of the storage, when the order was last right.
};

} // namespace table
