#pragma once

#include "platform/expr/expression.h"
#include "platform/table/record.h"
#include "platform/table/tag.h"

#include <vector>

namespace table {

/// The key and the filter of a tag, bound to the fields of a table.
class TagKeys {
public:
    /// Throws what binding throws, and `TypeMismatch` for a key without a fixed length.
    TagKeys(const Schema& schema, const Tag& tag);
    TagKeys(const TagKeys&) = delete;
    TagKeys& operator=(const TagKeys&) = delete;

    [[nodiscard]] const text::Shape& shape() const { return key_.shape(); }
    [[nodiscard]] text::Collation collation() const { return collation_; }
    [[nodiscard]] std::size_t size() const { return size_; }

    /// Whether the tag's filter lets the row in.
    [[nodiscard]] bool includes(const RecordView& record);
    void write(const RecordView& record, char* key);
    [[nodiscard]] std::string keyOf(const RecordView& record);
    /// The key with which the row takes part in a test of uniqueness, if it does.
    [[nodiscard]] std::optional<std::string> uniqueKeyOf(const RecordView& record);

private:
    RecordView record_; ///< What the expressions read.
    text::Collation collation_;
    expr::Expression key_;
    std::optional<expr::Expression> filter_;
    std::size_t size_;
};

/// Throws for the first tag that does not fit the fields.
void checkTags(const Schema& schema, const std::vector<Tag>& tags);

} // namespace table
