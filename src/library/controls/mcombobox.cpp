/*
 * Completes what the user types from a lookup table. A key goes through keyPressEvent to handle,
 * which erases, steps or searches, and leaves the rest to Qt. A search moves the lookup table's
 * cursor by its index and shows the row found, with the part that was not typed selected.
 * cSearchString_ holds the typed part between keys, and the cursor's row is where the arrow keys
 * go on from. The drop-down list is queried afresh at each opening.
 */
#include "library/controls/mcombobox.h"

#include "platform/sql/select.h"
#include "platform/text/strings.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace library {

// With no tag given, "SELECT clients.companyname, id FROM clients" yields the alias "clients", the
// field "clients.companyname" and the tag "companynam", cut to ten characters. A given tag serves
// as the field's name too and is not cut.
Lookup Lookup::of(const QString& rowSource, const QString& cTag) {
    constexpr int longestTag = 10;
    static const QRegularExpression source(R"(\bFROM\s+([^\s,]+))", QRegularExpression::CaseInsensitiveOption);
    const QString alias = source.match(rowSource).captured(1);
    QString name = cTag.trimmed();
    if (name.isEmpty()) {
        name = rowSource.simplified().section(' ', 1, 1).section(',', 0, 0);
    }
    name = name.mid(name.indexOf('.') + 1);
    return {alias, alias + "." + name, cTag.trimmed().isEmpty() ? name.left(longestTag) : cTag.trimmed()};
}

mcombobox::mcombobox(BaseForm& form, const QString& rowSource, const QString& cTag)
    : mcombobox(form, rowSource, Lookup::of(rowSource, cTag)) {}

mcombobox::mcombobox(BaseForm& form, QString rowSource, Lookup lookup)
    : cmbbox(&form), form_(form), rowSource_(std::move(rowSource)), lookup_(std::move(lookup)) {
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(16);
    form.on(this, &QComboBox::textActivated, [this](const QString& picked) {
        cSearchString_.clear();
        lineEdit()->setCursorPosition(0);
        lookupTable().seekIn(lookup_.cTag, picked.toUpper());
    });
}

table::Cursor& mcombobox::lookupTable() const {
    return form_.session().cursor(lookup_.cAlias);
}

void mcombobox::showPopup() {
    const bool listed = form_.guard("Requery", [this] {
        table::Cursor& result = sql::select(form_.session(), rowSource_, "COMBO_ROWS");
        // The result is closed even when reading a row throws, so that the next opening can use
        // its name again.
        const auto close = qScopeGuard([&] { form_.session().close(result); });
        QStringList rows;
        for (bool more = result.first(); more; more = result.next()) {
            rows << result.value(0).toString();
        }
        setRows(rows);
    });
    if (listed) {
        cmbbox::showPopup();
    }
}

// With a selection the caret counts as standing at its start, where the typed part ends, whichever
// way the selection was made.
int mcombobox::caret() const {
    return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
}

void mcombobox::keyPressEvent(QKeyEvent* event) {
    // It starts as true so that a key whose handling breaks off is swallowed, not handed to Qt as
    // well.
    bool handled = true;
    form_.guard("KeyPress", [&] { handled = handle(*event); });
    if (!handled) {
        cmbbox::keyPressEvent(event);
        cSearchString_.truncate(currentText().size());
    }
}

bool mcombobox::handle(const QKeyEvent& key) {
    if (key.modifiers() & Qt::AltModifier) {
        return false;
    }
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
        // At 0, Backspace has nothing before it and would ask for position -1. Qt takes over, and
        // also deletes a selection that begins there.
        if (caret() == 0) {
            return false;
        }
        // A single character goes, not the selection. With "Novak" shown and "ak" selected the
        // caret is 3: Delete leaves "Novk", Backspace "Noak".
        erase(key.key() == Qt::Key_Delete ? caret() : caret() - 1);
    } else if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) {
        step(key.key() == Qt::Key_Down);
    } else if (!key.text().isEmpty() && key.text()[0].isPrint()) {
        search(key.text());
    } else {
        return false;
    }
    return true;
}

void mcombobox::erase(int position) {
    cSearchString_ = currentText().remove(position, 1);
    setEditText(cSearchString_);
    lineEdit()->setCursorPosition(position);
}

void mcombobox::step(bool down) {
    table::Cursor& rows = lookupTable();
    if (currentText().isEmpty()) {
        rows.first();
    } else if (!down) {
        rows.previous();
    } else if (!rows.atEnd() && !rows.next()) {
        rows.last();
    }
    showRow();
}

void mcombobox::search(const QString& typed) {
    table::Cursor& rows = lookupTable();
    const table::RowId before = rows.row();
    // With "No" typed and "Novak" shown, the caret is 2 and "v" makes "Nov"; if the same row is
    // found, "ak" stays selected. The position is bounded because insert would fill a gap beyond
    // the end with blanks.
    const QString sought = QString(cSearchString_).insert(std::min<qsizetype>(caret(), cSearchString_.size()), typed);
    if (rows.seekIn(lookup_.cTag, sought)) {
        cSearchString_ = sought;
        showRow();
        return;
    }
    if (before == 0) {
        rows.first();
    } else {
        rows.goTo(before);
    }
    // If only listed values are allowed, the key is dropped and both the text and the search
    // string stay as they were.
    if (!lLimitToList) {
        cSearchString_ = sought;
        setEditText(sought);
    }
}

void mcombobox::showRow() {
    const QString shown = lookupTable().evaluate(lookup_.cField).toString();
    setEditText(shown);
    // The rest of the value is selected, backwards, so that the caret stands behind what was typed.
    const auto rest = std::max<qsizetype>(0, shown.size() - cSearchString_.size());
    lineEdit()->setSelection(static_cast<int>(shown.size()), static_cast<int>(-rest));
}

void mcombobox::focusOutEvent(QFocusEvent* event) {
    cmbbox::focusOutEvent(event);
    // The next key after a return begins a new search, because with an empty search string it is
    // inserted at 0.
    cSearchString_.clear();
    lineEdit()->setCursorPosition(0);
}

} // namespace library
