// What the configuration dialog shows, as data.

#pragma once

#include "host/context.h"

namespace forms {

/// A check box that is bound to one of the host's values.
struct Switch {
    enum Trait {
        DelmaroOnly = 1,
        Hidden = 2,       ///< It is saved and restored with the others all the same.
        OffInArchive = 4, ///< It cannot be changed while the archive of disposals is shown.
        OnlySwitchesOff = 8,
    };

    const char* variable;
    const char* control;
    const char* caption;
    const char* toolTip;
    int traits = 0;

    [[nodiscard]] bool has(Trait trait) const { return (traits & trait) != 0; }
    [[nodiscard]] bool mayChange(const host::Context& context) const;
};

/// A value that bulk entry carries from one repair to the next.
struct RememberedValue {
    enum class Kind { Date, Text, Price, Memo, Change };

    const char* label;
    const char* variable;
    Kind kind;
    int width = 0; ///< Of a text.
    bool shownInTorvelin = true;

    [[nodiscard]] QString shown(const host::Settings& settings) const;
    /// What it is set to when bulk entry ends.
    [[nodiscard]] text::Value initial() const;
    [[nodiscard]] bool isShownIn(host::Variant variant) const {
        return shownInTorvelin || variant == host::Variant::Delmaro;
    }
};

/// The bulk entry of one kind of repair.
struct BulkEntry {
    const char* title;
    Switch flag;
    std::vector<RememberedValue> values;
    const char* form = nullptr; ///< The host's form that shows the values, if it must follow them.
};

[[nodiscard]] std::vector<Switch> configurationSwitches(host::Variant variant);
[[nodiscard]] std::vector<BulkEntry> bulkEntries(host::Variant variant);

} // namespace forms
