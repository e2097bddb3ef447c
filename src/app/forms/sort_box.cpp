#include "app/forms/sort_box.h"

namespace app {

SortBox::SortBox(library::DataForm& form) : trideni(form, {}, [this](int order) { choose(order); }), form_(form) {
    cmb1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form.Grd1->ZmenaTrideni = [this] { follow(); };
    form.txtTrid->setFrame(false);
    form.txtTrid->setStyleSheet("background: transparent; color: gray");
}

void SortBox::offer(const library::GridLayout& designed) {
    cmb1->clear();
    for (const library::GridColumn& column : designed) {
        if (!column.tag.isEmpty()) {
            cmb1->addItem(column.caption, column.tag);
        }
    }
}

void SortBox::choose(int order) {
    const QString tag = cmb1->itemData(order >= 1 && order <= cmb1->count() ? order - 1 : 0).toString();
    form_.Grd1->Reorder(tag);
    form_.Grd1->Trideni(form_.Grd1->columnWithTag(tag));
    follow();
}

std::optional<int> SortBox::current() const {
    return cmb1->currentIndex() < 0 ? std::nullopt : std::optional(cmb1->currentIndex() + 1);
}

void SortBox::follow() {
    const table::Cursor& records = *form_.mainTable();
    cmb1->setCurrentIndex(cmb1->findData(records.order()));
    // A tag is named after its field.
    const QString comment = form_.desktop().records->m_GetFieldProp(records.alias() + '.' + records.order(),
                                                                    table::Container::Property::Comment);
    form_.txtTrid->setValue(comment == cmb1->currentText() ? QString() : comment);
}

} // namespace app
