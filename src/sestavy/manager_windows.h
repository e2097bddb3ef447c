#pragma once

#include <QString>

#include <cstddef>

namespace sestavy {

struct ConditionContext;
struct Generator;

/// The windows in which filters and reports are managed and conditions are edited, as the engine opens them. Each call
/// waits until its window has closed.
class ManagerWindows {
public:
    virtual ~ManagerWindows() = default;

    /// Minimises the host's data form of this name, or gives it its normal size again. It must not throw.
    virtual void minimal(const QString& formName, bool minimised) = 0;

    /// The manager, "Filtry a sestavy". It keeps the definitions through `generator.store`, has a filter edited with
    /// `VX_QUERY` and a report set up and run with `VX_SQL`.
    virtual void showManager(Generator& generator) = 0;

    /// The list of a filter's conditions. It edits `conditions.aCondition` and, on "Ok", stores them with `VX_SAVE`.
    virtual void editConditions(ConditionContext& conditions) = 0;

    /// The wizard, opened at its value step for a condition whose value was left for the run (`row` counts from 0). It
    /// writes the value into that row and stores nothing. False when the user cancelled.
    [[nodiscard]] virtual bool askValue(ConditionContext& conditions, std::size_t row) = 0;
};

} // namespace sestavy
