/*
 * Shows the operators that suit the draft's field as radio buttons in framed groups, and reports
 * to the wizard which one is selected or chosen. Selecting goes through the button group's toggled
 * signal and choosing through its clicked signal, so code that checks a button only selects. The
 * buttons are built anew by activate(), which has to run before the keys are handled.
 */
#include "forms/conditions/wizard/operator_page.h"

#include "forms/conditions/wizard/operators.h"
#include "library/controls/controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace forms {
namespace {

using sestavy::OperatorCode;

/// Leaves the arrow keys to its page. Qt would click the option at which they arrive, and so end the step.
class Option : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        event->key() == Qt::Key_Space ? QRadioButton::keyPressEvent(event) : event->ignore();
    }
};

} // namespace

OperatorPage::OperatorPage(ui::Form& form, Wizard& wizard, const std::function<void()>& changed)
    : wizard_(wizard), cSayFldDesc_(new library::mlblnapis({})) {
    cSayFldDesc_->setObjectName("cSayFldDesc");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cSayFldDesc_);
    // The signal comes for the option that goes off as well as for the one that goes on, so the
    // handler asks the group which is checked.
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
    // Restoring the selection below would otherwise reach the wizard as if the user had made it.
    const QSignalBlocker quiet(options_);
    cSayFldDesc_->setText(wizard_.draft().field.description + ':');
    // Deleting the widget deletes its buttons too, and each leaves options_ as it goes, so the
    // group starts empty. On the first call the pointer is null and nothing happens.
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
            auto* option = new Option(offered.caption);
            option->setStatusTip(offered.statusTip);
            options_.addButton(option, static_cast<int>(offered.code));
            option->setChecked(offered.code == wizard_.selectedOperator());
            column->addWidget(option);
        }
        column->addStretch();
        // Three frames to a row: the fifth group, place 4, goes to row 1, column 1.
        grid->addWidget(frame, place / columns, place % columns);
        ++place;
    }
    for (int column = 0; column < columns; ++column) {
        grid->setColumnStretch(column, 1);
    }
    // The empty row below the frames takes the spare height and keeps them at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    groups_->show();
}

QAbstractButton* OperatorPage::option() const {
    return options_.checkedButton() ? options_.checkedButton() : options_.buttons().value(0);
}

bool OperatorPage::followArrow(int key) {
    switch (key) {
    case Qt::Key_Up: moveSelection(-1, false); return true;
    case Qt::Key_Down: moveSelection(1, false); return true;
    case Qt::Key_Left: moveSelection(-1, true); return true;
    case Qt::Key_Right: moveSelection(1, true); return true;
    default: return false;
    }
}

void OperatorPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() also reports an option that is checked already, so the present selection can be
        // chosen with Enter.
        option()->click();
    } else if (!followArrow(event->key())) {
        QWidget::keyPressEvent(event);
    }
}

void OperatorPage::moveSelection(int direction, bool toOtherGroup) {
    const QList<QAbstractButton*> all = options_.buttons();
    qsizetype place = all.indexOf(option()) + direction;
    // Left and Right step on until the parent frame changes. With groups of three and two options,
    // Right from index 0 stops at 3, and Left from 3 at 2. Outside the list value() gives null,
    // which ends the loop and leaves the selection where it is.
    while (toOtherGroup && all.value(place) && all[place]->parent() == option()->parent()) {
        place += direction;
    }
    if (QAbstractButton* next = all.value(place)) {
        next->setChecked(true);
        next->setFocus(Qt::TabFocusReason);
    }
}

} // namespace forms
