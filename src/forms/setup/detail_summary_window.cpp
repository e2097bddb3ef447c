/*
 * Lets the user choose up to three group fields and a summary field on two tabs, and writes the
 * result to the report's row. The handlers write to `choice_`, and `showChoice` sets the controls
 * of both pages from it. `showStep` switches pages, but the way to the second page leads through
 * `enterSummaryStep`, which refuses repeated groups. `confirm` goes through that same check before
 * it stores.
 */
#include "forms/setup/detail_summary_window.h"

#include "forms/arrangement.h"
#include "forms/setup/setup_help.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace forms {

using sestavy::TotalKind;

DetailSummaryWindow::DetailSummaryWindow(ui::MainWindow& window, sestavy::RunContext& run,
                                         const std::vector<sestavy::DictionaryField>& aGroup_flds)
    : GeneratorForm(window, "VX_FRX_G", "Nastavení Detail/Summary sestavy"), run_(run), choice_(run, aGroup_flds) {
    pages_->addTab(groupPage(), "Krok 1: Výběr skupin");
    pages_->addTab(summaryPage(), "Krok 2: Výběr shrnující položky");
    // Connected only after both tabs exist: adding the first tab already emits `currentChanged`,
    // and the handler ends in `showChoice`, which needs the controls of both pages.
    on(pages_, &QTabWidget::currentChanged, [this](int step) {
        if (step == Summary) {
            enterSummaryStep();
        } else {
            showStep(Groups);
        }
    });
    setLayout(columnOf({pages_}));
    showStep(Groups);
}

QWidget* DetailSummaryWindow::groupPage() {
    auto* rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    rows->setVerticalSpacing(14);
    for (int level = 0; const char* name : {"Combo_1stGrp", "Combo_2ndGrp", "Combo_3rdGrp"}) {
        auto* list = new library::mcombosezn(choice_.descriptions());
        list->setObjectName(name);
        // `activated` fires only for a choice by the user, so `setCurrentIndex` in `showChoice`
        // does not lead back here.
        on(list, &QComboBox::activated, [this, level](int row) { chooseGroup(level, row); });
        groupLists_ << list;
        rows->addWidget(new library::mlabel(QString("%1. skupina podle :").arg(level + 1), list), level, 0);
        rows->addWidget(list, level, 1);
        if (level > 0) {
            rows->addWidget(new QLabel("(Nepovinné)"), level, 2);
        }
        ++level;
    }
    btn_done1 = okButton([this] { confirm(); });
    return pageOf(rows,
                  button(
                      "\\<Další krok >", [this] { enterSummaryStep(); }, "Další krok"),
                  btn_done1);
}

QWidget* DetailSummaryWindow::summaryPage() {
    Combo_sumFld = new library::mcombosezn(choice_.descriptions());
    Combo_sumFld->setObjectName("Combo_sumFld");
    on(Combo_sumFld, &QComboBox::activated, [this](int row) {
        choice_.setSummary(row);
        showChoice();
    });
    auto* groups = new QVBoxLayout;
    for (int level = 1; level <= GroupChoice::mostLevels; ++level) {
        groups->addWidget(groupLabels_.emplace_back(plainLabel(QString("label_fld%1").arg(level))));
    }
    groups->addStretch();
    // The options stand in the order of `TotalKind`.
    Opg_sumType = new library::optgr({"\\<Počet", "\\<Suma", "P\\<růměr", "Nej\\<menší hodnota", "Nej\\<větší hodnota",
                                      "Standardní \\<odchylka", "\\<Rozdílnost"});
    on(Opg_sumType->buttons(), &QButtonGroup::idClicked,
       [this](int kind) { choice_.nTotalType = static_cast<TotalKind>(kind); });

    auto* content = new QGridLayout;
    content->addWidget(framed("Shrnující položka", columnOf({Combo_sumFld})), 0, 0);
    content->addWidget(framed("Skupiny podle :", groups), 1, 0);
    content->addWidget(framed("Vypsat shrnující položku jako", columnOf({Opg_sumType})), 0, 1, 2, 1);
    content->setRowStretch(1, 1);
    return pageOf(content,
                  button(
                      "< \\<Před. krok", [this] { showStep(Groups); }, "Předchozí krok"),
                  okButton([this] { confirm(); }));
}

QWidget* DetailSummaryWindow::pageOf(QLayout* content, QPushButton* stepButton, QPushButton* okButton) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(content);
    layout->addStretch();
    layout->addLayout(rowOf({stepButton}, {okButton, backButton(), helpButton(*this, VX_FR_HL())}));
    return page;
}

// Escape goes back one step: from the second page to the first, and from there out of the window
// without storing.
void DetailSummaryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        GeneratorForm::keyPressEvent(event);
    } else if (pages_->currentIndex() == Summary) {
        showStep(Groups);
    } else {
        release();
    }
}

void DetailSummaryWindow::showChoice() {
    for (int level = 0; level < GroupChoice::mostLevels; ++level) {
        groupLists_[level]->setCurrentIndex(choice_.group(level));
        // One level beyond the chosen ones is open: with one group chosen, lists 0 and 1 are
        // enabled and list 2 is not, so no level can be skipped.
        groupLists_[level]->setEnabled(level <= choice_.nGroupLevels());
        groupLabels_[level]->setText(groupLists_[level]->currentText());
        groupLabels_[level]->setVisible(level == 0 || level < choice_.nGroupLevels());
    }
    Combo_sumFld->setCurrentIndex(choice_.summary());
    Opg_sumType->setValue(static_cast<int>(choice_.nTotalType));
    for (QAbstractButton* option : Opg_sumType->buttons()->buttons()) {
        const auto kind = static_cast<TotalKind>(Opg_sumType->buttons()->id(option));
        // A field that is no number leaves only Count enabled. Row 0 passes as numeric, so all
        // kinds are open while no summary field is chosen.
        option->setEnabled(kind == TotalKind::Count || choice_.isSummaryNumeric());
    }
    // The OK of the first page opens only when a group and a summary are set; the one on the
    // second page stays enabled, which is why `confirm` tests for both.
    btn_done1->setEnabled(choice_.nGroupLevels() > 0 && choice_.summary() > 0);
}

void DetailSummaryWindow::showStep(Step step) {
    // `setCurrentIndex` would otherwise emit `currentChanged` and send the handler through the
    // same step a second time.
    const QSignalBlocker quiet(pages_);
    pages_->setCurrentIndex(step);
    showChoice();
    (step == Groups ? groupLists_.first() : Combo_sumFld)->setFocus();
}

void DetailSummaryWindow::chooseGroup(int level, int row) {
    choice_.setGroup(level, row);
    showChoice();
    // A clash is only reported here: the choice stays as it is, and `enterSummaryStep` bars the
    // way until it is changed.
    if (const QString clash = choice_.clashOf(level); !clash.isEmpty()) {
        run_.generator.warn(clash);
    }
}

bool DetailSummaryWindow::enterSummaryStep() {
    for (int level = 0; level < GroupChoice::mostLevels; ++level) {
        // Having no group at all is no clash, so the second page can be opened first; `confirm`
        // catches that case.
        if (const QString clash = choice_.clashOf(level); !clash.isEmpty()) {
            showStep(Groups);
            groupLists_[level]->setFocus();
            run_.generator.warn(clash);
            return false;
        }
    }
    showStep(Summary);
    return true;
}

void DetailSummaryWindow::confirm() {
    if (!enterSummaryStep()) {
        return;
    }
    if (choice_.nGroupLevels() == 0) {
        run_.generator.warn("Musíte vybrat nejméně jednu položku do skupiny");
        showStep(Groups);
    } else if (choice_.summary() == 0) {
        run_.generator.warn("Musíte vybrat položku pro shrnutí");
    } else {
        // The window closes whether or not the row was written; `stored_` carries the outcome to
        // the caller.
        stored_ = run_.store(choice_.result().values());
        release();
    }
}

} // namespace forms
