#pragma once

#include "library/forms/data_form.h"

namespace library {

/// The base of the code lists' forms: the list, with the host's edit fields below it. It opens in the sort order in
/// which its user closed it.
class mformcis : public DataForm {
public:
    void ZrusVetu() override;
    /// The list is off during an edit.
    void EnableTxt(bool enabled) override;

protected:
    mformcis(Desktop& desktop, const QString& name);

    /// Adds the edit fields below the list.
    void addPanel(QWidget* panel);
    /// The number of the sort order in use, if there is one.
    [[nodiscard]] virtual std::optional<int> CisloOrder() const { return std::nullopt; }

    void Init() override;
    void Activate() override;
    void Destroy() override;
    void storeSettings(WindowSettings& settings) override;

private:
    QBoxLayout* content_;
};

} // namespace library
