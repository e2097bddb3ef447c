/*
 * Fills the menu bar of window_ pad by pad. Entries written here pair a caption with a lambda that
 * holds this, so commands and conditions read the program's state when they are called, not when
 * the menu is built. The Program must therefore outlive the menus.
 */
#include "app/program.h"
#include "app/windows/menu_bar.h"
#include "app/windows/settings_dialog.h"
#include "maint/rebuild/rebuild_windows.h"

namespace app {

void Program::MainMenu() {
    addPad(window_, {"&Program",
                     {
                         {"&Vybrané parametry", [this] { KonfVyb(); }, {}, "configuration"},
                         {},
                         {"&Konec", [this] { oApp_.Cleanup(); }, {}, "exit"},
                     }});
    addPad(window_, forms_.menu(FormDescription::Pad::Registers));
    addPad(window_, forms_.menu(FormDescription::Pad::CodeLists));
    addPad(window_, sestavy::reportMenu(context_, locks_, *this));
    addPad(window_, maintenanceMenu());
    // In restore mode the hint is left out, since Zahajeni then queues the restore window instead.
    if (!context_.globals.lObnova) {
        window_.setMessage("Začněte otevřením evidence: tlačítkem v liště, nebo z menu Evidence.");
    }
}

host::MenuPad Program::maintenanceMenu() {
    using Task = maint::archiv::Task;
    // One open form still passes, two do not, and the settings flag must be set as well.
    const auto allowed = [this] { return m_FormCount() <= 1 && context_.settings.flag("plPUdrzba"); };
    // allowed is captured by value, as the entries outlive this function. Restoring and the
    // configuration entries use allowed alone, so they stay within reach while the data are marked
    // as damaged.
    const auto withSoundData = [this, allowed] { return allowed() && !context_.globals.lObnova; };
    return {"Ú&držba",
            {
                {"&Archivace dat", [this] { showArchive(Task::Archive); }, withSoundData, "archive"},
                {"&Obnova dat", [this] { showArchive(Task::Restore); }, allowed},
                {},
                {"&Reindexace dat", [this] { maint::index(desktop_, data_).run(); }, withSoundData},
                {"Obnova &databáze", [this] { maint::reindex(desktop_, data_).run(); }, withSoundData},
                {},
                {"Kon&figurace", [this] { FrmNastaveni(desktop_).showModal(); }, allowed},
                {"Obnova &konfiguračních souborů", [this] { restoreConfiguration(); }, allowed},
            }};
}

void Program::nadstav() {
    addPad(window_, {"Nadst&avba", {{"&Nadstavba", [this] { openForm("Nadstavba"); }}}});
}

void Program::napoveda() {
    const auto about = [this] {
        const host::Globals& globals = context_.globals;
        context_.inform(globals.cPrgNaz + " - evidence informačních technologií\n\nUživatel : " + globals.cName +
                        "\nAdresář : " + globals.prg);
    };
    addPad(window_,
           {"&Nápověda", {{"&Nápověda", [this] { showHelp({}); }, {}, "help"}, {"&O programu", about, {}, "program"}}});
}

} // namespace app
