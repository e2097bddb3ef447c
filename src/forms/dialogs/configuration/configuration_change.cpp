/*
 * Remembers the switches on construction, lets others change them in the settings, and on
 * destruction writes back whatever is still remembered. accept() saves, ends the bulk entry that
 * was switched off, passes the print switches to open forms and sizes the main window. Only then
 * does it empty the memory, so an exception on the way leaves the destructor to restore the
 * switches.
 */
#include "forms/dialogs/configuration/configuration_change.h"

#include "forms/dialogs/configuration/parameters.h"
#include "host/settings_files.h"
#include "library/forms/base_form.h"
#include "library/output/print_switches.h"

namespace forms {
namespace {

/// A print form of the host. All of them take the switch of the frames.
struct PrintForm {
    const char* name;
    bool delmaroOnly = false;
    bool takesAll = false;
};

constexpr PrintForm printForms[] = {
    {"NastTisk", false, true}, {"NastTis2"},       {"Inventur", true},
    {"KontrSw", true},         {"TiskPrev", true}, {"Vyst_Zav", true},
};

void refresh(ui::Form* form) {
    // A null form, or one of another type, gives null here and is passed over.
    if (auto* open = dynamic_cast<library::BaseForm*>(form)) {
        open->Refresh();
    }
}

} // namespace

ConfigurationChange::ConfigurationChange(library::Desktop& desktop)
    : desktop_(desktop), settings_(desktop.context.settings) {
    const host::Variant variant = desktop.context.globals.variant;
    std::vector<Switch> all = configurationSwitches(variant);
    std::ranges::transform(bulkEntries(variant), std::back_inserter(all), &BulkEntry::flag);
    for (const Switch& each : all) {
        paPoleKonfVyb_[each.variable] = settings_.flag(each.variable);
    }
}

ConfigurationChange::~ConfigurationChange() {
    for (const auto& [variable, value] : paPoleKonfVyb_) {
        settings_.set(variable, value);
    }
}

void ConfigurationChange::accept() {
    save();
    // Needs the remembered values to tell which flags were on, so it must come before the clear().
    endBulkEntries();
    updatePrintForms();
    sizeMainWindow();
    paPoleKonfVyb_.clear();
}

void ConfigurationChange::save() const {
    const host::Globals& globals = desktop_.context.globals;
    QStringList names;
    for (const Switch& each : configurationSwitches(globals.variant)) {
        // One that was never set is stored as it is shown.
        settings_.set(each.variable, settings_.flag(each.variable));
        names << each.variable;
    }
    files::saveVariables(globals.cSouConf, settings_.values, "DLM_");
    host::saveSettings(globals, settings_, names);
}

void ConfigurationChange::endBulkEntries() const {
    for (const BulkEntry& entry : bulkEntries(desktop_.context.globals.variant)) {
        // Goes on only for a flag that was on when found and is off now. at() relies on the
        // constructor having remembered every bulk entry flag of the same variant.
        if (!paPoleKonfVyb_.at(entry.flag.variable) || settings_.flag(entry.flag.variable)) {
            continue;
        }
        for (const RememberedValue& value : entry.values) {
            settings_.set(value.variable, value.initial());
        }
        if (entry.form) {
            refresh(desktop_.window.findForm(entry.form));
        }
    }
}

void ConfigurationChange::updatePrintForms() const {
    const bool isDelmaro = desktop_.context.globals.variant == host::Variant::Delmaro;
    for (const auto& [name, delmaroOnly, takesAll] : printForms) {
        ui::Form* form = desktop_.window.findForm(name);
        auto* switches = dynamic_cast<library::PrintSwitches*>(form);
        if (!switches || (delmaroOnly && !isDelmaro)) {
            continue;
        }
        switches->TiskRamec = settings_.flag("i_TiskRamec");
        if (takesAll) {
            switches->TiskVazby = settings_.flag("i_TiskVazby");
        }
        // takesAll adds the second switch in every variant, but this third one only here.
        if (takesAll && isDelmaro) {
            switches->TiskHwPp = settings_.flag("i_TiskHwPp");
        }
        refresh(form);
    }
}

void ConfigurationChange::sizeMainWindow() const {
    ui::MainWindow& window = desktop_.window;
    if (settings_.flag("i_Max")) {
        window.showMaximized();
    } else {
        // Read before showNormal(), which brings back the size from before maximizing. Setting it
        // again keeps the window as large as it was.
        const QSize size = window.size();
        window.showNormal();
        window.resize(size);
    }
}

} // namespace forms
