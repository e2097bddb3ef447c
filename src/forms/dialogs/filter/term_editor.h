#pragma once

#include "library/controls/controls.h"
#include "library/filter/ofilter.h"
#include "library/grid/mgrid.h"

namespace forms {

struct FilterOperator;

/// The part of the filter builder in which one term is put together: a table's field, an operator and a value.
class TermEditor : public QWidget {
public:
    /// `onTerm` is given each term that passed the type check, and the connector "AND" or "OR".
    TermEditor(library::BaseForm& form, const library::ofilter& oFilter,
               std::function<void(const QString& term, const QString& connector)> onTerm);

private:
    /// Lists the captioned fields of the tables that the data form has open.
    void NactiMozne();
    [[nodiscard]] QLayout* arrangeValue();
    void connectControls();

    [[nodiscard]] const table::Cursor& chosenTable() const;
    [[nodiscard]] text::Type chosenType() const;
    [[nodiscard]] const FilterOperator& chosenOperator() const;

    void loadValues();
    void completeValue();
    /// Hands the term over.
    void And_or(const QString& connector);

    library::BaseForm& form_;
    const library::ofilter& oFilter_;
    std::function<void(const QString&, const QString&)> onTerm_;
    table::DataSession lists_;
    table::Cursor& curVse_; ///< The offered fields. Its current row is the chosen one.

    library::mcombosezn* cmbTabulky_ = new library::mcombosezn;
    library::mgrid* Grd2_;
    library::mcombosezn* cmbOper_ = new library::mcombosezn;
    QWidget* valueControls_ = new QWidget; ///< Hidden for an operator that takes no value.
    library::cmbbox* cmbHodnota_ = new library::cmbbox;
};

} // namespace forms
