/*
 * Shows the switches and the remembered bulk entry values in one modal form. Ticking a box writes
 * to the settings at once, while change_ holds what they were before. OK accepts the change;
 * Destroy() drops change_, which puts the old switches back unless they were accepted. The
 * remembered values are for display only, and the print button reports the settings as they stand,
 * with ticks not yet accepted.
 */
#include "forms/dialogs/configuration/configuration_dialog.h"

#include "forms/dialogs/configuration/configuration_change.h"
#include "forms/dialogs/configuration/parameter_report.h"
#include "forms/dialogs/configuration/parameters.h"
#include "library/controls/button_groups.h"
#include "library/forms/mform2.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace forms {
namespace {

constexpr auto formName = "FRMKONFVYB";

QWidget* displayOf(const RememberedValue& value, const host::Settings& settings) {
    using enum RememberedValue::Kind;
    if (value.kind == Memo) {
        auto* box = new QPlainTextEdit(value.shown(settings));
        box->setReadOnly(true);
        // QPlainTextEdit keeps Tab for itself by default; here it leads on to the next control.
        box->setTabChangesFocus(true);
        box->viewport()->setBackgroundRole(QPalette::Window);
        box->setFixedHeight(3 * box->fontMetrics().height());
        return box;
    }
    auto* box = new library::txtvypis;
    box->setValue(value.shown(settings));
    if (value.kind == Date || value.kind == Price) {
        // The sample text sets the width: room for a figure like 999 999 999,99 and a little more.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("999 999 999,99 __"));
        box->setAlignment((value.kind == Price ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return box;
}

class FrmKonfVyb : public library::mform2 {
public:
    explicit FrmKonfVyb(library::Desktop& desktop);

private:
    [[nodiscard]] QWidget* boxOf(const Switch& each);
    [[nodiscard]] QWidget* switchFrame();
    [[nodiscard]] QWidget* frameOf(const BulkEntry& entry);
    [[nodiscard]] QLayout* arrangeCommands();
    void Destroy() override;

    // Optional so that Destroy() can end it at a chosen moment instead of with the other members.
    std::optional<ConfigurationChange> change_;
};

FrmKonfVyb::FrmKonfVyb(library::Desktop& desktop)
    : mform2(desktop, formName, "Parametry Konfigurace a hromadné zadávání hodnot Oprav"),
      change_(std::in_place, desktop) {
    setWindowIcon(ui::icon("configuration"));
    setClosable(false);

    auto* frames = new QGridLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(switchFrame());
    layout->addLayout(frames, 1);
    // The service frame is the longest, and stands beside two others.
    constexpr std::array places{QRect(0, 0, 1, 1), QRect(1, 0, 1, 2), QRect(0, 1, 1, 1), QRect(2, 0, 1, 2)};
    // A QRect holds x, y, width and height, so the second entry stands in column 1 and spans rows
    // 0 and 1, and the third goes below the first. There are four places, so bulkEntries() may
    // give no more than four entries.
    for (const auto* place = places.begin(); const BulkEntry& entry : bulkEntries(context().globals.variant)) {
        frames->addWidget(frameOf(entry), place->y(), place->x(), place->height(), place->width());
        ++place;
    }
    layout->addLayout(arrangeCommands());
}

QWidget* FrmKonfVyb::boxOf(const Switch& each) {
    auto* box = new library::chkbox(each.caption);
    box->setObjectName(each.control);
    box->setToolTip(each.toolTip);
    box->setChecked(context().settings.flag(each.variable));
    box->setEnabled(each.mayChange(context()));
    // Connected after setChecked(), so filling the box writes nothing. The variable is copied, as
    // the handler lives on after this call and must not depend on the reference.
    on(box, &QCheckBox::toggled, [this, variable = each.variable](bool on) { context().settings.set(variable, on); });
    return box;
}

QWidget* FrmKonfVyb::switchFrame() {
    constexpr int rows = 3;
    auto* frame = new QGroupBox(" Parametry Konfigurace ");
    auto* grid = new QGridLayout(frame);
    for (int place = 0; const Switch& each : configurationSwitches(context().globals.variant)) {
        if (!each.has(Switch::Hidden)) {
            // Fills column by column: place 4 goes to row 1, column 1. Hidden switches take no
            // place, so they leave no gap.
            grid->addWidget(boxOf(each), place % rows, place / rows);
            ++place;
        }
    }
    return frame;
}

QWidget* FrmKonfVyb::frameOf(const BulkEntry& entry) {
    auto* frame = new QGroupBox(entry.title);
    auto* lines = new QFormLayout(frame);
    lines->addRow(boxOf(entry.flag));
    for (const RememberedValue& value : entry.values) {
        if (value.isShownIn(context().globals.variant)) {
            QWidget* display = displayOf(value, context().settings);
            display->setObjectName(value.variable);
            display->setToolTip("Odpamatovaná posledně zadaná hodnota, pokud je nastaveno hromadné zadávání Oprav");
            lines->addRow(new library::mlabel(value.label), display);
        }
    }
    return frame;
}

QLayout* FrmKonfVyb::arrangeCommands() {
    auto* cmdTisk = library::mcmdbutton::withPicture("cmdTisk", "print", "Tisk zobrazených parametrů Oprav");
    cmdTisk->setParent(this);
    onClick(cmdTisk, [this] { printParameters(desktop()); });

    auto* Cmgok1 = new library::cmgok(*this);
    Cmgok1->CmdOk->setToolTip("Ukončení formuláře s uložením provedených změn");
    Cmgok1->CmdEsc->setToolTip("Ukončení formuláře bez uložení provedených změn");
    onClick(Cmgok1->CmdOk, [this] {
        // When accept() throws, release() is not reached, and change_ still has the old switches
        // to put back.
        change_->accept();
        release();
    });

    auto* row = new QHBoxLayout;
    row->addWidget(cmdTisk);
    row->addStretch();
    row->addWidget(Cmgok1);
    return row;
}

void FrmKonfVyb::Destroy() {
    // What was not accepted is taken back first: closing, and the form that then comes to the front, read the switches.
    change_.reset();
    mform2::Destroy();
    // Refreshed last, when the switches have their final values. There may be no toolbar.
    if (desktop().toolbar) {
        desktop().toolbar->Refresh();
    }
}

} // namespace

void KonfVyb(library::Desktop& desktop) {
    // The form is built under this same name, so the search finds one that is already open.
    if (desktop.window.findForm(formName) == nullptr) {
        FrmKonfVyb(desktop).showModal();
    }
}

} // namespace forms
