/*
 * Opens the windows that the generator asks for and turns the way they were left into a plain
 * return value. A form built here lives on the stack for one call, and its result is read as soon
 * as showModal() returns. Two helpers do the rest: one hides the form that a new one replaces, the
 * other holds back input while waiting events are handled.
 */
#include "forms/setup/setup_forms.h"

#include "forms/output/print_dialog.h"
#include "forms/output/regeneration_dialog.h"
#include "forms/setup/detail_summary_window.h"
#include "forms/setup/mark_dialogs.h"
#include "forms/setup/pick_window.h"
#include "forms/setup/setup_window.h"
#include "platform/ui/viewers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

namespace forms {
namespace {

/// Shows a modal form in place of the open one that is named `covered`.
void showInPlaceOf(const QString& covered, ui::Form& form) {
    // Looked up anew for each change, so a covered form that is not open, or has gone in the
    // meantime, is passed over.
    const auto setHidden = [&](bool hidden) {
        if (ui::Form* found = form.mainWindow().findForm(covered)) {
            found->setFormHidden(hidden);
        }
    };
    setHidden(true);
    // A guard, so that the covered form comes back even if showing the new one throws.
    const auto showAgain = qScopeGuard([&] { setHidden(false); });
    form.showModal();
}

/// While it lives it takes all the user's input, which must start nothing in the middle of other work, and notes Esc.
class EscapeTrap : public QObject {
public:
    EscapeTrap() { qApp->installEventFilter(this); }

    bool sprung = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            sprung = true;
        }
        // A close request is not an input event, so it is refused separately; otherwise a window
        // could close in the middle of the work.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->isInputEvent()) {
            // Accepted as well as filtered, or Qt would offer a key press to the parent widgets in
            // turn.
            event->accept();
        }
        return event->isInputEvent();
    }
};

} // namespace

void SetupForms::showSetup(sestavy::RunContext& run) {
    SetupWindow setup(window_, run);
    showInPlaceOf("VX_MAN", setup);
}

bool SetupForms::pickFields(sestavy::RunContext& run, sestavy::Pick& pick) {
    PickWindow picker(window_, run, pick);
    picker.showModal();
    return picker.confirmed();
}

std::optional<sestavy::Mark> SetupForms::chooseMark(const sestavy::SetEntry& entry, sestavy::Mark preset, bool lSkup) {
    return lSkup ? askGroupMark(window_, entry, preset) : askSummaryMark(window_, entry, preset);
}

bool SetupForms::setUpDetailSummary(sestavy::RunContext& run,
                                    const std::vector<sestavy::DictionaryField>& aGroup_flds) {
    DetailSummaryWindow setUp(window_, run, aGroup_flds);
    setUp.showModal();
    return setUp.stored();
}

void SetupForms::browse(const QString& title, table::Cursor& rows, const std::vector<sestavy::BrowseColumn>& columns) {
    std::vector<ui::ModelColumn> shown;
    for (const sestavy::BrowseColumn& column : columns) {
        shown.push_back({column.name, column.caption, column.picture});
    }
    rows.first();
    ui::Browse browse(window_, "VX_BROW", title, rows, std::move(shown));
    // As the generator's reports and files have it.
    browse.view().rows().setPoint(u'.');
    browse.showModal();
}

void SetupForms::showText(const QString& title, const QString& text) {
    ui::TextViewer(window_, "VX_TEXT", title, text).showModal();
}

bool SetupForms::confirmRegeneration(const QStringList& aSay_missed) {
    return VX_REDO(window_, aSay_missed);
}

void SetupForms::showPrintDialog(sestavy::RunContext& run, table::Cursor& result) {
    PrintDialog dialog(window_, run, result);
    // `VX_SETUP` is the name that SetupWindow gives itself.
    showInPlaceOf("VX_SETUP", dialog);
}

bool SetupForms::escapePressed() {
    // Installed before the events are handled, so that an Esc already waiting is noticed. Other
    // waiting input is lost, while repainting goes on as usual.
    EscapeTrap trap;
    QApplication::processEvents();
    return trap.sprung;
}

} // namespace forms
