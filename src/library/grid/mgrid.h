#pragma once

#include "library/forms/base_form.h"
#include "library/grid/grid_column.h"
#include "library/grid/ingrid.h"
#include "platform/ui/cursor_view.h"

#include <memory>

namespace library {

class gridzmena;

/// The grid of every record list. It searches as the user types, and over the child of a relation it lists only the
/// children of the parent's current record. In DELMARO it has a layout manager.
///
/// Put it on its form, set its properties, then call `Init`. A column is known by its place on the screen, from 0.
class mgrid : public ui::CursorView, public Refreshable {
public:
    explicit mgrid(BaseForm& form, const QString& name = "Grd1");
    ~mgrid() override;

    /// Shows the table in its designed columns, or in those that the user left.
    void Init(table::Cursor& recordSource, const GridLayout& designed);
    /// Saves the user's layout and lets go of the table. The base forms call it when they close.
    void Destroy() override;
    /// Shows the table's current record, and lists the rows anew when its data, order or filter have changed.
    void Refresh() override;

    [[nodiscard]] BaseForm& form() const { return form_; }
    [[nodiscard]] table::Cursor& RecordSource() const { return *rows().cursor(); }
    /// Null in TORVELIN.
    [[nodiscard]] gridzmena* oZmena() const { return oZmena_.get(); }

    /// With their present widths.
    [[nodiscard]] GridLayout columns() const;
    void setColumns(const GridLayout& columns);
    /// The first column that sorts by this tag; -1 for none.
    [[nodiscard]] int columnWithTag(const QString& tag) const;

    /// Sets the table's order. The current record stays, on the same line of the screen.
    void Reorder(const QString& tag);
    /// Sorts by a column and moves it to the front; without one, by the first. Does nothing without a manager.
    void Trideni(std::optional<int> column = std::nullopt);

    QString Vazba;               ///< For child rows: the link expression with which their sort tags begin.
    QString Tabulky;             ///< The aliases, between commas, whose fields the column chooser offers.
    QString Tag;                 ///< The tag of the present sort.
    bool ZmenaVzhledu = false;   ///< The user may sort, choose and arrange the columns.
    bool UkladatPoradi = false;  ///< The sort is kept for the user even without that.
    bool ZakazatTrideni = false; ///< A double click on a header does not sort.

    std::function<void()> ZmenaTrideni; ///< Runs after each change of sort.
    std::function<void()> PraveTlac;    ///< Runs on a right click in a cell.
    std::function<void()> DynamicColor; ///< Runs after a layout has been applied.

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// What the list of rows depends on.
    struct Listed {
        std::uint64_t revision = 0;
        QString order;
        QString filter;
        const table::Cursor* skip = nullptr;
        text::Value parentKey;

        bool operator==(const Listed&) const = default;
    };

    void list();
    void fitColumns();

    BaseForm& form_;
    GridLayout columns_; ///< In the order of the model's columns.
    std::optional<Listed> listed_;
    ingrid oInGrid_;
    std::unique_ptr<gridzmena> oZmena_;
};

} // namespace library
