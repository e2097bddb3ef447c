#pragma once

#include "platform/base/messenger.h"
#include "sestavy/setup_windows.h"

namespace forms {

/// The two sides of the field and sort picker: the available fields by their tables, and the chosen ones in their
/// order.
class FieldChoice {
public:
    FieldChoice(sestavy::Pick& pick, const QString& mainTable);

    /// The tables that had an available field at the start, the main one first.
    [[nodiscard]] const QStringList& polSoub() const { return polSoub_; }
    /// The available fields of one table.
    [[nodiscard]] std::vector<sestavy::DictionaryField> polPoloz(const QString& table) const;
    /// What the picker calls a field within its table.
    [[nodiscard]] static QString fieldPartOf(const sestavy::DictionaryField& field);

    /// False when no more fields may be chosen.
    [[nodiscard]] bool choose(const sestavy::DictionaryField& field);
    /// The field loses its mark and becomes the last available one.
    void remove(int row);
    void move(int from, int to);

    /// Why the choice cannot be confirmed, if there is a reason.
    [[nodiscard]] std::optional<platform::Message> refusal() const;

private:
    sestavy::Pick& pick_;
    QStringList polSoub_;
};

} // namespace forms
