#include "library/forms/mform1.h"

#include "library/forms/window_settings.h"
#include "platform/base/error.h"
#include "platform/expr/tokens.h"
#include "platform/text/strings.h"

#include <QRegularExpression>

namespace library {

namespace {

/// Whether the first bracket of the condition closes at its very end.
bool isOneGroup(const QString& condition) {
    try {
        expr::Tokens tokens(condition);
        if (!tokens.accept(u"(")) {
            return false;
        }
        for (int depth = 1; depth > 0;) {
            const expr::Token token = tokens.take();
            if (token.kind == expr::Token::Kind::End) {
                return false;
            }
            if (token.kind == expr::Token::Kind::Symbol) {
                depth += token.spelling == u"(" ? 1 : token.spelling == u")" ? -1 : 0;
            }
        }
        return tokens.peek().kind == expr::Token::Kind::End;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

QString withDocas(const QString& condition, bool temporary) {
    const QString term = temporary ? "Docas" : "!Docas";
    if (condition.contains(term)) {
        return condition;
    }
    if (condition.trimmed().isEmpty()) {
        return term;
    }
    // AND binds more tightly, and would narrow only the last of the alternatives. A condition that is one group
    // already, as it is when the check box swaps the term, gets no further brackets.
    static const QRegularExpression alternative(R"(\bOR\b)", QRegularExpression::CaseInsensitiveOption);
    const bool bracket = condition.contains(alternative) && !isOneGroup(condition);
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
