#pragma once

// How the files of `tables/` write a caption procedure down. Their misspellings and stray blanks are what existing
// containers hold, and stay.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace captions {

/// Where a field goes that the base of its table lacks.
struct Place {
    const char* previousField = nullptr;
};

constexpr Place after(const char* field) {
    return {field};
}

/// The texts of one field, or a run of lines that several tables share.
struct Line {
    /// The caption serves as the comment too.
    constexpr Line(const char* name, const char* text) : Line(name, text, text) {}
    constexpr Line(const char* name, const char* shortText, const char* longText, Place where = {})
        : field(name), caption(shortText), comment(longText), place(where) {}
    template <std::size_t size>
    constexpr Line(const Line (&lines)[size]) : run(lines), runSize(size) {}

    const char* field = nullptr;
    const char* caption = nullptr;
    const char* comment = nullptr;
    Place place;
    const Line* run = nullptr;
    std::size_t runSize = 0;
};

struct Procedure {
    const char* table = nullptr;
    const Procedure* like = nullptr;   ///< The base of a family: then `lines` are only the differences from it.
    const char* without = "";          ///< The fields of the base that this table lacks, with blanks between.
    std::initializer_list<Line> lines; ///< In the order in which they are written.
};

/// A field that only the host's own code uses.
constexpr Line auxiliary(const char* field) {
    return {field, "", "Pomocná pol."};
}

inline constexpr Line approvalMark{"SCHVALIL", "Ok", "Schváleno"};

/// The four services that can be planned for an asset: the type, the date and whether it was done.
inline constexpr Line serviceSlots[] = {
    {"TYP_SERV1", "Servis", "Typ servisu"},           {"DAT_SERV1", "Servis dat.", "Datum servisu"},
    {"PRV_SERV1", "Servis prov.", "Servis proveden"}, {"TYP_SERV2", "Servis", "Typ servisu"},
    {"DAT_SERV2", "Servis dat.", "Datum servisu"},    {"PRV_SERV2", "Servis prov.", "Servis proveden"},
    {"TYP_SERV3", "Servis", "Typ servisu"},           {"DAT_SERV3", "Servis dat.", "Datum servisu"},
    {"PRV_SERV3", "Servis prov.", "Servis proveden"}, {"TYP_SERV4", "Servis", "Typ servisu"},
    {"DAT_SERV4", "Servis dat.", "Datum servisu"},    {"PRV_SERV4", "Servis prov.", "Servis proveden"},
};

using Procedures = std::vector<const Procedure*>;

[[nodiscard]] Procedures computerProcedures();
[[nodiscard]] Procedures softwareProcedures();
[[nodiscard]] Procedures accessoryProcedures();
[[nodiscard]] Procedures networkProcedures();
[[nodiscard]] Procedures codeListProcedures();
[[nodiscard]] Procedures catalogueProcedures();
[[nodiscard]] Procedures repairProcedures();
[[nodiscard]] Procedures documentProcedures();
[[nodiscard]] Procedures systemProcedures();
[[nodiscard]] Procedures hardwareScanProcedures();
[[nodiscard]] Procedures scanPatternProcedures();
[[nodiscard]] Procedures scannedTitleProcedures();
[[nodiscard]] Procedures scannedFileProcedures();

} // namespace captions
