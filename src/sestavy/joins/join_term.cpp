/*
 * Reads join strings into terms and writes terms back, so that callers can compare and filter
 * equalities as pairs of fields.
 */
#include "sestavy/joins/join_term.h"

#include <QStringList>

#include <algorithm>

namespace sestavy {

JoinTerms parseJoinString(const QString& cJoin_str) {
    JoinTerms terms;
    // Blanks and case are settled before the split, so " .and. " divides terms too.
    for (const QString& piece : cJoin_str.toUpper().remove(' ').split(".AND.", Qt::SkipEmptyParts)) {
        const JoinTerm term{FieldName::of(piece.section('=', 0, 0)), FieldName::of(piece.section('=', 1))};
        if (std::ranges::find(terms, term) == terms.end()) {
            terms.push_back(term);
        }
    }
    return terms;
}

QString joinString(const JoinTerms& terms) {
    QStringList texts;
    for (const JoinTerm& term : terms) {
        texts << term.text() + ' ';
    }
    return texts.join(".AND. ");
}

} // namespace sestavy
