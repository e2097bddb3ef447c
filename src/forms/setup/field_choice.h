#pragma once

#include "platform/base/messenger.h"
#include "sestavy/setup_windows.h"

namespace forms {

/// The two sides of the field and sort picker: the available fields, and the chosen ones in their order.
class FieldChoice {
public:
    explicit FieldChoice(sestavy::Pick& pick) : pick_(pick) {}

    /// False when no more fields may be chosen.
    [[nodiscard]] bool choose(const sestavy::DictionaryField& field);
    /// The field loses its mark and becomes the last available one.
    void remove(int row);
    void move(int from, int to);

    /// Why the choice cannot be confirmed, if there is a reason.
    [[nodiscard]] std::optional<platform::Message> refusal() const;

private:
    sestavy::Pick& pick_;
};

} // namespace forms
