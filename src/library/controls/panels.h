#pragma once

#include "library/controls/controls.h"

#include <QListWidget>
#include <QTabWidget>

namespace library {

/// The page frame of a data form: the list, then the basic data. Turning a page refreshes the form, and the first one
/// hands the focus to its grid `Grd1`.
class pgframe : public QTabWidget {
public:
    explicit pgframe(BaseForm& form);

    /// Adds an empty page.
    QWidget* addPage(const QString& caption);

    QWidget* const Page1;
    QWidget* const Page2;
};

/// The sort-order panel: a list of the form's orders, of which the user picks one.
class trideni : public QWidget {
public:
    /// `Trideni` is given the number of the chosen order, from 1.
    trideni(ui::Form& form, const QStringList& ZpusTrid, std::function<void(int)> Trideni);

    mcombosezn* const cmb1;
};

/// Two lists with buttons that move items from one to the end of the other. The second can be put in order by dragging.
class movelist : public QWidget {
public:
    explicit movelist(QWidget* parent = nullptr);

    QListWidget* const Lst1;
    QListWidget* const Lst2;
};

/// The language panel. It only offers the choice; each entry's data is the language's code.
class lokalizace : public QWidget {
public:
    explicit lokalizace(QWidget* parent = nullptr);

    mcombosezn* const cmbLokal;
};

} // namespace library
