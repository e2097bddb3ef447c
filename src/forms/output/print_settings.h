#pragma once

#include "sestavy/run/run_context.h"

#include <span>

namespace forms {

/// A place to which the print dialog can send a report.
struct Direction {
    sestavy::PrintDirection code;
    const char* caption;
    const char* extension = nullptr;  ///< Of a file direction.
    const char* exportType = nullptr; ///< What the export job calls that format.

    [[nodiscard]] bool isFile() const { return extension != nullptr; }
};

/// In the order of their codes.
[[nodiscard]] std::span<const Direction> directions();

/// The direction and the file name that the print dialog has chosen, and what the report's row keeps of them.
class PrintSettings {
public:
    static constexpr int nameLength = 45;

    /// Starts with the stored name, and always on the screen.
    explicit PrintSettings(const sestavy::RunContext& run);

    [[nodiscard]] const Direction& direction() const;
    /// A file direction puts its extension over the end of the name.
    void choose(sestavy::PrintDirection code);

    /// Makes the name fit a file direction, and tells the user where that changes its meaning. False when the user has
    /// to look at the name first.
    [[nodiscard]] bool completeName();
    /// The file of a file direction, as the user would name it.
    [[nodiscard]] QString file() const;

    /// For an output that is about to start.
    void store() const;
    /// Keeps a changed name or direction for the next time, though nothing was started.
    void keep() const;

    QString cReport_name; ///< A name within the output folder.

private:
    const sestavy::RunContext& run_;
    sestavy::PrintDirection nDirection = sestavy::PrintDirection::Screen;
};

} // namespace forms
