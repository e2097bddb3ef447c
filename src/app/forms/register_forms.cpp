#include "app/forms/register_forms.h"

#include "app/forms/code_list_form.h"
#include "app/forms/hledej.h"
#include "app/forms/nast_tisk.h"
#include "app/forms/register_form.h"
#include "forms/dialogs/columns/column_chooser.h"
#include "forms/dialogs/filter/filter_builder.h"
#include "library/filter/ofilter.h"
#include "platform/text/strings.h"

namespace app {

namespace {

const FormDescription& repairs() {
    return repairDescriptions().front();
}

} // namespace

RegisterForms::RegisterForms(library::Desktop& desktop, std::function<void()> generator)
    : desktop_(desktop), generator_(std::move(generator)) {
    desktop.host = this;
}

bool RegisterForms::open(const QString& name) {
    const auto isCalled = [&](const FormDescription& description) {
        return text::sameName(name, description.nameIn(desktop_.context.globals.variant)) ||
               text::sameName(name, QString(description.object));
    };
    if (const auto found = std::ranges::find_if(formDescriptions(), isCalled); found != formDescriptions().end()) {
        show(*found);
    } else if (isCalled(repairs())) {
        show(repairs());
    } else {
        return false;
    }
    return true;
}

void RegisterForms::show(const FormDescription& description) {
    ui::MainWindow& window = desktop_.window;
    if (ui::Form* open = window.findForm(description.nameIn(desktop_.context.globals.variant))) {
        open->bringToFront();
    } else if (&description == &repairs()) {
        window.open<RepairsForm>(desktop_);
    } else if (description.pages.empty()) {
        window.open<CodeListForm>(desktop_, description);
    } else {
        window.open<RegisterForm>(desktop_, description);
    }
}

host::MenuBar RegisterForms::barOf(const FormDescription& description, const QString& prompt) {
    return {prompt, [this, &description] { show(description); },
            [this, &description] { return !*description.right || desktop_.context.settings.flag(description.right); }};
}

host::MenuPad RegisterForms::menu(FormDescription::Pad pad) {
    const bool registers = pad == FormDescription::Pad::Registers;
    host::MenuPad menu{registers ? "&Evidence" : "Číselní&ky"};
    menu.available = [this] { return !desktop_.context.globals.lObnova; };
    for (const FormDescription& description : formDescriptions()) {
        if (description.pad == pad) {
            menu.bars.push_back(barOf(description, description.title));
        }
    }
    if (registers) {
        menu.bars.insert(menu.bars.end(), {{}, barOf(repairs(), "Opravy")});
    }
    return menu;
}

void RegisterForms::Hledej(library::DataForm& form) {
    FrmHledej(form, form.Grd1->columns()).showModal();
}

void RegisterForms::NastTisk(library::BaseForm& form) {
    if (const auto* listing = dynamic_cast<const library::DataForm*>(&form)) {
        app::NastTisk(form, listing->Grd1->columns()).showModal();
    }
}

library::NamedFilter RegisterForms::buildFilter(library::BaseForm& form, const library::NamedFilter& current) {
    return forms::Filter(form, current);
}

std::optional<library::NamedFilter> RegisterForms::NastavFiltr(library::BaseForm& form, const QString& name) {
    return library::ofilter(form).NastavFiltr(desktop_.context.globals, name);
}

void RegisterForms::GridZmena(library::mgrid& grid) {
    forms::GridZmena(grid);
}

} // namespace app
