/*
 * Turns values into a run of bytes and gives each different run a number. EqualityKey appends one
 * value after another until it is cleared. KeySet keeps the bytes of all its keys in one string
 * and finds them through a hash table that steps to the next slot on a collision. Growing moves
 * slots but never changes a number, so callers can index their own arrays by it.
 */
#include "platform/sql/keys.h"

#include "platform/text/code_page.h"
#include "platform/text/strings.h"

#include <span>
#include <utility>

namespace sql {
namespace {

std::uint32_t hashOf(std::string_view key) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
}

template <typename Number>
void appendBytesOf(Number number, std::string& bytes) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

} // namespace

EqualityKey::EqualityKey(const text::Comparison& comparison)
    : collation_(comparison.caseExact ? text::Collation::Machine : comparison.collation) {}

void EqualityKey::add(const text::Datum& datum, text::Type type) {
    if (type != text::Type::Text) {
        appendBytesOf(datum.number + 0.0, bytes_); // Adding zero turns -0 into 0.
        return;
    }
    const std::string_view trimmed = text::rtrimBytes(datum.text);
    // The length goes first, or "AB", "C" would be the same as "A", "BC".
    appendBytesOf(static_cast<std::uint32_t>(trimmed.size()), bytes_);
    bytes_ += trimmed;
    if (collation_ == text::Collation::Czech) {
        const text::ByteMap& upper = text::upperCase();
        // Only the bytes just appended are folded, which leaves the length and the earlier values
        // intact.
        for (char& byte : std::span(bytes_).last(trimmed.size())) {
            byte = static_cast<char>(upper[static_cast<unsigned char>(byte)]);
        }
    }
}

std::uint32_t KeySet::insert(std::string_view key) {
    // Growing comes before the search, as it would make a found slot invalid. With 16 slots, the
    // insertion after 8 keys doubles them, so a free slot always remains to end a search.
    if (size() * std::size_t{2} >= slots_.size()) {
        grow();
    }
    const std::uint32_t hash = hashOf(key);
    Slot& slot = slots_[slotOf(key, hash)];
    if (!slot.number) {
        // The size still leaves out the new key here, since its end is pushed to the starts
        // afterwards.
        slot = {hash, size()};
        bytes_ += key;
        starts_.push_back(bytes_.size());
    }
    return *slot.number;
}

std::optional<std::uint32_t> KeySet::find(std::string_view key) const {
    return slots_[slotOf(key, hashOf(key))].number;
}

std::size_t KeySet::slotOf(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = hash & mask;
    // Comparing the hashes first spares most comparisons of whole keys.
    while (slots_[index].number && (slots_[index].hash != hash || keyOf(*slots_[index].number) != key)) {
        index = (index + 1) & mask;
    }
    return index;
}

std::string_view KeySet::keyOf(std::uint32_t number) const {
    return {bytes_.data() + starts_[number], starts_[number + 1] - starts_[number]};
}

void KeySet::grow() {
    // The loop runs over the old slots while slotOf already searches the new, empty ones. The
    // stored hashes save hashing the keys again.
    for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
        if (slot.number) {
            slots_[slotOf(keyOf(*slot.number), slot.hash)] = slot;
        }
    }
}

} // namespace sql
