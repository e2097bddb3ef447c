#include "forms/conditions/wizard/value_picker.h"

#include "forms/arrangement.h"
#include "platform/sql/select.h"
#include "platform/text/strings.h"

#include <QHeaderView>
#include <QRegularExpression>

namespace forms {
namespace {

constexpr auto column = "HODNOTA";

table::Cursor& distinctValues(table::DataSession& session, const QString& folder,
                              const sestavy::DictionaryField& field) {
    // The name comes from a table, and must not be able to say more than a name does.
    const expr::Syntax name = expr::parse(field.name);
    if (name.kind != expr::Syntax::Kind::Name) {
        throw platform::Error(platform::UnknownName, field.name);
    }
    session.settings.comparison.caseExact = field.caseExact;
    const QString item = field.type == sestavy::FieldKind::Memo
                             ? QString("PADR(%1, %2)").arg(field.name, QString::number(field.length))
                             : field.name;
    return sql::select(session,
                       QString("SELECT DISTINCT %1 AS %2 FROM %3 WHERE .NOT. EMPTY(%4) ORDER BY 1")
                           .arg(item, column, name.qualifier, field.name),
                       "aHodnota", {folder});
}

} // namespace

ValuePicker::ValuePicker(ui::MainWindow& window, const host::Context& context, const sestavy::DictionaryField& field)
    : GeneratorForm(window, "VX_NACT", "Výběr hodnot"), session_(context.sessionSettings),
      aHodnota_(distinctValues(session_, context.globals.Path, field)),
      List1_(new ui::CursorView(window.errors(), this)) {
    setClosable(false);
    List1_->setObjectName("List1");
    List1_->rows().setPoint('.');
    List1_->showCursor(aHodnota_, {{column}});
    List1_->setShowGrid(false);
    List1_->setTabKeyNavigation(false);
    List1_->verticalHeader()->hide();
    List1_->horizontalHeader()->hide();
    List1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    on(List1_, &QAbstractItemView::doubleClicked, [this] { choose(); });

    QPushButton* btn_done = button(
        "Vyber", [this] { choose(); }, "Vybrat hodnotu");
    setDefaultButton(btn_done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1_, 1);
    layout->addLayout(rowOf({}, {btn_done, backButton()}));
    resize(380, 400);
}

ValuePicker::~ValuePicker() {
    List1_->rows().setCursor(nullptr);
}

void ValuePicker::choose() {
    VybHod_ = aHodnota_.value(0);
    if (VybHod_.type() == text::Type::Text) {
        // A value box holds one line.
        VybHod_ = text::rtrim(VybHod_.text().section(QRegularExpression("[\r\n]"), 0, 0));
    }
    release();
}

} // namespace forms
