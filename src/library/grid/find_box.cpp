/*
 * Turns typed text into keys of the type that the chosen order sorts by, and seeks them in turn.
 * The box runs this on the form's main table when its button is clicked, and Enter clicks that
 * same button. A hit refreshes the form, a miss warns, and either way the focus goes to the list.
 */
#include "library/grid/find_box.h"

#include "library/forms/data_form.h"
#include "platform/text/format.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace library {

namespace {

/// The keys that the typed text may stand for in an order of the table.
std::vector<text::Value> keysOf(const table::Cursor& records, const QString& order, const QString& typed) {
    const auto tag = std::ranges::find(records.tags(), order.toUpper(), &table::Tag::name);
    // An order that is not among the table's tags has no type, so it falls through to the empty
    // list and the search fails.
    const auto type = tag == records.tags().end() ? std::nullopt : expr::typeOf(tag->key, records.scope());
    if (type == text::Type::Text) {
        // For "novak" the keys are "novak" and then "NOVAK"; the second is sought only if the
        // first is not found.
        return {typed, typed.toUpper()};
    }
    if (const auto number = text::readTypedNumber(typed); type == text::Type::Number && number) {
        return {number->number};
    }
    if (const auto date = text::parseDate(typed); type == text::Type::Date && date && date->isValid()) {
        return {*date};
    }
    return {};
}

} // namespace

bool seekTyped(table::Cursor& records, const QString& typed, const QString& tag) {
    const QString order = tag.isEmpty() ? records.order() : tag;
    const table::Position before = records.position();
    if (std::ranges::any_of(keysOf(records, order, typed),
                            [&](const text::Value& key) { return records.seekIn(order, key); })) {
        return true;
    }
    // Failed seeks may have moved the cursor, so it is put back; after a hit it stays on the
    // record found.
    records.goTo(before);
    return false;
}

FindBox::FindBox(DataForm& form)
    : QWidget(&form), form_(form), txtHledej_(new mtextbox),
      cmdHledej_(mcmdbutton::withPicture("cmdHledej", "go", "Hledej ...")) {
    txtHledej_->setObjectName("txtHledej");
    txtHledej_->setToolTip("Hledaný výraz (podle aktuálního setřídění)");
    cmdHledej_->setIconSize({16, 16});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(new mlblnapis("NAJDI", txtHledej_));
    row->addWidget(txtHledej_);
    row->addWidget(cmdHledej_);
    form.onClick(cmdHledej_, [this] { find(); });
}

void FindBox::Refresh() {
    setEnabled(!form_.Edit);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdHledej_->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void FindBox::find() {
    const QString typed = txtHledej_->value()->text();
    // With nothing typed there is neither search nor warning, only the change of focus below.
    if (!typed.isEmpty() && form_.hasRecordToSearch()) {
        if (seekTyped(*form_.mainTable(), typed)) {
            form_.Refresh();
        } else {
            form_.context().warn("Hledaný údaj nebyl nalezen ...");
        }
    }
    form_.Grd1->setFocus();
}

} // namespace library
