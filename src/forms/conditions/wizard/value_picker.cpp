#include "forms/conditions/wizard/value_picker.h"

#include "forms/arrangement.h"
#include "platform/sql/select.h"
#include "platform/text/collation.h"
#include "platform/text/strings.h"

#include <QHeaderView>
#include <QRegularExpression>

namespace forms {
namespace {

constexpr auto column = "HODNOTA";

/// Marks the empty values of a sorted list as deleted, which hides them. Only the few rows where they can stand are
/// read.
void dropEmpty(table::Cursor& values, text::Collation collation) {
    const table::Field& field = values.schema()[0];
    if (field.shape().type == text::Type::Text) {
        // Tabs and line ends weigh less than the blank, so an empty text sorts no later than the blank one.
        for (bool more = values.first(); more && text::compare(values.value(0).text(), u"", collation) <= 0;
             more = values.next()) {
            if (values.value(0).isEmpty()) {
                values.remove();
            }
        }
        return;
    }
    // Of the other types the empty value is 0, and only negative numbers sort before it.
    std::string memoText;
    table::RowId low = 1;
    table::RowId high = values.rowCount() + 1;
    while (low < high) {
        const table::RowId middle = low + (high - low) / 2;
        values.goTo(middle);
        if (values.record().read(field, memoText).number < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low <= values.rowCount()) {
        values.goTo(low);
        if (values.value(0).isEmpty()) {
            values.remove();
        }
    }
}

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
    // The empty values are left out once the values are distinct, rather than by testing every row.
    table::Cursor& values =
        sql::select(session, QString("SELECT DISTINCT %1 AS %2 FROM %3 ORDER BY 1").arg(item, column, name.qualifier),
                    "aHodnota", {folder});
    dropEmpty(values, session.settings.comparison.collation);
    values.first();
    return values;
}

} // namespace

ValuePicker::ValuePicker(ui::MainWindow& window, const host::Context& context, const sestavy::DictionaryField& field)
    : GeneratorForm(window, "VX_NACT", "Výběr hodnot"), session_(context.sessionSettings),
      aHodnota_(distinctValues(session_, context.globals.Path, field)),
      List1_(new ui::CursorView(window.errors(), this)) {
    setClosable(false);
    List1_->setObjectName("List1");
    List1_->rows().setPoint('.');
    List1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    List1_->showCursor(aHodnota_, {{column}});
    List1_->setShowGrid(false);
    List1_->setTabKeyNavigation(false);
    List1_->verticalHeader()->hide();
    List1_->horizontalHeader()->hide();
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
