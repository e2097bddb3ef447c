#pragma once

#include "platform/base/messenger.h"
#include "sestavy/conditions/condition.h"
#include "sestavy/store/definition_store.h"

namespace sestavy {

/// Reads a stored filter and completes its conditions from the dictionary. A filter that is not stored leaves the title
/// and the conditions as they are. False, after a message, when a row does not agree with the dictionary; the rows
/// before it are then restored.
[[nodiscard]] bool VX_REST(DefinitionStore& store, platform::Messenger& messenger, const QueryId& cQuery_id,
                           QString& cQueryTitle, Conditions& aCondition);

/// Whether every text and the brackets of a condition fit their fields of `VX_COND`.
[[nodiscard]] bool fitsStore(const Condition& condition);

/// Stores a filter, also one that another user has deleted meanwhile. Writes nothing and returns false, after a notice,
/// when a lock is refused or a text does not fit its field.
[[nodiscard]] bool VX_SAVE(DefinitionStore& store, platform::Messenger& messenger, const QueryId& cQuery_id,
                           const QString& cQueryTitle, std::span<const Condition> aCondition);

} // namespace sestavy
