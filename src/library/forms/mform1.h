#pragma once

#include "library/controls/panels.h"
#include "library/forms/data_form.h"

namespace library {

/// The base of the registers' forms: a list page and detail pages. It can be filtered, and opens with the saved filter
/// with which its user closed it.
class mform1 : public DataForm {
public:
    void ZrusVetu() override;
    void Filter() override { askForFilter(); }
    /// With the filter's name.
    void Nadpis() override;

    int EditPage = 2; ///< The page, from 1, on which a record is edited.
    pgframe* const Pgf;

protected:
    mform1(Desktop& desktop, const QString& name);

    void newRecord() override;
    void editRecord() override;
    /// The software catalogue adds a term for its check box `chkBox1`.
    [[nodiscard]] QString completed(const QString& condition) const override;

    void Init() override;
    void takeSettings(WindowSettings& settings) override;
    void storeSettings(WindowSettings& settings) override;
};

/// The condition, narrowed to the temporary software or to the rest, unless it names that flag already.
[[nodiscard]] QString withDocas(const QString& condition, bool temporary);

} // namespace library
