#pragma once

#include "library/controls/contact_panels.h"
#include "library/controls/panels.h"
#include "library/forms/mform2.h"

namespace app {

/// The dialog of the organisation's own address and contacts, its folders and the language of new software. OK saves
/// them; any other way out takes the changes back.
class FrmNastaveni : public library::mform2 {
public:
    explicit FrmNastaveni(library::Desktop& desktop);

private:
    [[nodiscard]] QLayout* hostSettings(int labelWidth);
    void showEditMenu();
    void takeBack();
    void save();
    void Destroy() override;

    library::firma* firma_ = new library::firma(*this);
    library::lokalizace* lokalizace_ = new library::lokalizace;
    std::map<library::SettingBox*, QString> saved_; ///< The values that the boxes had.
};

} // namespace app
