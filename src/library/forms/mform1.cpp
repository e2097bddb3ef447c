#include "library/forms/mform1.h"

#include "library/forms/window_settings.h"
#include "platform/base/error.h"
#include "platform/expr/tokens.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace library {

namespace {

/// A condition split at the connectors that stand outside its brackets, each term as the spellings of its tokens.
struct TopLevelTerms {
    std::vector<QStringList> terms = {QStringList()};
    bool hasAlternatives = false; ///< One of those connectors is an OR.
};

/// Nothing for a text that does not even split into tokens: setting it as the filter will be refused.
std::optional<TopLevelTerms> termsOf(const QString& condition) {
    try {
        expr::Tokens tokens(condition);
        TopLevelTerms found;
        int depth = 0;
        for (expr::Token token = tokens.take(); token.kind != expr::Token::Kind::End; token = tokens.take()) {
            const bool isWord = token.kind == expr::Token::Kind::Word;
            if (depth == 0 && isWord && (token.spelling == u"AND" || token.spelling == u"OR")) {
                found.hasAlternatives = found.hasAlternatives || token.spelling == u"OR";
                found.terms.emplace_back();
                continue;
            }
            if (token.kind == expr::Token::Kind::Symbol) {
                depth += token.spelling == u"(" ? 1 : token.spelling == u")" ? -1 : 0;
            }
            // A literal keeps its quotes, so that a value that reads like the term never passes for it.
            found.terms.back() << token.spelling;
        }
        return found;
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

/// Whether the condition narrows every row by this term: it is one of the terms that ANDs join, and no OR stands beside
/// them.
bool narrowsBy(const TopLevelTerms& condition, bool temporary) {
    const auto isTerm = [temporary](const QStringList& term) {
        return temporary ? term == QStringList{"DOCAS"}
                         : term == QStringList{"!", "DOCAS"} || term == QStringList{"NOT", "DOCAS"};
    };
    return !condition.hasAlternatives && std::ranges::any_of(condition.terms, isTerm);
}

} // namespace

QString withDocas(const QString& condition, bool temporary) {
    const QString term = temporary ? "Docas" : "!Docas";
    if (condition.trimmed().isEmpty()) {
        return term;
    }
    const std::optional<TopLevelTerms> terms = termsOf(condition);
    if (terms && narrowsBy(*terms, temporary)) {
        return condition;
    }
    // AND binds more tightly, and would narrow only the last of the alternatives. A condition that is one group
    // already, as it is when the check box swaps the term, gets no further brackets.
    const bool bracket = terms && terms->hasAlternatives;
    return (bracket ? "(" + condition + ")" : condition) + " AND " + term;
}

mform1::mform1(Desktop& desktop, const QString& name) : DataForm(desktop, name), Pgf(new pgframe(*this)) {
    arrangeList(Pgf->Page1);
    arrange(Pgf, Pgf);
    setSizeButtons(true);
    setMinimumSize(480, 200);
}

void mform1::Init() {
    DataForm::Init();
    EnablePage();
}

void mform1::takeSettings(WindowSettings& settings) {
    DataForm::takeSettings(settings);
    if (settings.filter().isEmpty()) {
        return;
    }
    context().globals.cLastForm = name();
    table::Cursor* oldSkip = mainTable()->skip();
    if (const auto saved = desktop().host->NastavFiltr(*this, settings.filter())) {
        applyFilter(*saved, oldSkip);
    } else {
        settings.setFilter({});
    }
}

void mform1::storeSettings(WindowSettings& settings) {
    settings.setFilter(txtFiltr);
}

QString mform1::completed(const QString& condition) const {
    const auto* chkBox1 = Pgf->Page1->findChild<QCheckBox*>("chkBox1");
    const bool isCatalogue = context().globals.variant == host::Variant::Delmaro && text::sameName(name(), u"FrmCisSw");
    return isCatalogue && chkBox1 ? withDocas(condition, chkBox1->isChecked()) : condition;
}

void mform1::Nadpis() {
    const QString filter = txtFiltr.isEmpty() ? QString() : " / filtr " + txtFiltr;
    setWindowTitle(NazSou + filter + " / počet : " + QString::number(mainTable()->count()));
}

void mform1::ZrusVetu() {
    if (confirmDelete() && NajdiCis()) {
        deleteRecord([this] {
            PrepisId();
            mainTable()->remove();
            return desktop().records->m_Uloz(*mainTable(), true);
        });
    }
    EnablePage();
    if (Grd1->isVisible()) {
        Grd1->setFocus();
    }
    Refresh();
}

void mform1::newRecord() {
    DataForm::newRecord();
    EditPage = Pgf->count() > 1 ? EditPage : 1;
    Pgf->setTabEnabled(EditPage - 1, true);
    // A new record starts with its basic data.
    Pgf->setCurrentIndex(std::min(EditPage, 2) - 1);
}

void mform1::editRecord() {
    DataForm::editRecord();
    if (Edit) {
        Pgf->setCurrentIndex(EditPage - 1);
    }
}

} // namespace library
