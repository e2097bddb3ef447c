/*
 * Reads a table as its session sees it, with staged rows laid over the stored ones by number and
 * along tags. A staged row hides the stored row of the same number, and added rows have numbers
 * above `mostRows`, so they come last by number. Walks first take a hold: the outermost brings in
 * what others have written and lets orders catch up again, while nested ones only count. `walk`
 * splits a key range into runs, and `walkRun` finds where each starts and merges in staged entries
 * if there are any.
 */
#include "platform/table/view/table.h"

#include "platform/base/error.h"
#include "platform/table/format/field_codec.h"
#include "platform/table/storage/file_storage.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace table {
namespace {

using files::LockKind;

/// Merges the committed entries of an order with the staged ones, each given as a function that yields the next.
template <typename NextStored, typename NextStaged, typename Visit>
bool merge(NextStored nextStored, NextStaged nextStaged, Direction direction, std::string_view lead, Visit& visit) {
    std::optional<Entry> stored = nextStored();
    std::optional<Entry> staged = nextStaged();
    while (stored || staged) {
        // Forward the smaller entry goes first, backward the larger. With A staged and B stored, A
        // is taken first going forward and B going backward.
        const bool takeStaged = !stored || (staged && (*staged < *stored) == (direction == Direction::Forward));
        const Entry entry = takeStaged ? *std::exchange(staged, nextStaged()) : *std::exchange(stored, nextStored());
        // Both sides are sorted, so the first entry without the lead ends the run. That is no stop
        // by the visitor, and the result stays true.
        if (!entry.key.starts_with(lead)) {
            break;
        }
        if (!visit(entry)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isProvisional(RowId row) {
    return row > mostRows;
}

// Provisional numbers are counted up from `mostRows`, so the first one is `mostRows + 1`.
Table::Table(std::unique_ptr<Storage> storage)
    : storage_(std::move(storage)), file_(dynamic_cast<FileStorage*>(storage_.get())),
      blank_(blankRecord(storage_->schema())), lastProvisional_(mostRows) {}

QString Table::name() const {
    return file_ != nullptr ? file_->path() : QString();
}

const Tag& Table::tag(const QString& name) const {
    const auto& tags = storage_->tags();
    // Looked up for each row that a search visits, so the lengths rule most tags out before the letters are folded.
    const auto found = std::ranges::find_if(
        tags, [&](const Tag& tag) { return tag.name.size() == name.size() && text::sameName(tag.name, name); });
    if (found == tags.end()) {
        throw platform::Error(platform::UnknownTag, name);
    }
    return *found;
}

Lock Table::holdStill() {
    if (holds_ == 0) {
        storage_->latch(LockKind::Shared).release();
        releaseOrders();
        readAhead_.clear();
    }
    ++holds_;
    // The result refers to this table and must be released before the table goes.
    return Lock([this] { --holds_; });
}

std::optional<Row> Table::readStored(RowId row) {
    // Within a hold the count and the rows stand still, so no latch is needed. A number outside
    // the count falls through to a fresh look below.
    if (holds_ > 0 && row >= 1 && row <= storage_->count()) {
        return Row(std::string(readAhead_.read(*storage_, row)), *storage_);
    }
    const Lock latch = storage_->latch(LockKind::Shared);
    // Tested only under the latch, since taking it may bring in rows that others have added.
    if (row < 1 || row > storage_->count()) {
        return std::nullopt;
    }
    std::string bytes(blank_.size(), '\0');
    storage_->read(row, bytes);
    return Row(std::move(bytes), *storage_);
}

std::optional<Row> Table::read(RowId row) {
    const auto staged = staged_.find(row);
    return staged != staged_.end() ? staged->second : readStored(row);
}

bool Table::readInto(RowId row, Row& into) {
    if (const auto staged = staged_.find(row); staged != staged_.end()) {
        into = staged->second;
    } else if (holds_ > 0 && row >= 1 && row <= storage_->count()) {
        // Reuses the room of `into`, which spares an allocation for each row of a long search.
        into.assign(readAhead_.read(*storage_, row));
    } else if (auto stored = row != 0 ? readStored(row) : std::nullopt) {
        into = std::move(*stored);
    } else {
        into.assign(blank_);
        return false;
    }
    return true;
}

int Table::count() {
    const Lock held = holdStill();
    // Only added rows are counted from the overlay. With 10 stored rows, a staged change to row 3
    // and one added row, the result is 11.
    return storage_->count() + static_cast<int>(std::distance(staged_.upper_bound(mostRows), staged_.end()));
}

void Table::scan(const std::function<void(RowId, const RecordView&)>& visit) {
    // Staged rows are sorted by number and the records come in rising order, so one iterator is
    // enough. What remains after the stored rows are the added ones.
    auto staged = staged_.begin();
    forEachRecord(*storage_, 1, [&](RowId row, const RecordView& record) {
        visit(row, staged != staged_.end() && staged->first == row ? (staged++)->second.view() : record);
    });
    for (; staged != staged_.end(); ++staged) {
        visit(staged->first, staged->second.view());
    }
}

void Table::walkNumbers(RowId from, Direction direction, const std::function<bool(RowId)>& visit) {
    const Lock held = holdStill();
    const auto after = [&](RowId row) {
        // Starting no lower than `mostRows` passes over staged changes to stored rows, which the
        // plain count up already visits.
        const auto added = staged_.upper_bound(std::max(row, mostRows));
        return row < storage_->count() ? row + 1 : added != staged_.end() ? added->first : 0;
    };
    const auto before = [&](RowId row) {
        const auto added = row == 0 ? staged_.end() : staged_.lower_bound(row);
        // The staged row before this one may be a changed stored row, which must not be jumped to.
        // From the first added row the walk goes to the last stored one.
        if (added != staged_.begin() && isProvisional(std::prev(added)->first)) {
            return std::prev(added)->first;
        }
        return row == 0 || isProvisional(row) ? storage_->count() : row - 1;
    };
    RowId row = from;
    do {
        row = direction == Direction::Forward ? after(row) : before(row);
    } while (row != 0 && visit(row));
}

Order& Table::orderOf(const Tag& tag) {
    // The order lies in the storage's shared state and is built empty here; `currentOrder` fills
    // it when it is walked.
    std::shared_ptr<Order>& order = storage_->shared().orders[tag.name];
    if (!order) {
        order = std::make_shared<Order>(schema(), tag);
    }
    return *order;
}

std::pair<const Order&, std::size_t&> Table::currentOrder(const Tag& tag) {
    Order& order = orderOf(tag);
    WalkedOrder& walked = walkedOrders_[tag.name];
    // Catching up once in a hold keeps places in the order valid for walks nested in one another.
    if (!walked.caughtUp) {
        order.catchUp(*storage_);
        walked.caughtUp = true;
    }
    return {order, walked.place};
}

void Table::releaseOrders() {
    for (auto& [name, walked] : walkedOrders_) {
        walked.caughtUp = false;
    }
}

void Table::addTo(StagedOrder& order, const Tag& tag, RowId row, const Row& content) {
    if (keys(tag).includes(content.view())) {
        // The row number is part of the key, so rows with equal keys stay apart and in the order
        // of their numbers.
        order[{keys(tag).keyOf(content.view()), row}] = content.view().deleted();
    }
}

const Table::StagedOrder& Table::stagedOrder(const Tag& tag) {
    const auto [order, isNew] = stagedOrders_.try_emplace(tag.name);
    if (isNew) {
        for (const auto& [row, content] : staged_) {
            addTo(order->second, tag, row, content);
        }
    }
    return order->second;
}

void Table::walk(const Tag& tag, const KeyRange& range, const std::optional<Entry>& from, Direction direction,
                 const std::function<bool(const Entry&)>& visit) {
    const Lock held = holdStill();
    const bool forward = direction == Direction::Forward;
    // A run may hold keys outside the range. These are passed over without ending the walk.
    const auto visitInRange = [&](const Entry& entry) { return !range.contains(entry.key) || visit(entry); };
    for (std::size_t i = 0; i < range.runs().size(); ++i) {
        const std::string& lead = range.runs()[forward ? i : range.runs().size() - 1 - i].lead;
        // Going backward starts above every key with this lead. For the lead AB and a key size of
        // 5, that is AB and six 0xFF bytes.
        const std::string after = forward ? std::string() : lead + std::string(keys(tag).size() + 1, '\xFF');
        const Entry edge{forward ? std::string_view(lead) : after};
        // Takes whichever lies further along. A run that ends before `from` then yields nothing,
        // and a later run starts at its own edge.
        const Entry start = from && (edge < *from) == forward ? *from : edge;
        if (!walkRun(tag, lead, start, direction, visitInRange)) {
            return;
        }
    }
}

bool Table::walkRun(const Tag& tag, std::string_view lead, const Entry& from, Direction direction,
                    const std::function<bool(const Entry&)>& visit) {
    const bool forward = direction == Direction::Forward;
    // Leaves out `from` itself. From key K in row 7, forward starts at the first entry not below K
    // in row 8, and backward takes the entry just before K in row 7.
    const Entry bound{from.key, forward ? from.row + 1 : from.row};
    const auto [order, lastPlace] = currentOrder(tag);
    // The children of parents that are visited in the order of their keys stand one after another.
    lastPlace = order.lowerBound(bound, lastPlace);
    if (staged_.empty()) {
        // Then the committed entries are all there is, and they need no merging. The next walk forward is likely to
        // begin where this one ends.
        for (std::size_t index = lastPlace; forward ? index < order.size() : index > 0;) {
            const Entry entry = order[forward ? index : index - 1];
            if (!entry.key.starts_with(lead)) {
                break;
            }
            index = forward ? index + 1 : index - 1;
            // Noted before the visit, which may end the walk. The loop goes by its own index, so a
            // nested walk of the same tag cannot displace it.
            lastPlace = index;
            // A visit may stage a row, whose stored entry then no longer counts.
            if (!staged_.contains(entry.row) && !visit(entry)) {
                return false;
            }
        }
        return true;
    }
    // Stored entries of staged rows are left out, or a row whose key was changed would turn up
    // under both keys.
    const auto nextStored = [&, index = lastPlace]() mutable -> std::optional<Entry> {
        while (forward ? index < order.size() : index > 0) {
            const Entry entry = order[forward ? index++ : --index];
            if (!staged_.contains(entry.row)) {
                return entry;
            }
        }
        return std::nullopt;
    };
    const StagedOrder& staged = stagedOrder(tag);
    // The same bound as in the stored order. Forward reads from this place on, while backward
    // steps back before it reads.
    const auto first = staged.empty() ? staged.end() : staged.lower_bound({std::string(bound.key), bound.row});
    const auto nextStaged = [&, at = first]() mutable {
        if (at == (forward ? staged.end() : staged.begin())) {
            return std::optional<Entry>();
        }
        const auto& [place, deleted] = forward ? *at++ : *--at;
        return std::optional(Entry{place.first, place.second, deleted});
    };
    return merge(nextStored, nextStaged, direction, lead, visit);
}

} // namespace table
