#pragma once

#include "app/forms/descriptions.h"
#include "host/menu.h"
#include "library/desktop.h"
#include "library/form_host.h"

namespace app {

/// Opens the register's forms, and is the host that they call on.
class RegisterForms : public library::FormHost {
public:
    /// `generator` runs the report generator.
    RegisterForms(library::Desktop& desktop, std::function<void()> generator);

    /// Opens a form by its own name or by that of its object, or brings it to the front. False for an unknown name.
    bool open(const QString& name);
    [[nodiscard]] host::MenuPad menu(FormDescription::Pad pad);

    void Hledej(library::DataForm& form) override;
    void NastTisk(library::BaseForm& form) override;
    void GenSes() override { generator_(); }
    library::NamedFilter buildFilter(library::BaseForm& form, const library::NamedFilter& current) override;
    std::optional<library::NamedFilter> NastavFiltr(library::BaseForm& form, const QString& name) override;
    void GridZmena(library::mgrid& grid) override;

private:
    void show(const FormDescription& description);
    [[nodiscard]] host::MenuBar barOf(const FormDescription& description, const QString& prompt);

    library::Desktop& desktop_;
    std::function<void()> generator_;
};

} // namespace app
