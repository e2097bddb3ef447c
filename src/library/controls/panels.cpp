#include "library/controls/panels.h"

#include <QBoxLayout>

namespace library {

namespace {

void layOutInRow(QWidget& panel, std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout(&panel);
    row->setContentsMargins({});
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
}

void moveItems(QListWidget& from, QListWidget& to, bool all) {
    for (int row = 0; row < from.count();) {
        if (all || from.item(row)->isSelected()) {
            to.addItem(from.takeItem(row));
        } else {
            ++row;
        }
    }
}

} // namespace

pgframe::pgframe(BaseForm& form) : QTabWidget(&form), Page1(addPage("\\<Seznam")), Page2(addPage("\\<Zákl. údaje")) {
    setObjectName("Pgf");
    form.on(this, &QTabWidget::currentChanged, [this, &form](int page) {
        if (!form.isOpen()) {
            return;
        }
        if (auto* grid = Page1->findChild<QWidget*>("Grd1"); grid && page == 0) {
            grid->setFocus();
        }
        form.Refresh();
    });
}

QWidget* pgframe::addPage(const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString("Page%1").arg(count() + 1));
    addTab(page, ui::hotKey(caption));
    return page;
}

trideni::trideni(ui::Form& form, const QStringList& ZpusTrid, std::function<void(int)> Trideni)
    : QWidget(&form), cmb1(new mcombosezn(ZpusTrid)) {
    cmb1->setCurrentIndex(-1);
    layOutInRow(*this, {new mlblnapis("Třídění", cmb1), cmb1});
    form.on(cmb1, &QComboBox::activated, [Trideni = std::move(Trideni)](int index) { Trideni(index + 1); });
}

movelist::movelist(QWidget* parent) : QWidget(parent), Lst1(new QListWidget), Lst2(new QListWidget) {
    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    const auto addButton = [&](const char* caption, const char* toolTip, QListWidget* from, QListWidget* to, bool all) {
        auto* button = new mcmdbutton(caption, toolTip);
        connect(button, &QPushButton::clicked, this, [=] { moveItems(*from, *to, all); });
        column->addWidget(button);
    };
    column->addStretch();
    addButton(">", "Přidat vybrané položky", Lst1, Lst2, false);
    addButton(">>", "Přidat všechny položky", Lst1, Lst2, true);
    addButton("<", "Odstranit vybrané položky", Lst2, Lst1, false);
    addButton("<<", "Odstranit všechny položky", Lst2, Lst1, true);
    column->addStretch();

    for (const auto& [from, to] : {std::pair(Lst1, Lst2), std::pair(Lst2, Lst1)}) {
        from->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(from, &QListWidget::itemDoubleClicked, this,
                [from = from, to = to](const QListWidgetItem* item) { to->addItem(from->takeItem(from->row(item))); });
    }
    Lst2->setDragDropMode(QAbstractItemView::InternalMove);
    layOutInRow(*this, {Lst1, buttons, Lst2});
}

lokalizace::lokalizace(QWidget* parent) : QWidget(parent), cmbLokal(new mcombosezn) {
    cmbLokal->addItem("Česká", "CZ");
    cmbLokal->addItem("Anglická", "AN");
    cmbLokal->addItem("Slovenská", "SK");
    layOutInRow(*this, {new mlabel("Lokalizace", cmbLokal), cmbLokal});
}

} // namespace library
