/*
 * Shows a window saying that a module is not part of the program, in place of the module itself.
 * showAbsent opens it modally and waits, while AbsentScanClient keeps it in a form set that stays
 * open beside the other forms. Both look up the title and the picture by the form's name.
 */
#include "app/windows/absent_module.h"

#include "library/forms/mform2.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"

#include <QGridLayout>
#include <QLabel>

namespace app {
namespace {

struct Module {
    const char* name;
    const char* title;
    const char* picture;
};

// Names are compared exactly, letter case included.
constexpr std::array modules{
    Module{"HxClient", "Halvex", "scan_client"},
    Module{"HxIni", "Nastavení klienta Halvex", "scan_client"},
    Module{"PorovHW", "Porovnání scanů", "hardware_scan"},
    Module{"HH_ZPRAC", "Zpracování scanu HW", "hardware_scan"},
    Module{"Hw_Cisla", "Hromadné doplnění čísel", "numbers"},
    Module{"GRAFY", "KavelGrafy", "charts"},
};

// An unknown name gets the general picture and an empty title, for which the constructor puts the
// name itself.
Module moduleNamed(const QString& name) {
    const auto* found = std::ranges::find_if(modules, [&](const Module& module) { return name == module.name; });
    return found != modules.end() ? *found : Module{"", "", "program"};
}

/// The client's window counts as an open form, so as the last to close it has to give the toolbar's buttons back.
class ClientForm : public AbsentModule {
public:
    explicit ClientForm(library::Desktop& desktop) : AbsentModule(desktop, "HxClient"), desktop_(desktop) {}

private:
    void Destroy() override {
        if (!desktop_.context.globals.lObnova) {
            desktop_.toolbar->TlacEnabled(false);
        }
    }

    library::Desktop& desktop_;
};

} // namespace

AbsentModule::AbsentModule(library::Desktop& desktop, const QString& name) : Form(desktop.window, name) {
    const Module module = moduleNamed(name);
    const QString title = *module.title != 0 ? module.title : name;
    setWindowTitle(title);

    auto* picture = new QLabel;
    // The size is in logical pixels; at a ratio of 2 the icon is asked for 96 by 96 device pixels
    // and stays sharp.
    picture->setPixmap(ui::icon(module.picture).pixmap(QSize(48, 48), devicePixelRatioF()));
    auto* close = button("\\<Zavřít", [this] { release(); });
    // One button is both default and cancel, so Enter and Esc both close the window.
    setDefaultButton(close);
    setCancelButton(close);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(16);
    layout->addWidget(picture, 0, 0);
    layout->addWidget(new QLabel("Modul „" + title + "“ není součástí tohoto programu."), 0, 1);
    layout->addWidget(close, 1, 1, Qt::AlignRight);
}

void showAbsent(library::Desktop& desktop, const QString& name) {
    // Has to be made before the freeze, to hold the toolbar's state from before it, and lives
    // until the modal window has closed.
    const library::SavedToolbar saved(desktop.toolbar);
    library::freezeToolbar(*desktop.toolbar);
    AbsentModule(desktop, name).showModal();
}

bool AbsentScanClient::HxIni(const QString& settingsFile) {
    showAbsent(desktop_, "HxIni");
    // The folder comes first, since the file is written into it. The file gets a [server] heading
    // without any keys.
    files::makeFolder(files::folderOf(settingsFile));
    files::writeAll(settingsFile, "[server]\n");
    return true;
}

void AbsentScanClient::show() {
    // An open client is only shown again, so there is no second window. After a close, a new form
    // set replaces the old one.
    if (!isOpen()) {
        forms_ = std::make_unique<ui::FormSet>();
        forms_->add(std::make_unique<ClientForm>(desktop_));
    }
    forms_->show();
}

} // namespace app
