#include "app/forms/register_form.h"

#include <QRegularExpression>

namespace app {

namespace {
constexpr QSize designSize(1140, 580);
}

RegisterForm::RegisterForm(library::Desktop& desktop, const FormDescription& description)
    : DescribedForm(desktop, description) {
    for (const DetailPage& page : description.pages) {
        fillDetailPage(*this, Pgf->Page2->layout() ? *Pgf->addPage(page.caption) : *Pgf->Page2, page);
    }
    firstChildPage_ = Pgf->count();
    for (const ChildList& list : description.children) {
        fillChildPage(*this, *Pgf->addPage(list.caption), list);
    }
    if (mainTable()->schema().find(u"DOCAS") && context().globals.variant == host::Variant::Delmaro) {
        addTemporarySwitch();
    }
    on(Grd1, &QAbstractItemView::activated, [this](const QModelIndex& cell) {
        if (!(cell.flags() & Qt::ItemIsUserCheckable)) {
            Pgf->setCurrentWidget(Pgf->Page2);
        }
    });
    resize(designSize);
}

void RegisterForm::addTemporarySwitch() {
    auto* chkBox1 = new library::chkbox("Dočasný soft\\<ware");
    chkBox1->setObjectName("chkBox1");
    listTools->insertWidget(listTools->count() - 1, chkBox1);
    listTools->insertSpacing(listTools->count() - 1, 16);
    mainTable()->setFilter(library::withDocas({}, false));
    onClick(chkBox1, [this] {
        static const QRegularExpression term("( AND )?!?Docas$");
        applyFilter({QString(mainTable()->filter()).remove(term), txtFiltr}, mainTable()->skip());
    });
}

void RegisterForm::EnableTxt(bool enabled) {
    DescribedForm::EnableTxt(enabled);
    for (int page = firstChildPage_; page < Pgf->count(); ++page) {
        Pgf->setTabEnabled(page, !enabled);
    }
}

bool RegisterForm::NajdiCis() {
    const QStringList tables = keeper().tablesInTheWay();
    if (!tables.isEmpty()) {
        context().warn("Hodnota je použita v souborech " + tables.join(", ") + ", nelze smazat ...");
    }
    return tables.isEmpty();
}

RepairsForm::RepairsForm(library::Desktop& desktop)
    : DescribedForm(desktop, repairDescriptions().front()), list_(new QWidget) {
    NazSou = "Opravy";
    CmgNew->hide();
    CmgSave->hide();
    list_->setLayout(Pgf->Page1->layout());
    for (int page = 0; const FormDescription& description : repairDescriptions()) {
        if (page == Pgf->count()) {
            Pgf->addPage({});
        }
        Pgf->setTabText(page, ui::hotKey(description.title));
        (new QVBoxLayout(Pgf->widget(page++)))->setContentsMargins({});
    }
    Pgf->Page1->layout()->addWidget(list_);
    on(Pgf, &QTabWidget::currentChanged, [this](int page) { turnTo(page); });
    resize(designSize);
}

void RepairsForm::turnTo(int page) {
    Grd1->Destroy();
    closeOwnTables();
    txtFiltr.clear();
    Pgf->widget(page)->layout()->addWidget(list_);
    list_->show();
    openList(repairDescriptions()[page]);
    Sestavy();
    Trideni(ZpTrid);
    Nadpis();
    Refresh();
    Grd1->setFocus();
}

} // namespace app
