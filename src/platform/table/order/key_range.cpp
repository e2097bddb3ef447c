/*
 * Turns a sought value into the beginnings that matching keys must have, and tests keys against
 * them. The constructor chooses between no run, one whole key and one or two prefixes; `contains`
 * accepts a key that fits any run.
 */
#include "platform/table/order/key_range.h"

#include "platform/base/error.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace table {
namespace {

std::string sortKey(const TagKeys& keys, const text::Datum& value) {
    std::string key(keys.size(), '\0');
    text::writeSortKey(value, keys.shape(), keys.collation(), key.data());
    return key;
}

} // namespace

KeyRange::KeyRange(const TagKeys& keys, const text::Datum& value, text::Type type, Match match) {
    if (type != keys.shape().type) {
        throw platform::Error(platform::TypeMismatch, "SEEK");
    }
    const auto width = static_cast<std::size_t>(keys.shape().width);
    // A text too long for the key, trailing blanks aside, leaves no runs, so nothing matches.
    if (type == text::Type::Text && text::rtrimBytes(value.text).size() > width) {
        return;
    }
    if (type != text::Type::Text || match == Match::Exact || value.text.size() >= width) {
        runs_.push_back({sortKey(keys, value)});
        return;
    }
    addPrefix(keys, value.text, value.text.size());
    // "Chalupa" begins with "C" too, but stands after the H.
    if (keys.collation() == text::Collation::Czech && (value.text.ends_with('C') || value.text.ends_with('c'))) {
        // The added H only changes the weight of the C; the length stays that of the sought text.
        addPrefix(keys, std::string(value.text) + 'H', value.text.size());
    }
}

void KeyRange::addPrefix(const TagKeys& keys, std::string_view text, std::size_t length) {
    const std::string key = sortKey(keys, {text});
    accentsOffset_ = static_cast<std::size_t>(keys.shape().width);
    // An empty text gives an empty run, which matches every key.
    runs_.push_back({key.substr(0, length), key.substr(accentsOffset_, length)});
}

bool KeyRange::contains(std::string_view key) const {
    return std::ranges::any_of(runs_, [&](const Run& run) {
        return key.starts_with(run.lead) && key.substr(accentsOffset_).starts_with(run.accents);
    });
}

} // namespace table
