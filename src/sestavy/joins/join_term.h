#pragma once

#include "sestavy/store/ids.h"

#include <QString>

#include <vector>

namespace sestavy {

/// The plant key of the TORVELIN variant.
inline constexpr auto plantField = "ZAVOD";

/// One equality between fields of two tables, such as `HARDWARE.CISLO = SOFT_PRI.CISLO`.
struct JoinTerm {
    FieldName left;
    FieldName right;

    [[nodiscard]] QString text() const { return left.text() + " = " + right.text(); }
    [[nodiscard]] bool touches(const QString& table) const { return left.table == table || right.table == table; }
    /// The table at the other end from `table`.
    [[nodiscard]] const QString& across(const QString& table) const {
        return left.table == table ? right.table : left.table;
    }
    [[nodiscard]] bool isPlantTerm() const { return left.field == plantField && right.field == plantField; }

    /// Which side stands left makes no difference.
    friend bool operator==(const JoinTerm& a, const JoinTerm& b) {
        return (a.left == b.left && a.right == b.right) || (a.left == b.right && a.right == b.left);
    }
};

using JoinTerms = std::vector<JoinTerm>;

/// The distinct terms of a join string, in capitals, each as it was first written. Blanks and letter case are free.
[[nodiscard]] JoinTerms parseJoinString(const QString& cJoin_str);
/// The terms linked by ".AND. ", each followed by one blank.
[[nodiscard]] QString joinString(const JoinTerms& terms);

} // namespace sestavy
