#pragma once

#include "platform/expr/syntax.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sql {

enum class Aggregate { None, Sum, Average, Count, Maximum, Minimum };

[[nodiscard]] constexpr bool adds(Aggregate aggregate) {
    return aggregate == Aggregate::Sum || aggregate == Aggregate::Average;
}

/// What stands before the name of an aggregate's column: "SUM", "CNT" ...
[[nodiscard]] QString prefixOf(Aggregate aggregate);

struct Item {
    Aggregate aggregate = Aggregate::None;
    std::optional<expr::Syntax> value; ///< Nothing for the asterisk of `*` and `COUNT(*)`.
    QString name;                      ///< Given with AS.
};

/// One entry of GROUP BY or ORDER BY.
struct Key {
    Item item;
    bool descending = false;
};

/// A parsed SELECT. It knows nothing of tables or types yet.
struct Statement {
    bool distinct = false;
    std::vector<Item> items;
    QStringList tables;
    std::optional<expr::Syntax> condition;
    std::vector<Key> groups;
    std::vector<Key> order;
};

/// Throws `SyntaxError` or `TooComplex`.
[[nodiscard]] Statement parseStatement(QStringView source);

} // namespace sql
