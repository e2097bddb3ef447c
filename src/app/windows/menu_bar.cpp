/*
 * Turns the host's description of a menu pad into a Qt menu, with one action or separator per bar.
 * Pads and bars share one helper that keeps them enabled or disabled, each driven by a different
 * signal.
 */
#include "app/windows/menu_bar.h"

#include "platform/ui/guarded.h"
#include "platform/ui/look.h"

#include <QMenu>
#include <QMenuBar>

namespace app {
namespace {

/// Keeps an action enabled or not, asking again whenever the signal comes.
template <typename Sender, typename Signal>
void follow(ui::MainWindow& window, QAction* action, const std::function<bool()>& available, Sender* sender,
            Signal signal) {
    // An item without such a function stays enabled and is not connected.
    if (available) {
        action->setEnabled(available());
        // The lambda takes its own copy of the function, because the reference ends with this call
        // while the signal keeps coming.
        ui::connectGuarded(window.errors(), sender, signal, action, [=] { action->setEnabled(available()); });
    }
}

} // namespace

void addPad(ui::MainWindow& window, const host::MenuPad& pad) {
    QMenu* menu = window.menuBar()->addMenu(pad.prompt);
    menu->menuAction()->setStatusTip(pad.statusText);
    // The pad's title is always in view, so it follows the opening and closing of forms; a bar is
    // seen only in the open menu, so aboutToShow is enough for it.
    follow(window, menu->menuAction(), pad.available, &window, &ui::MainWindow::formsChanged);
    for (const host::MenuBar& bar : pad.bars) {
        if (bar.prompt.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(bar.picture.isEmpty() ? QIcon() : ui::icon(bar.picture), bar.prompt);
        // The prompt without its access key mark: "&Tisk" gives "Tisk".
        action->setObjectName(QString(bar.prompt).remove('&'));
        // The command is copied, so it does not depend on the pad living on.
        ui::connectGuarded(window.errors(), action, &QAction::triggered, menu, [command = bar.command] { command(); });
        follow(window, action, bar.available, menu, &QMenu::aboutToShow);
    }
}

} // namespace app
