/*
 * Shows the set-up of one report and lets the user change it, run it and store it. The state is
 * kept in `run_`: pickers, dialogs and check boxes change it there, and showFields(), showSort()
 * and showOutput() copy it back into the controls. The output name is the exception, since it is
 * typed into the box first; takeName() carries it over and must come before anything that uses the
 * name or refills the box. Running leaves the window open, while storeAndClose() stores the set-up
 * and releases it.
 */
#include "forms/setup/setup_window.h"

#include "forms/arrangement.h"
#include "forms/output/output_type_dialog.h"
#include "forms/setup/setup_help.h"
#include "library/controls/controls.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/run/detail_summary.h"
#include "sestavy/run/driver.h"
#include "sestavy/run/picking.h"

#include <QFileDialog>
#include <QKeyEvent>

namespace forms {
namespace {

// Both the least height of a list and the number of entries above which Tab stops there.
constexpr int rowsInSight = 8;

QListWidget* entryList(const QString& name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    useFixedPitch(*list);
    // A row only for measuring, which the first setEntries() clears. With rows 15 pixels high and
    // a frame of 1, the least height is 8 * 15 + 2 = 122.
    list->addItem(QString(42, u'0'));
    list->setMinimumSize(list->sizeHintForColumn(0), rowsInSight * list->sizeHintForRow(0) + 2 * list->frameWidth());
    // Vertically the size hint is ignored, so a list takes the height that is left but never less
    // than the minimum above.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return list;
}

/// A list is only looked at, so Tab stops there only when it needs scrolling.
void setEntries(QListWidget& list, const QStringList& entries) {
    list.clear();
    list.addItems(entries);
    // Eight entries are all in sight and are left out of the Tab order; a ninth brings the list
    // into it.
    list.setFocusPolicy(entries.size() > rowsInSight ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

SetupWindow::SetupWindow(ui::MainWindow& window, sestavy::RunContext& run)
    : GeneratorForm(window, "VX_SETUP", "SESTAVA - " + run.cQueryTitle), run_(run) {
    setClosable(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(conditionPanel());
    layout->addLayout(listPanel(), 1);
    layout->addWidget(outputPanel());

    QPushButton* btn_run_query = pictureButton(
        "run", "\\<Spustit", [this] { runQuery(); }, "Spuštění sestavy");
    QPushButton* btn_help = helpButton(*this, VX_S_HLP());
    auto* Cmgend1 = library::mcmdbutton::withPicture("Cmgend1", "close", "Ukončení formuláře");
    onClick(Cmgend1, [this] { storeAndClose(); });
    layout->addLayout(rowOf({}, {btn_run_query, btn_help, Cmgend1}));
    setDefaultButton(btn_run_query);
    btn_run_query->setFocus();
}

QWidget* SetupWindow::conditionPanel() const {
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (const QString& condition : run_.aCond_list()) {
        QLabel* line = plainLabel(QString("Label_say%1").arg(lines->count() + 1), condition);
        line->setWordWrap(true);
        lines->addWidget(line);
    }
    return framed("Podmínky pro sestavu :", lines);
}

QLayout* SetupWindow::listPanel() {
    btn_edit_fields = pictureButton(
        "edit", "\\<Výstupní položky", [this] { editFields(); }, "Výběr výstupních položek");
    list_output_fields = entryList("list_output_fields");
    list_output_fields->setParent(this); // Tab follows the order in which controls get their parent.
    // Caption and tool tip come from showSort(), as they depend on the output type.
    btn_edit_sort = pictureButton("sort", {}, [this] { editSort(); });
    list_sort_fields = entryList("list_sort_fields");

    auto* lists = new QHBoxLayout;
    lists->addLayout(columnOf({btn_edit_fields, list_output_fields}), 1);
    lists->addLayout(columnOf({btn_edit_sort, list_sort_fields}), 1);
    return lists;
}

QWidget* SetupWindow::outputPanel() {
    auto* panel = new QGroupBox(this);
    auto* rows = new QVBoxLayout(panel);
    Label_say_output = plainLabel("Label_say_output");
    rows->addLayout(rowOf({button(
                               "\\<Typ výstupu", [this] { pickOutput(); }, "Nastavení typu výstupu"),
                           Label_say_output}));

    text_file_name = new NameBox;
    text_file_name->setObjectName("text_file_name");
    // Enter and leaving the box may both report the same entry. The second call then finds no
    // visit and no different text, and does nothing.
    on(text_file_name, &QLineEdit::returnPressed, [this] { takeName(); });
    text_file_name->onLeave = [this] { takeName(); };
    nameRow_ = new QWidget;
    keepRoomFor(*nameRow_);
    auto* name = new QHBoxLayout(nameRow_);
    name->setContentsMargins({});
    name->addWidget(new library::mlabel("Název :", text_file_name));
    name->addWidget(text_file_name);
    name->addWidget(button(
        "\\<Načti", [this] { chooseFolder(); }, "Načtení adresáře"));
    rows->addWidget(nameRow_);

    rows->addLayout(
        rowOf({checkBox(run_.lB_browse, "\\<Zobrazit záznamy", "Zobrazit záznamy před spuštěním sestavy"),
               checkBox(run_.lB_unique, "Skrýt \\<duplicitní záznamy", "Skrýt duplicitní záznamy v sestavě"),
               checkBox(run_.generator.Sest_Sirka, "\\<Sestava na šířku", "Vytvořit sestavu na šířku")}));
    return panel;
}

// The box writes through the reference for as long as it exists, so `value` must outlive it. The
// flags passed here belong to the run and its generator, not to the window.
QWidget* SetupWindow::checkBox(bool& value, const QString& caption, const QString& toolTip) {
    auto* box = new library::chkbox(caption);
    box->setToolTip(toolTip);
    box->setChecked(value);
    on(box, &QCheckBox::toggled, [&value](bool checked) { value = checked; });
    return box;
}

// The constructor does not call this, so until it runs the lists still hold their measuring rows.
void SetupWindow::Init() {
    showFields();
    showSort();
    showOutput();
}

void SetupWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc leaves without takeName() and storeSetUp(), unlike the closing button.
        release();
    } else {
        GeneratorForm::keyPressEvent(event);
    }
}

void SetupWindow::showFields() {
    setEntries(*list_output_fields, run_.aFld_desc());
}

void SetupWindow::showSort() {
    btn_edit_sort->setText(ui::hotKey(isDetailSummary() ? "Nastavení \\<sestavy" : "Nastavení \\<třídění"));
    btn_edit_sort->setToolTip(isDetailSummary() ? "Nastavení skupin sestavy" : "Nastavení třídicích položek");
    setEntries(*list_sort_fields, isDetailSummary() ? VX_FRX_R(run_) : run_.aSort_desc());
}

void SetupWindow::showOutput() {
    const QString cSay_output2 = VX_SAY_O(run_.cOutput_type).cSay_output2;
    Label_say_output->setText(cSay_output2.left(1).toUpper() + cSay_output2.mid(1));
    nameRow_->setVisible(writesFile(run_.cOutput_type));
    text_file_name->setText(run_.cOutputFileName);
}

void SetupWindow::editFields() {
    if (VX_PICK(run_, sestavy::SetKind::Fields)) {
        setEntries(*list_output_fields, entryTexts(run_.aFld_list, sestavy::SetKind::Fields));
    }
}

void SetupWindow::editSort() {
    // The output type decides which set-up the button opens; a false result from either leaves the
    // list as it was.
    if (isDetailSummary() ? !VX_FRX_G(run_) : !VX_PICK(run_, sestavy::SetKind::Sort)) {
        return;
    }
    showSort();
    if (!isDetailSummary() && run_.aSort_list.empty()) {
        // A line to look at in place of an empty list; `aSort_list` itself stays empty.
        setEntries(*list_sort_fields, {"Třiděno podle aktuální položky"});
    }
}

void SetupWindow::pickOutput() {
    // Init() below refills the box from `run_`, so a name not yet taken over would be lost.
    takeName();
    OutputTypeDialog(mainWindow(), run_).showModal();
    // Even a dialog that was left with "Zpět" may have stored a Detail/Summary set-up.
    Init();
}

/// A hot key presses its button while the focus stays in the box, so whatever uses the name calls this first.
void SetupWindow::takeName() {
    // The visit counts as well as the text: `A.B.C` becomes `A.B` at the first visit and `A` at
    // the second, though the box was not edited in between. Without a visit, repeated calls from
    // the buttons strip nothing more. Setting the text from here does not count as typing, so it
    // starts no new visit.
    if (text_file_name->takeVisit() || text_file_name->text() != run_.cOutputFileName) {
        run_.cOutputFileName = normalizedOutputName(text_file_name->text());
        text_file_name->setText(run_.cOutputFileName);
    }
}

void SetupWindow::chooseFolder() {
    takeName();
    const host::Globals& globals = run_.generator.context.globals;
    // An empty name starts the dialog in `PathTisk`. Otherwise it starts in the named folder
    // itself, or in the one around it if the name is that of a file.
    const QString start = globals.absolute(run_.cOutputFileName.isEmpty() ? globals.PathTisk : run_.cOutputFileName);
    const QString folder = QFileDialog::getExistingDirectory(&mainWindow(), "Zvol adresář",
                                                             files::isFolder(start) ? start : files::folderOf(start));
    mainWindow().activateWindow();
    // The folder replaces the whole name, and the focus goes to the box for the rest. Under a root
    // of `C:/APP`, `C:/APP/DATA` gives `DATA\`, while `D:/OUT` gives `D:/OUT/`. A cancelled dialog
    // returns an empty string, which empties the name.
    run_.cOutputFileName = folder.isEmpty() ? QString() : outputFolderName(globals, folder);
    text_file_name->setText(run_.cOutputFileName);
    text_file_name->setFocus();
}

void SetupWindow::runQuery() {
    takeName();
    // Taken before the run, which may store another set-up; the comparison below then tells
    // whether the sort list is out of date.
    const sestavy::DetailSummary setUpBefore = storedDetailSummary(run_);
    const sestavy::RunOutcome outcome = runReport(run_);
    showFields();
    showOutput();
    // Summing up a faulty set-up would repeat the message that the run has just shown.
    if (!isDetailSummary() || storedDetailSummary(run_) != setUpBefore) {
        showSort();
    }
    // The focus goes to the control where the user can put the matter right; after other outcomes
    // it is not moved.
    if (outcome == sestavy::RunOutcome::BadFileName) {
        text_file_name->setFocus();
    } else if (outcome == sestavy::RunOutcome::NoOutputFields) {
        btn_edit_fields->setFocus();
    }
}

void SetupWindow::storeAndClose() {
    // Comes before storing, so that a name still waiting in the box is stored too.
    takeName();
    run_.storeSetUp(true);
    release();
}

} // namespace forms
