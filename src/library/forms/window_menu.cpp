/*
 * Each call looks the menu up by object name on the menu bar, so nothing is stored here, and an
 * entry is known as a form's by its parent.
 */
#include "library/forms/window_menu.h"

#include <QMenuBar>

namespace library {

namespace {

constexpr auto padName = "Okno";

QMenu* findPad(const ui::Form& form) {
    return form.mainWindow().menuBar()->findChild<QMenu*>(padName);
}

/// Help, the last pad, stays the last.
QMenu* addPad(QMenuBar& bar) {
    auto* pad = new QMenu(ui::hotKey("\\<Okno"), &bar);
    pad->setObjectName(padName);
    // Inserting before the last action keeps that one last; on an empty bar the null makes it an
    // append.
    bar.insertMenu(bar.actions().isEmpty() ? nullptr : bar.actions().constLast(), pad);
    return pad;
}

} // namespace

void AddToMenu(ui::Form& form, const QString& prompt) {
    QMenu* pad = findPad(form) ? findPad(form) : addPad(*form.mainWindow().menuBar());
    auto* bar = new QAction(ui::hotKey(prompt), &form);
    form.on(bar, &QAction::triggered, [&form] { form.bringToFront(); });
    pad->addAction(bar);
}

void RemoveFromMenu(ui::Form& form) {
    QMenu* pad = findPad(form);
    if (!pad) {
        return;
    }
    // `actions()` returns a copy, so removing inside the loop does not disturb it.
    for (QAction* bar : pad->actions()) {
        if (bar->parent() == &form) {
            pad->removeAction(bar);
        }
    }
    if (pad->isEmpty()) {
        delete pad;
    }
}

} // namespace library
