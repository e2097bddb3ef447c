#pragma once

#include "platform/sql/conditions.h"
#include "platform/sql/keys.h"

#include <span>
#include <vector>

namespace sql {

/// A loaded table, hashed on the fields that link it to the tables joined before it. Without any such field every
/// row matches.
class JoinStep {
public:
    struct KeyField {
        const expr::Input* own = nullptr;
        const expr::Input* joined = nullptr;
    };

    JoinStep(Source& source, std::vector<KeyField> fields, const text::Comparison& comparison);

    [[nodiscard]] Source& source() const { return *source_; }
    [[nodiscard]] std::size_t keyFieldCount() const { return fields_.size(); }
    /// A guess at the number of rows that one joined row will find.
    [[nodiscard]] double fanOut() const;
    /// The rows that match the joined row, in order.
    [[nodiscard]] std::span<const std::uint32_t> matches();

private:
    [[nodiscard]] std::string_view keyOf(const expr::Input* KeyField::*side);

    Source* source_;
    std::vector<KeyField> fields_;
    EqualityKey key_;
    KeySet keys_;
    std::vector<std::uint32_t> rows_;   ///< Those of one key stand together.
    std::vector<std::uint32_t> starts_; ///< Where each key's rows start, and where the last ones end.
};

} // namespace sql
