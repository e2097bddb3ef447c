#include "forms/conditions/wizard/operator_page.h"

#include "forms/conditions/wizard/operators.h"
#include "library/controls/controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace forms {

using sestavy::OperatorCode;

OperatorPage::OperatorPage(ui::Form& form, Wizard& wizard, const std::function<void()>& changed)
    : wizard_(wizard), cSayFldDesc_(new library::mlblnapis({})) {
    cSayFldDesc_->setObjectName("cSayFldDesc");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cSayFldDesc_);
    form.on(&options_, &QButtonGroup::idToggled, [this, changed] {
        wizard_.selectOperator(static_cast<OperatorCode>(options_.checkedId()));
        changed();
    });
    form.on(&options_, &QButtonGroup::idClicked, [this, changed] {
        wizard_.chooseOperator(static_cast<OperatorCode>(options_.checkedId()));
        changed();
    });
}

void OperatorPage::activate() {
    constexpr int columns = 3;
    const QSignalBlocker quiet(options_);
    cSayFldDesc_->setText(wizard_.draft().field.description + ':');
    delete groups_;
    groups_ = new QWidget(this);
    layout()->addWidget(groups_);
    auto* grid = new QGridLayout(groups_);
    grid->setContentsMargins({});
    for (int place = 0; const auto& group : operatorGroups(wizard_.draft().field)) {
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::StyledPanel);
        auto* column = new QVBoxLayout(frame);
        for (const OperatorOption& offered : group) {
            auto* option = new QRadioButton(offered.caption);
            option->setStatusTip(offered.statusTip);
            options_.addButton(option, static_cast<int>(offered.code));
            option->setChecked(offered.code == wizard_.selectedOperator());
            column->addWidget(option);
        }
        column->addStretch();
        grid->addWidget(frame, place / columns, place % columns);
        ++place;
    }
    for (int column = 0; column < columns; ++column) {
        grid->setColumnStretch(column, 1);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    groups_->show();
}

QWidget* OperatorPage::option() const {
    return options_.checkedButton() ? options_.checkedButton() : options_.buttons().value(0);
}

void OperatorPage::keyPressEvent(QKeyEvent* event) {
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (focused && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        focused->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

} // namespace forms
