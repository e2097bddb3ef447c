#pragma once

#include "platform/base/messenger.h"
#include "sestavy/joins/join_term.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sestavy {

/// The tables of a SELECT and the equalities that tie them into one group.
struct Join {
    QStringList cFile_list; ///< The FROM list: the used tables, then the bridges between them.
    JoinTerms terms;        ///< Those between used tables first, then those of the bridges.
    QString refusal;        ///< Why there is no such join; empty when there is.
};

/// Sorts out the candidate equalities `cJoin_str` for the used tables `cFoundFiles`. A table that is not used joins the
/// FROM list when it lies on a road between two different used tables. Every equality between two tables of that list
/// is kept, and every other is dropped.
[[nodiscard]] Join resolveJoin(const QString& cJoin_str, const QStringList& cFoundFiles);

/// `resolveJoin` for a run: a refusal is shown and gives nothing.
[[nodiscard]] std::optional<Join> VX_JOIN(platform::Messenger& messenger, const QString& cJoin_str,
                                          const QStringList& cFoundFiles);

} // namespace sestavy
