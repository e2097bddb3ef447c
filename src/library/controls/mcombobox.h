#pragma once

#include "library/controls/controls.h"

namespace library {

/// Where an incremental search looks.
struct Lookup {
    QString cAlias; ///< The lookup table, open in the form's data session.
    QString cField; ///< "ALIAS.FIELD": what the box shows.
    QString cTag;   ///< The tag in which the typed text is sought.

    /// Reads them from "SELECT field ... FROM table ...". A tag that is given names the field as well.
    [[nodiscard]] static Lookup of(const QString& rowSource, const QString& cTag = {});
};

/// A combo box that finds rows of a lookup table while the user types, and steps through them with Up and Down.
class mcombobox : public cmbbox {
public:
    /// The first column of the statement `rowSource` is the list.
    mcombobox(BaseForm& form, const QString& rowSource, const QString& cTag = {});
    mcombobox(BaseForm& form, QString rowSource, Lookup lookup);

    /// The statement runs when the list drops down, and so always shows the data as they are.
    void showPopup() override;

    bool lLimitToList = false; ///< A character that leads to no row is refused.

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] table::Cursor& lookupTable() const;
    [[nodiscard]] int caret() const;
    /// False for a key that is left to the ordinary box.
    bool handle(const QKeyEvent& key);
    void erase(int position);
    void step(bool down);
    void search(const QString& typed);
    void showRow();

    BaseForm& form_;
    QString rowSource_;
    Lookup lookup_;
    QString cSearchString_; ///< What was typed since the box was entered.
};

} // namespace library
