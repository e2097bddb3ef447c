/*
 * Builds the rows of buttons that forms share and connects those whose work is the same
 * everywhere. The base row lays the buttons out, and the derived groups fill it while their
 * members are initialised, which works because the base is complete by then. Closing and moving
 * between records are wired here; for OK, New, Edit, Save and Cancel there is only the button, and
 * the form or its helper adds the action.
 */
#include "library/controls/button_groups.h"

#include <QBoxLayout>

namespace library {

cmdgr::cmdgr(ui::Form& form) : QWidget(&form) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(4);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

mcmdbutton* cmdgr::add(mcmdbutton* button) {
    // The layout is installed on this row, so adding a button also makes the row its parent and
    // owner. That is why the buttons are created without one.
    layout()->addWidget(button);
    return button;
}

cmgok::cmgok(ui::Form& form)
    : cmdgr(form), CmdOk(add(new mcmdbutton("\\<OK"))), CmdEsc(add(new mcmdbutton("\\<Zpět"))) {
    CmdOk->setObjectName("CmdOk");
    CmdEsc->setObjectName("CmdEsc");
    form.setDefaultButton(CmdOk);
    form.setCancelButton(CmdEsc);
    form.onClick(CmdEsc, [&form] { form.release(); });
}

cmgend::cmgend(ui::Form& form) : mcmdbutton({}, {}, &form) {
    setObjectName("CmdKonec");
    setPicture("close", "Ukončení formuláře");
    form.onClick(this, [&form] { form.release(); });
}

cmgnew::cmgnew(ui::Form& form)
    : cmdgr(form), CmdNew(add(mcmdbutton::withPicture("CmdNew", "new", "Přidání nové věty"))),
      CmdOprava(add(mcmdbutton::withPicture("CmdOprava", "edit", "Oprava aktuální věty"))) {}

cmgsave::cmgsave(ui::Form& form)
    : cmdgr(form), CmdSave(add(mcmdbutton::withPicture("CmdSave", "save", "Uložení provedených změn"))),
      CmdEsc(add(mcmdbutton::withPicture("CmdEsc", "cancel", "Návrat bez uložení změn"))) {
    // Both start disabled and nothing here enables them, so the code that runs the edit has to.
    CmdSave->setEnabled(false);
    CmdEsc->setEnabled(false);
    form.setCancelButton(CmdEsc);
}

cmgnavigace::cmgnavigace(BaseForm& form)
    : cmdgr(form), CmdFirst(add(mcmdbutton::withPicture("CmdFirst", "first", "První věta"))),
      CmdPrior(add(mcmdbutton::withPicture("CmdPrior", "previous", "Předchozí věta"))),
      CmdNext(add(mcmdbutton::withPicture("CmdNext", "next", "Následující věta"))),
      CmdLast(add(mcmdbutton::withPicture("CmdLast", "last", "Poslední věta"))) {
    using table::Cursor;
    using Move = bool (Cursor::*)();
    // A button tries its step, if it has one, and goes to the bound when that leads nowhere.
    const auto wire = [&form](const mcmdbutton* button, Move step, Move bound, const char* notice) {
        form.onClick(button, [=, &form] {
            Cursor& records = *form.mainTable();
            // On the last record, Next finds no further one, so last() puts the cursor back there
            // and the notice appears. First and Last have no step: they go straight to the bound
            // and give the notice each time.
            if (!step || !(records.*step)()) {
                (records.*bound)();
                form.context().messenger.notice(notice);
            }
            form.Refresh();
        });
    };
    constexpr auto atFirst = "První záznam ...";
    constexpr auto atLast = "Poslední záznam ...";
    wire(CmdFirst, nullptr, &Cursor::first, atFirst);
    wire(CmdPrior, &Cursor::previous, &Cursor::first, atFirst);
    wire(CmdNext, &Cursor::next, &Cursor::last, atLast);
    wire(CmdLast, nullptr, &Cursor::last, atLast);
}

} // namespace library
