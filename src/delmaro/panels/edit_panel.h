#pragma once

#include "delmaro/panels/panel_descriptions.h"
#include "library/controls/controls.h"

namespace product {

/// Boxes that are bound to the main table of a data form, and guard its key. They can be edited while the form can.
class EditPanel : public QWidget {
public:
    EditPanel(library::BaseForm& form, PanelDescription description);

private:
    [[nodiscard]] QWidget* frameOf(const PanelFrame& frame);
    [[nodiscard]] QWidget* boxOf(const PanelBox& description);
    [[nodiscard]] bool Valid(QLineEdit& box, const BoxCheck& check) const;
    /// Looks into the table's unique tags and writes nothing, so that the edit can still be cancelled.
    [[nodiscard]] bool isUnique(const QString& box) const;

    library::BaseForm& form_;
};

/// The picture and title that go with `aktual`.
class obrazek : public QWidget {
public:
    obrazek();
};

/// When, and by whom, the current record was last changed.
class aktual : public QWidget, public library::Refreshable {
public:
    /// Shows the fields `AKTUAL` and `AKTUAL_NAM`.
    explicit aktual(const table::Cursor& records);

    void Refresh() override;

private:
    const table::Cursor& records_;
    library::txtvypis* txtAktual_ = new library::txtvypis;
    library::txtvypis* txtAktual_Nam_ = new library::txtvypis;
};

} // namespace product
