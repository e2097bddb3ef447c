/*
 * Keeps one tag's rows sorted in memory and brings them level with the storage on demand. catchUp
 * either builds everything or patches the rows written or added since the remembered change count.
 * Both ways pass records through store, which sets the key bytes and state that entryOf reads
 * back. The searches compare those entries, so a key may change only while its item is out of
 * sorted_.
 */
#include "platform/table/order/order.h"

#include <algorithm>

namespace table {
namespace {

/// Beyond this, sorting afresh is faster than moving the entries once for each row.
constexpr std::size_t mostPatches = 2000;

} // namespace

void Order::catchUp(Storage& storage) {
    // Taken before the counts are read, as a FileStorage refreshes its row count under the latch.
    const Lock latch = storage.latch(files::LockKind::Shared);
    const std::uint64_t changeCount = storage.changeCount();
    const auto known = static_cast<RowId>(states_.size());
    if (changeCount_ == changeCount && known == storage.count()) {
        return;
    }
    // Should a read fail below, the next call starts from nothing.
    const auto since = std::exchange(changeCount_, std::nullopt);
    const auto changed = since && known <= storage.count() ? storage.changesSince(*since) : std::nullopt;
    // Without a remembered count, with fewer rows than before or with no answer from the storage,
    // there is nothing to patch from. 1990 changed and 10 added rows are still patched; one more
    // means a rebuild.
    if (!changed || changed->size() + static_cast<std::size_t>(storage.count() - known) > mostPatches) {
        build(storage);
    } else {
        std::string record(static_cast<std::size_t>(storage.schema().recordSize()), '\0');
        for (const RowId row : *changed) {
            // Rows past `known` have no state yet; the pass over the added rows takes them in.
            if (row >= 1 && row <= known) {
                storage.read(row, record);
                patch(row, {record.data(), &storage});
            }
        }
        grow(storage.count());
        forEachRecord(storage, known + 1, [this](RowId row, const RecordView& added) { patch(row, added); });
    }
    if (since) {
        ++storage.shared().revision;
    }
    changeCount_ = changeCount;
}

std::size_t Order::lowerBound(const Entry& place) const {
    const auto found = std::ranges::partition_point(sorted_, [&](std::uint32_t item) { return entryOf(item) < place; });
    return static_cast<std::size_t>(found - sorted_.begin());
}

std::size_t Order::lowerBound(const Entry& place, std::size_t near) const {
    const auto before = [&](std::size_t index) { return entryOf(sorted_[index]) < place; };
    if (near > sorted_.size() || (near > 0 && !before(near - 1))) {
        return lowerBound(place);
    }
    // Every entry before `near` stands before the place; the steps double until one does not.
    std::size_t low = near;
    // With `near` 10 and the answer 17, the probes at 10, 12 and 16 pass and the one at 24 fails,
    // which leaves 17 to 24 to search.
    std::size_t step = 1;
    while (low + step <= sorted_.size() && before(low + step - 1)) {
        low += step;
        step *= 2;
    }
    const auto first = sorted_.begin() + static_cast<std::ptrdiff_t>(low);
    const auto last = sorted_.begin() + static_cast<std::ptrdiff_t>(std::min(low + step, sorted_.size()));
    const auto found = std::partition_point(first, last, [&](std::uint32_t item) { return entryOf(item) < place; });
    return static_cast<std::size_t>(found - sorted_.begin());
}

void Order::build(Storage& storage) {
    sorted_.clear();
    sorted_.reserve(static_cast<std::size_t>(storage.count()));
    // With room to spare, so that the next new row does not move every key.
    keyBytes_.reserve((static_cast<std::size_t>(storage.count()) + 256) * keys_.size());
    grow(storage.count());
    forEachRecord(storage, 1, [this](RowId row, const RecordView& record) {
        const auto item = static_cast<std::uint32_t>(row - 1);
        store(item, record);
        if (states_[item] != State::Excluded) {
            sorted_.push_back(item);
        }
    });
    // Later searches and patches need the order of Entry: key bytes first, then row numbers.
    text::sortByKey(sorted_, keyBytes_.data(), keys_.size());
}

void Order::grow(RowId rows) {
    keyBytes_.resize(static_cast<std::size_t>(rows) * keys_.size());
    states_.resize(static_cast<std::size_t>(rows), State::Excluded);
}

// An excluded row keeps its old key bytes, which go unread while its item is not in sorted_. A
// deleted row stays in the order and is only marked.
void Order::store(std::uint32_t item, const RecordView& record) {
    if (!keys_.includes(record)) {
        states_[item] = State::Excluded;
        return;
    }
    states_[item] = record.deleted() ? State::Deleted : State::Live;
    keys_.write(record, keyBytes_.data() + item * keys_.size());
}

void Order::patch(RowId row, const RecordView& record) {
    const auto item = static_cast<std::uint32_t>(row - 1);
    const auto place = [&] { return sorted_.begin() + static_cast<std::ptrdiff_t>(lowerBound(entryOf(item))); };
    if (states_[item] != State::Excluded) {
        // The search needs the old key, so this comes before store overwrites it. Row numbers
        // break ties, so the place found is the item itself.
        sorted_.erase(place());
    }
    store(item, record);
    if (states_[item] != State::Excluded) {
        sorted_.insert(place(), item);
    }
}

} // namespace table
