// Keys are long, mostly padding, and often alike. So they are never compared whole: each run of items that are still
// tied skips the bytes that all of its keys share and is then sorted by the next eight, held beside the item as a
// number.

#include "platform/text/collation.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

namespace text {
namespace {

constexpr std::size_t chunkSize = sizeof(quint64);
/// Below this many entries, comparing is quicker than counting.
constexpr std::size_t radixThreshold = 48;

struct Entry {
    quint64 chunk = 0;
    std::uint32_t item = 0;
};

/// Entries in the order of their items, whose keys are equal before `offset`.
struct Run {
    std::span<Entry> entries;
    std::size_t offset = 0;
};

/// Sorts by chunk and keeps the order of equal ones. Dealing by the highest bits that vary, and again within each
/// heap, takes a single pass where the chunks have only a few values.
void sortChunks(std::span<Entry> entries, Entry* spare) {
    quint64 varying = 0;
    for (const Entry& entry : entries) {
        varying |= entry.chunk ^ entries.front().chunk;
    }
    if (varying == 0) {
        return;
    }
    if (entries.size() < radixThreshold) {
        std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
            return a.chunk != b.chunk ? a.chunk < b.chunk : a.item < b.item;
        });
        return;
    }
    const int shift = std::max(0, 56 - std::countl_zero(varying));
    std::array<std::uint32_t, 256> places{};
    for (const Entry& entry : entries) {
        ++places[entry.chunk >> shift & 0xFF];
    }
    std::exclusive_scan(places.begin(), places.end(), places.begin(), std::uint32_t{0});
    for (const Entry& entry : entries) {
        spare[places[entry.chunk >> shift & 0xFF]++] = entry;
    }
    std::copy_n(spare, entries.size(), entries.begin());
    for (std::uint32_t start = 0; const std::uint32_t end : places) {
        if (end - start > 1) {
            sortChunks(entries.subspan(start, end - start), spare);
        }
        start = end;
    }
}

class KeySorter {
public:
    KeySorter(const char* keys, std::size_t keySize) : keys_(keys), keySize_(keySize) {}

    void sort(std::span<Entry> entries) {
        spare_.resize(entries.size());
        pending_.push_back({entries, 0});
        while (!pending_.empty()) {
            const Run run = pending_.back();
            pending_.pop_back();
            if (const std::size_t offset = firstDifference(run); offset < keySize_) {
                sortByChunk(run.entries, offset);
                noteTies(run.entries, offset + chunkSize);
            }
        }
    }

private:
    [[nodiscard]] const char* keyOf(const Entry& entry) const { return keys_ + entry.item * keySize_; }

    [[nodiscard]] std::size_t firstDifference(const Run& run) const {
        const char* const first = keyOf(run.entries.front()) + run.offset;
        std::size_t shared = keySize_ - run.offset;
        for (std::size_t i = 1; i < run.entries.size() && shared > 0; ++i) {
            const char* const key = keyOf(run.entries[i]) + run.offset;
            if (std::memcmp(first, key, shared) != 0) {
                shared = std::mismatch(first, first + shared, key).first - first;
            }
        }
        return run.offset + shared;
    }

    [[nodiscard]] quint64 chunkOf(const Entry& entry, std::size_t offset) const {
        if (offset + chunkSize <= keySize_) {
            return qFromBigEndian<quint64>(keyOf(entry) + offset);
        }
        std::array<char, chunkSize> tail{};
        std::memcpy(tail.data(), keyOf(entry) + offset, keySize_ - offset);
        return qFromBigEndian<quint64>(tail.data());
    }

    void sortByChunk(std::span<Entry> entries, std::size_t offset) {
        for (Entry& entry : entries) {
            entry.chunk = chunkOf(entry, offset);
        }
        sortChunks(entries, spare_.data());
    }

    void noteTies(std::span<Entry> entries, std::size_t offset) {
        for (std::size_t start = 0, end = 0; offset < keySize_ && start < entries.size(); start = end) {
            while (end < entries.size() && entries[end].chunk == entries[start].chunk) {
                ++end;
            }
            if (end - start > 1) {
                pending_.push_back({entries.subspan(start, end - start), offset});
            }
        }
    }

    const char* keys_;
    std::size_t keySize_;
    std::vector<Entry> spare_;
    std::vector<Run> pending_;
};

} // namespace

void sortByKey(std::span<std::uint32_t> items, const char* keys, std::size_t keySize) {
    if (!std::ranges::is_sorted(items)) {
        std::ranges::sort(items);
    }
    if (items.size() < 2 || keySize == 0) {
        return;
    }
    std::vector<Entry> entries(items.size());
    std::ranges::transform(items, entries.begin(), [](std::uint32_t item) { return Entry{0, item}; });
    KeySorter(keys, keySize).sort(entries);
    std::ranges::transform(entries, items.begin(), &Entry::item);
}

} // namespace text
