/*
 * Warns before the maintenance of the report files, offers an archive first and runs the
 * maintenance on OK. That click passes a check for room, then the maintenance under a modeless
 * progress window, and on success the reindex in a modal window of its own.
 */
#include "maint/maintenance/q_udrzba.h"

#include "library/controls/button_groups.h"
#include "maint/maintenance/store_maintenance.h"
#include "maint/store/q_index.h"
#include "maint/store/store_swap.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace maint {
namespace {

constexpr int warningMargin = 16;

QLabel* warning() {
    auto* TxtVypis1 = new QLabel("    Tato volba přerovnává základní soubory sestav, při havárii\n"
                                 "         hrozí porušení těchto souborů, proto doporučujeme\n"
                                 "           před tímto zpracováním udělat ARCHIV sestav !!!\n\n"
                                 "           Na tlačítku OK zpracování pokračuje bez archivu.");
    TxtVypis1->setObjectName("TxtVypis1");
    TxtVypis1->setFrameShape(QFrame::StyledPanel);
    TxtVypis1->setMargin(warningMargin);
    return TxtVypis1;
}

} // namespace

Q_UDRZBA::Q_UDRZBA(library::Desktop& desktop, std::function<void()> showArchive)
    : mform2(desktop, "QUdrzba", maintenanceCaption) {
    // Stays false when the dialog is left without OK, or when OK finds no room.
    lRetVal = false;

    auto* McmdArchiv = new library::mcmdbutton("Archiv", "Možnost provedení archivu před spuštěním údržby");
    McmdArchiv->setObjectName("McmdArchiv");
    onClick(McmdArchiv, std::move(showArchive));
    auto* Cmgok1 = new library::cmgok(*this);
    Cmgok1->CmdOk->setToolTip("Provedení údržby souborů sestav");
    Cmgok1->CmdEsc->setToolTip("Návrat zpět, bez provedení údržby souborů sestav");
    onClick(Cmgok1->CmdOk, [this] { maintain(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(McmdArchiv);
    buttons->addStretch();
    buttons->addWidget(Cmgok1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning(), 1);
    layout->addLayout(buttons);
}

void Q_UDRZBA::maintain() {
    // Without room the dialog stays open, so OK can be tried again or the archive chosen.
    if (!hasRoomForStore(context())) {
        return;
    }
    // The progress window is gone once this returns, before the reindex opens its own. A failure
    // needs no message here, because Udrzba has told it.
    if (underProgressWindow(desktop(), Udrzba)) {
        Q_INDEX(desktop()).run();
        context().warn("Údržba souborů sestav provedena ...");
    }
    // Set after a failed maintenance too: it says that OK ran, not that it succeeded.
    lRetVal = true;
    release();
}

} // namespace maint
