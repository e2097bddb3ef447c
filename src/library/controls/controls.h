#pragma once

// The application's own controls. Plain labels, lists, frames, spinners and timers are Qt's, as they add nothing.
// In every caption "\<" marks the hot key.

#include "library/forms/base_form.h"
#include "platform/ui/value_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

class QPrinter;

namespace library {

/// The command button.
class mcmdbutton : public QPushButton {
public:
    explicit mcmdbutton(const QString& caption = {}, const QString& toolTip = {}, QWidget* parent = nullptr);
    /// A named button that shows only a picture.
    [[nodiscard]] static mcmdbutton* withPicture(const QString& name, const QString& picture, const QString& toolTip);

    void setPicture(const QString& picture, const QString& toolTip);
};

/// The OK button.
class cmdok : public mcmdbutton {
public:
    explicit cmdok(QWidget* parent = nullptr);
};

/// The button that opens the system's page set-up for a printer. It is off until its form enables it.
class tiskarna : public mcmdbutton {
public:
    explicit tiskarna(QPrinter& printer, QWidget* parent = nullptr);
};

/// The label. Its hot key gives the focus to `buddy`.
class mlabel : public QLabel {
public:
    explicit mlabel(const QString& caption = "napis", QWidget* buddy = nullptr);
};

/// The title of a dialog or panel.
class mlblnapis : public mlabel {
public:
    explicit mlblnapis(const QString& caption, QWidget* buddy = nullptr);
};

/// The text box.
using mtextbox = ui::ValueEdit;

/// A box that only displays.
class txtvypis : public mtextbox {
public:
    explicit txtvypis(QWidget* parent = nullptr);
};

/// The check box: true or false, never in between.
class chkbox : public QCheckBox {
public:
    explicit chkbox(const QString& caption = {}, QWidget* parent = nullptr);
};

/// The option group. Its value counts from 1.
class optgr : public QWidget {
public:
    explicit optgr(const QStringList& captions = {"Option1", "Option2"}, Qt::Orientation orientation = Qt::Vertical,
                   QWidget* parent = nullptr);

    [[nodiscard]] int value() const { return buttons_.checkedId(); }
    void setValue(int value);
    /// Their ids are their values; `idClicked` tells of the user's choice.
    [[nodiscard]] QButtonGroup* buttons() { return &buttons_; }

private:
    QButtonGroup buttons_;
};

/// A combo box whose list can be filled anew while the shown value stays.
class cmbbox : public QComboBox {
public:
    explicit cmbbox(QWidget* parent = nullptr);

protected:
    /// The shown value stays.
    void setRows(const QStringList& rows);
};

/// A combo box from which the user can only pick.
class mcombosezn : public cmbbox {
public:
    explicit mcombosezn(const QStringList& values = {}, QWidget* parent = nullptr);
};

} // namespace library
