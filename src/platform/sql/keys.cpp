#include "platform/sql/keys.h"

#include "platform/text/strings.h"

#include <cstring>
#include <utility>

namespace sql {
namespace {

std::uint32_t hashOf(std::string_view key) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
}

} // namespace

EqualityKey::EqualityKey(const text::Comparison& comparison)
    : collation_(comparison.caseExact ? text::Collation::Machine : comparison.collation) {}

void EqualityKey::add(const text::Datum& datum, text::Type type) {
    const text::Datum trimmed{text::rtrimBytes(datum.text), datum.number};
    const text::Shape shape{type, static_cast<int>(trimmed.text.size())};
    // The length goes first, or "AB", "C" would be the same as "A", "BC".
    const std::size_t start = bytes_.size();
    bytes_.resize(start + sizeof shape.width + text::sortKeySize(shape, collation_));
    std::memcpy(bytes_.data() + start, &shape.width, sizeof shape.width);
    text::writeSortKey(trimmed, shape, collation_, bytes_.data() + start + sizeof shape.width);
}

std::uint32_t KeySet::insert(std::string_view key) {
    if (size() * std::size_t{2} >= slots_.size()) {
        grow();
    }
    const std::uint32_t hash = hashOf(key);
    Slot& slot = slots_[slotOf(key, hash)];
    if (!slot.number) {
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
    while (slots_[index].number && (slots_[index].hash != hash || keyOf(*slots_[index].number) != key)) {
        index = (index + 1) & mask;
    }
    return index;
}

std::string_view KeySet::keyOf(std::uint32_t number) const {
    return {bytes_.data() + starts_[number], starts_[number + 1] - starts_[number]};
}

void KeySet::grow() {
    for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
        if (slot.number) {
            slots_[slotOf(keyOf(*slot.number), slot.hash)] = slot;
        }
    }
}

} // namespace sql
