/*
 * Binds a tag's key and filter to a schema once and then evaluates them for one record after
 * another. The bound expressions read through record_, so a method points it at the row before it
 * evaluates anything. The bytes behind that view must stay valid for the length of the call.
 */
#include "platform/table/order/tag_keys.h"

#include "platform/base/error.h"
#include "platform/text/strings.h"

namespace table {
namespace {

constexpr int longestKey = 1024;

/// The fields of one record and nothing else: an order must be the same for everyone.
class RecordScope : public expr::Scope {
public:
    RecordScope(const Schema& schema, const RecordView& record, text::Collation collation)
        : schema_(schema), record_(record), collation_(collation) {}

    std::optional<expr::Input> input(const QString& qualifier, const QString& name) const override {
        const auto index = qualifier.isEmpty() ? schema_.find(name) : std::nullopt;
        if (!index) {
            return std::nullopt;
        }
        const Field& field = schema_[*index];
        // The scope is gone once binding ends, so the closure refers to the record_ of TagKeys
        // itself and owns a copy of the field. `memo` gives the text of a memo a place to stay
        // after the read.
        return expr::Input{field.shape(), [&record = record_, field, memo = std::string()]() mutable {
                               return record.read(field, memo);
                           }};
    }
    text::Comparison comparison() const override { return {collation_}; }

private:
    const Schema& schema_;
    const RecordView& record_;
    text::Collation collation_;
};

} // namespace

// The members are set up in the order of their declaration: key_ needs record_ and collation_, and
// size_ needs the shape of key_.
TagKeys::TagKeys(const Schema& schema, const Tag& tag)
    : collation_(tag.collation), key_(tag.key, RecordScope(schema, record_, tag.collation)),
      size_(text::sortKeySize(key_.shape(), collation_)) {
    if (shape().memo || shape().width > longestKey || size_ == 0) {
        throw platform::Error(platform::TypeMismatch, tag.key);
    }
    if (!tag.filter.trimmed().isEmpty()) {
        filter_ = expr::bindCondition(expr::parse(tag.filter), RecordScope(schema, record_, tag.collation));
    }
}

bool TagKeys::includes(const RecordView& record) {
    record_ = record;
    return !filter_ || filter_->holds();
}

void TagKeys::write(const RecordView& record, char* key) {
    record_ = record;
    text::writeSortKey(key_.evaluate(), shape(), collation_, key);
}

std::string TagKeys::keyOf(const RecordView& record) {
    std::string key(size_, '\0');
    write(record, key.data());
    return key;
}

std::optional<std::string> TagKeys::uniqueKeyOf(const RecordView& record) {
    if (record.deleted() || !includes(record)) {
        return std::nullopt;
    }
    // includes has already pointed record_ at this row. A text of nothing but spaces or a number
    // of 0 takes no part in the test.
    const text::Datum value = key_.evaluate();
    const bool blank = shape().type == text::Type::Text ? text::rtrimBytes(value.text).empty() : value.number == 0;
    return blank ? std::nullopt : std::optional(keyOf(record));
}

void checkTags(const Schema& schema, const std::vector<Tag>& tags) {
    for (const Tag& tag : tags) {
        // Constructing it is the whole check; the bound keys are dropped at once.
        const TagKeys bound(schema, tag);
    }
}

} // namespace table
