#pragma once

#include <QString>

namespace sestavy {

/// What a run makes of its result.
enum class OutputType {
    Report,        ///< `REPORT`: the column layout.
    FormReport,    ///< `FORM_REPT`: the form layout.
    DetailSummary, ///< `DS_REPT`: columns with groups and totals.
    Browse,
    CurrentTable,  ///< `NDB_DBF`
    Version2Table, ///< `ZEB2X_DBF`
    Version3Table, ///< `ZEBBASE`
    MergeFile,     ///< `WORDPERFEC`
    TextFixed,
    TextComma,
    TextTab,
    TextBlank,
    Excel5,
    Excel2,
    Csv,
    Lotus2,
    Lotus1,
    Symphony12,
    Symphony10,
    MultiplanMod,
    MultiplanSylk,
    Visicalc,
    Unknown, ///< A stored code that is none of these. It cannot be run.
};

/// Types that a run treats alike.
enum class OutputFamily { Layout, Browse, Table, Text, Sheet, Merge, None };

struct OutputTypeInfo {
    OutputType type;
    const char* code; ///< As `F_OUT_TYPE` holds it.
    int number;       ///< As the older `F_QRY_TYPE` holds it; 0 where it has none.
    OutputFamily family;
    const char* caption;
    const char* shortCaption = nullptr; ///< Where it differs.
    const char* formatName = nullptr;   ///< Of a table type, for messages.
};

[[nodiscard]] const OutputTypeInfo& infoOf(OutputType type);

/// The type of a report: its code, or else its older number. With neither it is the column layout.
[[nodiscard]] OutputType outputTypeOf(const QString& F_OUT_TYPE, int F_QRY_TYPE = 0);

[[nodiscard]] inline bool usesLayout(OutputType type) {
    return infoOf(type).family == OutputFamily::Layout;
}
/// Every type but the three layouts and the browse.
[[nodiscard]] inline bool writesFile(OutputType type) {
    return !usesLayout(type) && type != OutputType::Browse;
}

struct OutputCaptions {
    QString cSay_output;  ///< For the run's notices.
    QString cSay_output2; ///< The short one, for the set-up window.
};

[[nodiscard]] OutputCaptions VX_SAY_O(OutputType cOutput_type);

} // namespace sestavy
