#pragma once

#include "platform/table/schema.h"

#include <vector>

namespace sample {

/// The fields of a register table, but for the plant key: those that have a caption procedure, then the few others.
[[nodiscard]] std::vector<table::Field> fieldsOf(const QString& table);

} // namespace sample
