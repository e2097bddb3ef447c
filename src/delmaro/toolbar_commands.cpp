/*
 * Carries out what the toolbar's buttons ask for. `press` sends record commands to the active form
 * or the scan client, handles scans, the scan client and charts with checks of its own, and leaves
 * the rest to `ToolbarHost`. `switchArchive` is called apart from `press`, by the toolbar's
 * archive box.
 */
#include "delmaro/toolbar_commands.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/ui/form.h"

namespace product {
namespace {

constexpr int scanClientTopic = 12050;
// Handed to `u_UzivZmenPris` in place of a user's name while the archive is shown.
constexpr const char* readOnlyRights = "XXX";

} // namespace

void ToolbarCommands::press(Tool button) {
    using library::RecordCommands;
    switch (button) {
    case Tool::cmdHx: return openScanClient();
    case Tool::cmdHwScan: return processScans(button, "HW");
    case Tool::cmdSwScan: return processScans(button, "SW");
    case Tool::CmdDel: return callActiveForm(button, &RecordCommands::ZrusVetu);
    case Tool::CmdFind: return callActiveForm(button, &RecordCommands::Hledej);
    case Tool::cmdFilt: return callActiveForm(button, &RecordCommands::Filter);
    case Tool::CmdTisk: return callActiveForm(button, &RecordCommands::Tisky);
    case Tool::cmdGEN: return callActiveForm(button, &RecordCommands::GenSest);
    case Tool::CmdKonf: return host_.KonfVyb();
    case Tool::CmdGrafy: return openCharts();
    case Tool::cmdHelp: return host_.showHelp(HxClient_.isOpen() ? std::optional(scanClientTopic) : std::nullopt);
    case Tool::CmdExit: return host_.endProgram();
    // Opens the form named in the button's row, so a button whose row names none needs a case
    // above.
    default: return host_.openForm(describe(button).form);
    }
}

void ToolbarCommands::switchArchive(bool shown) {
    host::Globals& globals = desktop_.context.globals;
    globals.plLikvidace = shown;
    // Leaving the archive gives back the rights of `cName`, so that must still be the signed-in
    // user.
    host_.u_UzivZmenPris(shown ? readOnlyRights : globals.cName);
}

void ToolbarCommands::processScans(Tool button, const QString& kind) {
    table::Lock reservation = locks_.m_zamkni("scany");
    // Without the lock neither the comparison nor the form is started.
    if (!reservation) {
        return;
    }
    host_.PorovHW(kind);
    // Released before the form opens, since `openForm` returns from a modal form only when it
    // closes and would hold the lock until then.
    reservation.release();
    host_.openForm(describe(button).form);
}

void ToolbarCommands::openScanClient() {
    if (!desktop_.context.settings.flag("plPOcxHxClient")) {
        desktop_.context.warn("Nemáte právo provést registraci OCX, musíte se přihlásit jako administrátor ...");
        return;
    }
    HxClient_.start(desktop_.context.globals);
}

void ToolbarCommands::openCharts() {
    const host::Context& context = desktop_.context;
    const QString folder = context.settings.text("i_Grafy").trimmed();
    const QString program = "KavelGrf.exe";
    // Tested before the path is built, so that a folder not set gets its own message.
    if (folder.isEmpty()) {
        desktop_.context.warn("V menu Údržba-Konfigurace není nastaven adresář k programu KavelGrafy ...");
    } else if (!files::isFile(files::join(context.globals.absolute(folder), program))) {
        desktop_.context.warn("V zadaném adresáři programu KavelGrafy neexistuje soubor " + program + "...");
    } else {
        host_.openForm(describe(Tool::CmdGrafy).form);
    }
}

// A form that belongs to a form set has its command sent to the scan client, except for the
// filter, which goes to the form itself. With no active form, or one that is not a
// `RecordCommands`, the press does nothing.
void ToolbarCommands::callActiveForm(Tool button, void (library::RecordCommands::*command)()) {
    ui::Form* form = desktop_.window.activeForm();
    if (form != nullptr && form->formSet() != nullptr && button != Tool::cmdFilt) {
        (HxClient_.*command)();
    } else if (auto* commands = dynamic_cast<library::RecordCommands*>(form)) {
        (commands->*command)();
    }
}

} // namespace product
