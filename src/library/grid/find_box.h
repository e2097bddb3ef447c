#pragma once

#include "library/controls/controls.h"

namespace library {

class DataForm;

/// The box beside a data form's list that looks a value up in the list's present order. It is off during an edit.
class FindBox : public QWidget, public Refreshable {
public:
    explicit FindBox(DataForm& form);

    void Refresh() override;

protected:
    /// Enter searches.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void find();

    DataForm& form_;
    mtextbox* txtHledej_;
    mcmdbutton* cmdHledej_;
};

/// Goes to the first record whose key in `tag`, or else in the table's order, begins with what the user typed, as
/// typed or in capitals; in an order of numbers or dates, to the one that equals it. When there is none the table stays
/// where it was.
[[nodiscard]] bool seekTyped(table::Cursor& records, const QString& typed, const QString& tag = {});

} // namespace library
