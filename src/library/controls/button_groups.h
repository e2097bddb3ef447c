#pragma once

#include "library/controls/controls.h"

namespace library {

/// A row of buttons.
class cmdgr : public QWidget {
protected:
    explicit cmdgr(ui::Form& form);
    mcmdbutton* add(mcmdbutton* button);
};

/// A dialog's OK and Back. Back answers Esc and closes the dialog; OK answers Enter, and what it does is the dialog's.
class cmgok : public cmdgr {
public:
    explicit cmgok(ui::Form& form);

    mcmdbutton* const CmdOk;
    mcmdbutton* const CmdEsc;
};

/// The button that closes its form.
class cmgend : public mcmdbutton {
public:
    explicit cmgend(ui::Form& form);
};

/// New and Edit. `EditProtocol` does their work, and that of Save and Cancel.
class cmgnew : public cmdgr {
public:
    explicit cmgnew(ui::Form& form);

    mcmdbutton* const CmdNew;
    mcmdbutton* const CmdOprava;
};

/// Save and Cancel, which answers Esc.
class cmgsave : public cmdgr {
public:
    explicit cmgsave(ui::Form& form);

    mcmdbutton* const CmdSave;
    mcmdbutton* const CmdEsc;
};

/// First, previous, next and last record of the form's main table.
class cmgnavigace : public cmdgr {
public:
    explicit cmgnavigace(BaseForm& form);

    mcmdbutton* const CmdFirst;
    mcmdbutton* const CmdPrior;
    mcmdbutton* const CmdNext;
    mcmdbutton* const CmdLast;
};

} // namespace library
