/*
 * Lays out a search dialog over a table cursor, with one text box and a display of the table's
 * alias and of the tag that is searched. Confirming runs the seek on the caller's cursor, warns if
 * nothing was found and then closes the window.
 */
#include "forms/dialogs/hled_vaz.h"

#include "library/controls/button_groups.h"
#include "library/grid/find_box.h"

#include <QFormLayout>

namespace forms {
namespace {

QWidget* displayOf(const QString& value) {
    auto* box = new library::txtvypis;
    box->setValue(value);
    return box;
}

} // namespace

Hled_Vaz::Hled_Vaz(library::Desktop& desktop, table::Cursor& Alias, const QString& Order)
    : mform2(desktop, "FrmHled_Vaz", "HLEDEJ", Alias.session()) {
    auto* txtHled = new library::mtextbox({}, {}, this);
    txtHled->setObjectName("txtHled");
    auto* Cmgok1 = new library::cmgok(*this);
    // `Alias` is captured by reference, so the cursor must outlive the dialog, while `Order` is
    // copied.
    onClick(Cmgok1->CmdOk, [this, &Alias, Order, txtHled] {
        if (!library::seekTyped(Alias, txtHled->value()->text(), Order)) {
            context().warn("Hledaný údaj nebyl nalezen ...");
        }
        // Runs after a failed search too, so another try means opening the dialog again.
        release();
    });

    auto* sought = new QFormLayout;
    sought->addRow(new library::mlabel("Soubor"), displayOf(Alias.alias()));
    sought->addRow(new library::mlabel("Setříděno"), displayOf(Order));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new library::mlblnapis("Zadejte hledaný výraz", txtHled));
    layout->addWidget(txtHled);
    layout->addWidget(new library::mlabel("POZOR - rozlišují se velká a malá písmena"));
    layout->addSpacing(8);
    layout->addLayout(sought);
    layout->addStretch();
    layout->addWidget(Cmgok1, 0, Qt::AlignRight);
}

} // namespace forms
