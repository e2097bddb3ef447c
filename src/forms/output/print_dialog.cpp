/*
 * Sends the result of a run to the printer, the screen or a file, and gives access to its layout,
 * its records and saved text files. The direction and file name live in settings_; the controls
 * write to it as they change, and showSettings() brings the controls back in line. The commands
 * that output a report all pass through start(), which completes the name and stores the settings
 * before it branches. Layouts are read from the run's layout path at each output, so edits and
 * resets take effect without further steps. Work that may fail runs inside attempt().
 */
#include "forms/output/print_dialog.h"

#include "forms/arrangement.h"
#include "forms/output/output_help.h"
#include "library/controls/button_groups.h"
#include "library/output/export_file.h"
#include "platform/files/disk.h"
#include "platform/report/layout_file.h"
#include "platform/ui/designer/designer.h"
#include "platform/ui/preview/report_output.h"
#include "platform/ui/viewers.h"
#include "sestavy/run/browse.h"
#include "sestavy/run/layout_output.h"
#include "sestavy/run/run_error.h"

#include <QFileDialog>
#include <QKeyEvent>

namespace forms {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using sestavy::PrgName;
using sestavy::PrintDirection;

PrintDialog::PrintDialog(ui::MainWindow& window, sestavy::RunContext& run, table::Cursor& result)
    : GeneratorForm(window, "VX_RTYPE", "Tisk"), run_(run), result_(result), settings_(run) {
    auto* Chk_FirstEject = new library::chkbox("Vyhodit stránku před spuštěním sestavy");
    Chk_FirstEject->setChecked(run.lFirstEject);
    on(Chk_FirstEject, &QCheckBox::toggled, [this](bool checked) { run_.lFirstEject = checked; });

    auto* layout = new QGridLayout(this);
    layout->addWidget(new library::mlblnapis(sestavy::cSay_recs(result.rowCount())), 0, 0);
    layout->addWidget(directionPanel(), 1, 0);
    layout->addWidget(Chk_FirstEject, 2, 0);
    layout->addLayout(commandPanel(), 0, 1, 3, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
    showSettings();
    opg_direction->buttons()->checkedButton()->setFocus();
    // The window reports changes among its forms, and noteActiveForm() works out whether this one
    // has lost its place.
    on(&window, &ui::MainWindow::formsChanged, [this] { noteActiveForm(); });
}

QWidget* PrintDialog::directionPanel() {
    QStringList captions;
    std::ranges::transform(directions(), std::back_inserter(captions), &Direction::caption);
    opg_direction = new library::optgr(captions);
    // Set before the signal is connected. Otherwise the handler would call showSettings() while
    // the name box does not exist yet. The option number doubles as the PrintDirection code, here
    // and in the handler, so directions() must list its entries in the order of the codes.
    opg_direction->setValue(static_cast<int>(settings_.direction().code));
    on(opg_direction->buttons(), &QButtonGroup::idToggled, [this](int code, bool chosen) {
        // The signal also comes for the option being cleared, which must not be chosen.
        if (chosen) {
            settings_.choose(static_cast<PrintDirection>(code));
            showSettings();
        }
    });

    txt_qRept_name = new ui::ValueEdit({.width = PrintSettings::nameLength}, "@!");
    txt_qRept_name->setObjectName("txt_qRept_name");
    on(txt_qRept_name, &QLineEdit::textChanged, [this](const QString& name) { settings_.cReport_name = name; });
    nameRow_ = new QWidget;
    nameRow_->setLayout(columnOf({new library::mlabel("Název souboru:", txt_qRept_name), txt_qRept_name}));
    nameRow_->layout()->setContentsMargins({});
    keepRoomFor(*nameRow_);

    QVBoxLayout* rows = columnOf({opg_direction, nameRow_});
    rows->addStretch();
    return framed("Nastavení výstupu", rows);
}

QLayout* PrintDialog::commandPanel() {
    QPushButton* btn_start = pictureButton(
        "run", "\\<Spustit sestavu", [this] { start(); }, "Spuštění sestavy");
    QPushButton* btn_edit = button(
        "\\<Upravit sestavu", [this] { editLayout(); }, "Upravení sestavy v návrháři sestav");
    btn_reset = button(
        "\\<Reset sestavy", [this] { resetLayout(); }, "Nová generace sestavy");
    QVBoxLayout* column =
        columnOf({btn_start, btn_edit, btn_reset,
                  button(
                      "\\<Prohlížet záznamy", [this] { VX_BROW(run_, result_); }, "Prohlížení záznamů dotazu"),
                  button(
                      "\\<Zobrazit text.soubor", [this] { viewFile(); }, "Zobrazení textového souboru")});
    column->addStretch();
    column->addLayout(rowOf({}, {helpButton(*this, VX_RT_HL()), new library::cmgend(*this)}));
    setDefaultButton(btn_start);
    return column;
}

void PrintDialog::showSettings() {
    nameRow_->setVisible(settings_.direction().isFile());
    // Passes a copy on purpose: setText() emits textChanged, whose handler assigns to cReport_name
    // while the text is still being set. The name already matches by then, so the exchange ends
    // there.
    txt_qRept_name->setText(QString(settings_.cReport_name));
}

void PrintDialog::noteActiveForm() {
    const bool isActive = mainWindow().activeForm() == this;
    // The exchange stores the new state and yields the old one, so the settings are kept once, on
    // the step from active to inactive. Going from false to false does nothing, and neither does a
    // form that is no longer open.
    if (std::exchange(wasActive_, isActive) && !isActive && isOpen()) {
        settings_.keep();
    }
}

void PrintDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape has to keep the settings itself and before release(), because noteActiveForm()
        // ignores a closed form.
        guard("KeyPress", [this] { settings_.keep(); });
        release();
    } else {
        GeneratorForm::keyPressEvent(event);
    }
}

void PrintDialog::start() {
    // Resetting makes sense again from here on; the button is off only after a successful reset.
    btn_reset->setEnabled(true);
    const bool isNamed = settings_.completeName();
    // Runs before the test because completeName() may have altered the name, and the user should
    // see the result in either case.
    showSettings();
    if (!isNamed) {
        txt_qRept_name->setFocus();
        return;
    }
    settings_.store();
    // The report's record may be gone from the store by now, and there is nothing to run without
    // it.
    if (!run_.report()) {
        run_.generator.warn("Nelze pokračovat, dotaz nebyl nalezen");
        return;
    }
    switch (settings_.direction().code) {
    case PrintDirection::Printer: print(); break;
    case PrintDirection::Screen: preview(); break;
    // Codes other than printer and screen mean a file. Its format comes from the direction's
    // exportType, so a new file format needs no case here.
    default: exportFile();
    }
}

void PrintDialog::print() {
    platform::Messenger& messenger = run_.generator.messenger;
    // The printer is tested again after each Retry. Any other answer leaves without printing.
    while (!ui::isPrinterReady()) {
        if (messenger.show({"Prosím zkontrolujte je-li tiskárna připravena", Icon::Question, PrgName,
                            Buttons::RetryCancel}) != Answer::Retry) {
            return;
        }
    }
    messenger.notice("Tiskne se sestava . . . ");
    attempt([&] {
        const bool printed = ui::printReport(mainWindow(), report::loadLayout(run_.layoutPath()), {result_},
                                             {.ejectFirst = run_.lFirstEject, .title = run_.cQueryTitle});
        // A false result is no error: the notice about printing is just taken down.
        printed ? messenger.notice("Finished") : messenger.clearNotice();
    });
}

void PrintDialog::preview() {
    attempt([this] {
        ui::previewReport(mainWindow(), report::loadLayout(run_.layoutPath()), {result_},
                          {.ejectFirst = run_.lFirstEject, .title = run_.cQueryTitle});
    });
}

void PrintDialog::exportFile() {
    const sestavy::Generator& generator = run_.generator;
    // Stays false if the work breaks off before the assignment. As attempt() passes no result on,
    // this is how the failure reaches the warning below.
    bool written = false;
    attempt([&] {
        written =
            library::tiskex(generator.messenger, {result_}, report::loadLayout(run_.layoutPath()),
                            generator.context.globals.absolute(settings_.file()), settings_.direction().exportType);
    });
    if (written) {
        generator.messenger.notice("Sestava byla zapsána do souboru " + settings_.file());
    } else {
        generator.warn("Nepodařilo se vytvořit soubor " + settings_.cReport_name);
    }
}

void PrintDialog::editLayout() {
    attempt([this] { ui::designReport(mainWindow(), run_.generator.messenger, run_.layoutPath(), {result_}); });
    // Enabled whether or not anything was edited, since the layout may now differ from the
    // generated one.
    btn_reset->setEnabled(true);
}

void PrintDialog::resetLayout() {
    const platform::Message question{
        "Bude provedena nová generace sestavy. Budou provedeny změny, které jste nastavili\n"
        "v generátoru sestav.    Ale příjdete o  všechny ruční  změny, které  jste provedli \n"
        "tlačítkem Upravit sestavu. Chcete provést Reset sestavy ?",
        Icon::Stop, PrgName, Buttons::YesNo, Answer::No};
    // The layout is generated only after Yes, and the button goes off only if that succeeded. Then
    // the layout is as generated, with nothing to reset until the next start or edit.
    if (run_.generator.messenger.show(question) == Answer::Yes && generateLayout(run_, result_)) {
        run_.generator.warn("Sestava převedena do původního stavu");
        btn_reset->setEnabled(false);
    }
}

void PrintDialog::viewFile() {
    const host::Globals& globals = run_.generator.context.globals;
    QFileDialog chooser(&mainWindow(), "Zobrazit soubor", globals.absolute(globals.PathTisk));
    chooser.setFileMode(QFileDialog::ExistingFile);
    widenChooser(chooser);
    const bool chosen = chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
    // Done before the early return, so that the main window is active again after a cancelled
    // choice as well.
    mainWindow().activateWindow();
    if (!chosen) {
        return;
    }
    const QString path = chooser.selectedFiles().front();
    // The documents that this dialog exports are UTF-8; the generator's text files have the chosen code page.
    const QByteArray bytes = files::readAll(path);
    // Validity as UTF-8 tells the two kinds apart. The word "čas" in Windows-1250 is E8 61 73; E8
    // opens a three-byte sequence but 61 cannot continue it, so the code page is used. Plain ASCII
    // is valid UTF-8 and reads the same.
    const QString content = bytes.isValidUtf8()
                                ? QString::fromUtf8(bytes)
                                : text::decode({bytes.begin(), bytes.end()}, run_.generator.nKodStranka);
    ui::TextViewer(mainWindow(), "VX_TEXT", "Zobrazený soubor", content).showModal();
}

void PrintDialog::attempt(const std::function<void()>& work) const {
    // The outcome is dropped here. A caller that needs it sets a variable of its own inside the
    // work, as exportFile() does.
    std::ignore = VX_ERROR(run_, sestavy::Task::Print, work);
}

} // namespace forms
