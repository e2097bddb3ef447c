#include "library/controls/menulib.h"

#include "platform/ui/look.h"

#include <QMenu>

namespace library {

int ShowMenu(ui::MainWindow& window, const std::vector<MenuEntry>& entries) {
    if (entries.empty()) {
        return 0;
    }
    QMenu menu(&window);
    for (const auto& [prompt, message] : entries) {
        menu.addAction(ui::hotKey(prompt))->setStatusTip(message);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    return static_cast<int>(menu.actions().indexOf(chosen)) + 1;
}

QString showmenu_vnorene(ui::MainWindow& window, const std::vector<NestedMenuEntry>& entries) {
    QMenu menu(&window);
    for (int number = 1; const auto& [prompt, message, submenu] : entries) {
        QAction* entry =
            submenu.empty() ? menu.addAction(ui::hotKey(prompt)) : menu.addMenu(ui::hotKey(prompt))->menuAction();
        entry->setStatusTip(message);
        entry->setData(QString::number(number));
        for (int inner = 1; const MenuEntry& each : submenu) {
            QAction* action = entry->menu()->addAction(ui::hotKey(each.prompt));
            action->setStatusTip(each.message);
            action->setData(QString("%1,%2").arg(number).arg(inner++));
        }
        ++number;
    }
    const QAction* chosen = entries.empty() ? nullptr : menu.exec(QCursor::pos());
    return chosen ? chosen->data().toString() : QString();
}

} // namespace library
