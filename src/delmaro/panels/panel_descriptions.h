// The edit panels of the code lists and of the companies, as data. `EditPanel` builds them.

#pragma once

#include <span>

namespace product {

/// What is done when the user leaves a box.
struct BoxCheck {
    const char* ifEmpty = nullptr; ///< The message that refuses an empty box; null when it may be empty.
    bool unique = false;           ///< The record must not repeat another one's key.
    bool dropsBlanks = false;
};

struct PanelBox {
    const char* label; ///< Null for a box that stands beside the one before it.
    const char* name;
    const char* field;
    int length; ///< 0 for a memo.
    const char* toolTip;
    BoxCheck check = {};
    const char* mask = "";
};

struct PanelFrame {
    const char* title;
    std::span<const PanelBox> boxes;
};

using PanelDescription = std::span<const PanelFrame>;

extern const PanelDescription cisobla;  ///< Areas of software.
extern const PanelDescription cisvyr;   ///< Manufacturers.
extern const PanelDescription cissyshw; ///< Operating systems of hardware.
extern const PanelDescription cissyssw; ///< Operating systems of software.
extern const PanelDescription cisvolny; ///< The free code list.
extern const PanelDescription cisumis;  ///< Locations.
extern const PanelDescription cisorga;  ///< Organisational units.
extern const PanelDescription cisdoku;  ///< Kinds of documents.
extern const PanelDescription cishw;    ///< Any list that has only a name.
extern const PanelDescription cisfirmy; ///< Companies.

} // namespace product
