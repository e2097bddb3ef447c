#pragma once

#include "platform/sql/statement.h"

#include <QStringList>

#include <vector>

namespace sql {

/// A different field name for each item. Stored layouts refer to these names, so the rule must never change.
[[nodiscard]] QStringList columnNames(const std::vector<Item>& items);

} // namespace sql
