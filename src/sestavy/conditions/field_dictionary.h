#pragma once

#include "platform/base/messenger.h"
#include "sestavy/store/rows.h"

#include <span>
#include <vector>

namespace sestavy {

class DefinitionStore;

/// The fields that the conditions of an id may test, as `forConditions` gives them, in the order of their names. None,
/// after a message, when the dictionary has none or is inconsistent.
[[nodiscard]] std::vector<DictionaryField> VX_LOAD(DefinitionStore& store, platform::Messenger& messenger,
                                                   const QString& cDataDic_id);

/// False, after a message, when a field name occurs twice in the dictionary of one id.
[[nodiscard]] bool VX_DUPCK(platform::Messenger& messenger, std::span<const DictionaryField> dictionary);

void sortByName(std::vector<DictionaryField>& fields);
/// Null when there is none.
[[nodiscard]] const DictionaryField* fieldNamed(std::span<const DictionaryField> fields, const QString& name);

} // namespace sestavy
