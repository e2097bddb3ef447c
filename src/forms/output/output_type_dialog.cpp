/*
 * Lets the user choose the output type of a run from options spread over several panels. All
 * options share the group types_, so choosing one clears the others across panels, and the button
 * id is the OutputType itself. The constructor builds the panels from one table, Init() checks the
 * option of the run's present type, and confirm() writes the choice back. The code page panel
 * follows the group and shows itself only for types that take a code page.
 */
#include "forms/output/output_type_dialog.h"

#include "forms/arrangement.h"
#include "forms/output/output_help.h"
#include "platform/convert/format.h"
#include "sestavy/run/detail_summary.h"
#include "sestavy/run/output_name.h"
#include "sestavy/run/picking.h"

#include <QRadioButton>

namespace forms {
namespace {

using sestavy::OutputFamily;
using sestavy::OutputType;

// The order here is the order of the rows in each panel. The first three must stay first and in
// this order, because reportPanel() places their sample buttons by row number.
constexpr std::pair<OutputType, const char*> offeredTypes[]{
    {OutputType::Report, "Sloupcová sestava"},
    {OutputType::FormReport, "Řádková sestava"},
    {OutputType::DetailSummary, "Detail/Summary - sestava"},
    {OutputType::Browse, "Prohlížení záznamů"},
    {OutputType::CurrentTable, "DBF, současný formát  (.DBF)"},
    {OutputType::Version2Table, "DBF 2.x, starší formát  (.DBF)"},
    {OutputType::Version3Table, "dBASE III  (.DBF)"},
    {OutputType::TextFixed, "Pevná délka záznamů"},
    {OutputType::TextComma, "Záznamy oddělené čárkou"},
    {OutputType::TextTab, "Záznamy oddělené tabelátorem"},
    {OutputType::TextBlank, "Záznamy oddělené mezerou"},
    {OutputType::Excel5, "Microsoft Excel Version 5 worksheet  (.XLS)"},
    {OutputType::Excel2, "Microsoft Excel Version 2 worksheet (.XLS)"},
    {OutputType::Csv, "Formát CSV"},
};

constexpr std::pair<text::CodePage, const char*> offeredCodePages[]{
    {text::CodePage::Windows1250, "\\<Windows (1250)"},
    {text::CodePage::Latin852, "\\<Latin II (852)"},
    {text::CodePage::Kamenicky895, "\\<Kameničtí (895)"},
};

bool takesCodePage(OutputType type) {
    // A type whose code has no conversion format takes no code page, so the empty result must be
    // caught before it is dereferenced.
    const auto format = convert::formatOf(infoOf(type).code);
    return format && convert::takesCodePage(*format);
}

} // namespace

OutputTypeDialog::OutputTypeDialog(ui::MainWindow& window, sestavy::RunContext& run)
    : GeneratorForm(window, "VX_OTYPE", "Typ výstupu"), run_(run) {
    setClosable(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(reportPanel(), 0, 0);
    layout->addWidget(filePanel("Typ tabulky", OutputFamily::Table, "table"), 0, 1);
    layout->addWidget(filePanel("ASCII textový soubor", OutputFamily::Text, "text_file"), 1, 0);
    layout->addWidget(filePanel("Pracovní listy", OutputFamily::Sheet, "worksheet"), 1, 1);
    layout->addWidget(codePagePanel(), 2, 0, 1, 2);

    // A report that has this type keeps it, but no other can be given it.
    auto* opg_mail_merge = new QRadioButton("WordPerfect secondary mail merge soubor (MRG)", this);
    // Being in the group is what matters: option() finds the hidden button, so Init() accepts the
    // type instead of reporting it as unknown, and confirm() reads it back.
    types_.addButton(opg_mail_merge, static_cast<int>(OutputType::MergeFile));
    opg_mail_merge->hide();

    QPushButton* btn_OK = okButton([this] { confirm(); });
    setDefaultButton(btn_OK);
    layout->addLayout(rowOf({}, {btn_OK, backButton(), helpButton(*this, VX_OT_HL())}), 3, 0, 1, 2);
}

QGridLayout* OutputTypeDialog::optionsOf(std::initializer_list<OutputFamily> families) {
    auto* rows = new QGridLayout;
    rows->setColumnStretch(0, 1);
    int row = 0;
    for (const auto& [type, caption] : offeredTypes) {
        // Types of other families are passed over without using up a row, so the options of a
        // panel stand in rows 0, 1, 2 and so on.
        if (std::ranges::count(families, infoOf(type).family) > 0) {
            types_.addButton(new QRadioButton(caption), static_cast<int>(type));
            rows->addWidget(option(type), row++, 0);
        }
    }
    // By now row is the first free one. It takes the spare height and keeps the options together
    // at the top.
    rows->setRowStretch(row, 1);
    return rows;
}

QWidget* OutputTypeDialog::reportPanel() {
    QGridLayout* rows = optionsOf({OutputFamily::Layout, OutputFamily::Browse});
    int row = 0;
    // Each sample button goes beside its option. DetailSummary, the third, gets row 2 and the
    // object name Command3.
    for (const OutputType kind : {OutputType::Report, OutputType::FormReport, OutputType::DetailSummary}) {
        QPushButton* sample = button(
            "Vzor", [this, kind] { showSample(kind); }, "Ukázka vzorové sestavy.");
        sample->setObjectName(QString("Command%1").arg(row + 1));
        rows->addWidget(sample, row++, 2);
    }
    // After the loop row is 3, so row - 1 is the Detail/Summary row. Column 1 lies between the
    // option and its sample button.
    rows->addWidget(button(
                        "< Upravit", [this] { editDetailSummary(); }, "Nutné definovat skupiny a shrnující položku."),
                    row - 1, 1);
    return framed("Sestava", rows);
}

QWidget* OutputTypeDialog::filePanel(const QString& heading, OutputFamily family, const QString& picture) {
    auto* image = new QLabel;
    image->setPixmap(ui::icon(picture).pixmap(40));
    QGridLayout* rows = optionsOf({family});
    // A row span of -1 reaches to the bottom of the grid, so the rows must exist before the
    // picture is added.
    rows->addWidget(image, 0, 1, -1, 1, Qt::AlignTop);
    return framed(heading, rows);
}

QWidget* OutputTypeDialog::codePagePanel() {
    auto* row = new QHBoxLayout;
    for (const auto& [page, caption] : offeredCodePages) {
        auto* choice = new QRadioButton(ui::hotKey(caption));
        choice->setChecked(page == run_.generator.nKodStranka);
        codePages_.addButton(choice, static_cast<int>(page));
        row->addWidget(choice);
    }
    // The signal idClicked reports clicks alone, so the setChecked() calls above write nothing. A
    // click takes effect at once, and leaving by the back button does not undo it.
    on(&codePages_, &QButtonGroup::idClicked,
       [this](int page) { run_.generator.nKodStranka = text::codePageOf(page); });

    QWidget* panel = framed("Kodová stránka", row);
    keepRoomFor(*panel);
    panel->hide();
    // The handler asks the group which option is checked and ignores the one that toggled, because
    // a change of choice also reports the option being cleared. The check made in Init() passes
    // through here too and shows the panel when needed.
    on(&types_, &QButtonGroup::idToggled,
       [this, panel] { panel->setVisible(takesCodePage(static_cast<OutputType>(types_.checkedId()))); });
    return panel;
}

QAbstractButton* OutputTypeDialog::option(OutputType type) const {
    // Null when no option has this type; Init() relies on that.
    return types_.button(static_cast<int>(type));
}

void OutputTypeDialog::Init() {
    if (QAbstractButton* current = option(run_.cOutput_type)) {
        current->setChecked(true);
        current->setFocus();
    } else {
        run_.generator.messenger.noticeAndWait("VX_TYPE Chyba: Neznámý cOutput_type!");
    }
}

void OutputTypeDialog::showSample(OutputType kind) {
    // The new window is built before the old one is destroyed by the assignment, and there is one
    // sample at a time. The member owns it, since a modeless window outlives this call.
    sample_ = std::make_unique<SampleWindow>(mainWindow(), kind);
    sample_->showModeless();
}

void OutputTypeDialog::editDetailSummary() {
    VX_FRX_G(run_);
    // Whoever sets up the groups is taken to want this type, whatever was checked before. The
    // choice still has to be confirmed.
    option(OutputType::DetailSummary)->setChecked(true);
}

void OutputTypeDialog::confirm() {
    // With nothing checked, checkedId() is -1, which must not be cast to a type. The run then
    // keeps the type it had.
    if (types_.checkedButton()) {
        run_.cOutput_type = static_cast<OutputType>(types_.checkedId());
    } else {
        run_.generator.messenger.noticeAndWait("VX_TYPE Chyba: Neznámý typ výstupu!");
    }
    // A name that the run already has is kept; the default only fills a gap.
    if (run_.cOutputFileName.isEmpty()) {
        run_.cOutputFileName = sestavy::defaultOutputName(run_.generator.context.globals.PathTisk);
    }
    // Must follow the assignments above, as it receives the run and not the choice.
    storeChosenType(run_);
    release();
}

} // namespace forms
