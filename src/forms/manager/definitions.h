#pragma once

#include "sestavy/generator.h"

#include <functional>
#include <optional>
#include <vector>

namespace forms {

enum class DefinitionKind { Filter, Report };

/// The stored filters and reports of the generator's data-dictionary id, and what the manager does to them. Whatever
/// is refused has been explained to the user.
class Definitions {
public:
    explicit Definitions(sestavy::Generator& generator) : generator_(generator), store_(generator.store) {}

    /// Whether the store knows the id and has tables of the present format.
    [[nodiscard]] bool areUsable();

    /// Oldest first.
    [[nodiscard]] std::vector<sestavy::QueryRow> list(DefinitionKind kind);
    /// The definition that is selected in a list, as it is stored now. The id is empty when the list is.
    [[nodiscard]] std::optional<sestavy::QueryRow> selected(DefinitionKind kind, const sestavy::QueryId& id);
    /// The one that was worked on when the manager last closed, or else the oldest.
    [[nodiscard]] sestavy::QueryId remembered();
    /// The next one after it, of either kind, or else the one before it.
    [[nodiscard]] sestavy::QueryId neighbourOf(const sestavy::QueryId& id);

    // The delivered filter "Vše" is protected.
    [[nodiscard]] bool mayEdit(const sestavy::QueryRow& definition) const;
    [[nodiscard]] bool mayRename(const sestavy::QueryRow& definition) const;

    /// The id for a new definition of this title. Nothing when the title is taken or the counter cannot give one.
    [[nodiscard]] std::optional<sestavy::QueryId> issueId(const QString& title);
    [[nodiscard]] bool add(DefinitionKind kind, const sestavy::QueryId& id, const QString& title);
    /// With its conditions, or its fields, sort and layouts.
    void copy(const sestavy::QueryRow& source, const sestavy::QueryId& id, const QString& title);
    /// Asks first. True when the definition is gone, with all that it owned.
    bool remove(const sestavy::QueryRow& definition);
    /// False only when another definition has the title, so that the user may try another.
    [[nodiscard]] bool rename(const sestavy::QueryRow& definition, const QString& title);

private:
    [[nodiscard]] bool isTaken(const QString& title, const sestavy::QueryId& except = {});
    [[nodiscard]] bool stillExists(const sestavy::QueryRow& definition);
    /// Those of the id's data-dictionary id, whose layouts a copy to the id or its deletion leaves alone.
    [[nodiscard]] std::vector<sestavy::QueryId> otherReports(const sestavy::QueryId& id);
    /// The copy as one change. Leaves in `tell` what the user is to be told when it is refused.
    [[nodiscard]] bool copyWhole(const sestavy::QueryRow& source, const sestavy::QueryId& id, const QString& title,
                                 std::function<void()>& tell);

    sestavy::Generator& generator_;
    sestavy::DefinitionStore& store_;
};

} // namespace forms
