#include "library/filter/ofilter.h"

#include "library/filter/saved_filters.h"
#include "library/forms/mform1.h"
#include "platform/expr/tokens.h"
#include "platform/text/strings.h"

namespace library {
namespace {

using enum host::Variant;

/// The tables to which each form's main table may relate one-to-many.
constexpr FormTables childTables[] = {
    {"FrmHard", "SOFT_PRI PRISLUSE OPR_HW"},
    {"FrmSoft", "OPR_SW SOFT_PRI"},
    {"FrmPris", "OPR_PR"},
    {"FrmPrLan", "OPR_PL", Delmaro},
    {"FrmPris_Lan", "OPR_PL", Torvelin},
    {"FrmPrVol", "OPR_PV", Delmaro},
    {"FrmPris_Vol", "OPR_PV", Torvelin},
    {"FrmDoku", "DOK_HW DOK_PR DOK_LN DOK_SW"},
    {"FrmSite", "HARDWARE PRISLUSE OPR_LN"},
    {"FrmFirmy FrmOsoby FrmOrgan FrmUmis",
     "HARDWARE SOFTWARE PRISLUSE DOKUMENT SITE POZADAV OPR_HW OPR_SW OPR_PR OPR_LN"},
    {"FrmServ", "HARDWARE SOFTWARE PRISLUSE SITE"},
    {"FrmCisPris", "PRISLUSE"},
    {"FrmHPou FrmHZna FrmOSHW", "HARDWARE"},
    {"FrmCisSw FrmOSSW FrmCisObla", "SOFTWARE"},
    {"FrmOprSez", "HARDWARE FIRMY", {}, 1},
    {"FrmOprSez", "SOFTWARE FIRMY", {}, 2},
    {"FrmOprSez", "PRISLUSE FIRMY", {}, 3},
    {"FrmOprSez", "SITE FIRMY", {}, 4},
    {"FrmOprSez", "FIRMY"},
    {"FrmCApli", "APLI_PRI", Delmaro},
};

/// The names that stand before a point. What a text literal holds is no name, and neither is a field.
QStringList tablesNamedIn(const QString& condition) {
    QStringList names;
    for (expr::Tokens tokens(condition); tokens.peek().kind != expr::Token::Kind::End;) {
        const expr::Token token = tokens.take();
        if (token.kind == expr::Token::Kind::Word && tokens.accept(u".")) {
            names << token.spelling;
        }
    }
    return names;
}

/// Makes one-to-many the relations that lead from `parent` to the table, and no others. False when none does.
bool skipTowards(table::Cursor& parent, const QString& alias) {
    table::Cursor* towards = nullptr;
    for (const table::Relation& relation : parent.relations()) {
        if (skipTowards(*relation.child, alias) || relation.child->alias() == alias) {
            towards = relation.child;
        }
    }
    parent.setSkip(towards);
    return towards != nullptr;
}

bool evaluates(const table::Cursor& selected, const QString& condition) {
    try {
        std::ignore = selected.evaluate(condition);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

int pageOf(const BaseForm& form) {
    const auto* paged = dynamic_cast<const mform1*>(&form);
    return paged ? paged->Pgf->currentIndex() + 1 : 1;
}

} // namespace

ofilter::ofilter(const BaseForm& form)
    : ofilter({form.name(), form.context().globals.variant, pageOf(form)}, *form.mainTable()) {}

std::optional<NamedFilter> ofilter::NastavFiltr(const host::Globals& globals, const QString& name) const {
    if (text::sameName(form_.name, repairsOverview)) {
        return std::nullopt;
    }
    SavedFilters saved(globals, mainTable_.session(), form_.name);
    if (!saved.find(name) || !evaluates(saved.rows(), saved.current()->condition)) {
        return std::nullopt;
    }
    NastavSkip(saved.current()->condition);
    return saved.current();
}

void ofilter::NastavSkip(const QString& condition) const {
    const QStringList named = tablesNamedIn(condition);
    QString last;
    for (const QString& alias : tablesFor(form_, childTables)) {
        if (named.contains(alias) && mainTable_.session().find(alias)) {
            last = alias;
        }
    }
    skipTowards(mainTable_, last);
}

bool ofilter::OverPodminku(const QString& condition) const {
    return evaluates(mainTable_, condition);
}

} // namespace library
