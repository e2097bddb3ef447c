/*
 * Builds the panels from tables of boxes, each of which reads and writes one configuration value.
 * A typed change goes from the box into the settings, and Refresh brings the stored value back
 * into the box. Changes that do not come from typing have to go through store, which does both.
 * The settings are the only shared state, so two boxes with the same setting agree only after a
 * refresh.
 */
#include "library/controls/contact_panels.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>

namespace library {
namespace {

struct Contact {
    const char* label;
    const char* box;
    const char* setting;
    const char* toolTip;
    const char* mask = "";
};

constexpr Contact company[] = {
    {"NÁZEV FIRMY", "txtFirma", "i_Firma", "Název firmy"},
    {"Ulice", "txtUlice", "i_Ulice", "Ulice"},
    {"PSČ", "txtPsc", "i_PSC", "PSČ", "999 99"},
    {"Město", "txtMesto", "i_Mesto", "Město"},
    {"IČO", "txtIco", "i_Ico", "IČO firmy"},
    {"DIČ", "txtDic", "i_Dic", "DIČ firmy"},
};
constexpr Contact user[] = {
    {"UŽIVATEL", "txtOsoba", "i_Osoba", "Jméno uživatele"},
    {"Telefon", "txtTel", "i_Tel", "Telefon uživatele"},
    {"Fax", "txtFax", "i_Fax", "Fax uživatele"},
    {"E-Mail", "txtMAil", "i_Mail", "E-Mail uživatele"},
};
constexpr Contact manager[] = {
    {"VEDOUCÍ", "txtOsoba2", "i_Osoba2", "Jméno vedoucího pracovníka"},
    {"Telefon", "txtTel2", "i_Tel2", "Telefon vedoucího pracovníka"},
    {"Fax", "txtFax2", "i_Fax2", "Fax vedoucího pracovníka"},
    {"E-Mail", "txtMail2", "i_Mail2", "E-Mail adresa vedoucího pracovníka"},
};

QWidget* frameOf(BaseForm& form, std::span<const Contact> contacts) {
    auto* frame = new QGroupBox;
    auto* lines = new QFormLayout(frame);
    for (const Contact& contact : contacts) {
        auto* box = new SettingBox(form, contact.setting, contact.mask);
        box->setObjectName(contact.box);
        box->setToolTip(contact.toolTip);
        // A box with a mask holds text of a known length, so it keeps its own size instead of
        // growing with the frame, as the postcode does.
        if (*contact.mask) {
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        // The layout is empty only before its first row, so the first label of each frame becomes
        // its bold title.
        lines->addRow(lines->isEmpty() ? new mlblnapis(contact.label, box) : new mlabel(contact.label, box), box);
    }
    return frame;
}

} // namespace

SettingBox::SettingBox(BaseForm& form, QString setting, const QString& picture, int length)
    : mtextbox({.width = length}, picture), settings_(form.context().settings), setting_(std::move(setting)) {
    // The class is named because a virtual call in a constructor would not reach an override in a
    // derived class anyway.
    SettingBox::Refresh();
    // Qt emits textEdited for the user's edits but not for setText, so showing a value does not
    // write it back.
    form.on(this, &QLineEdit::textEdited, [this] { settings_.set(setting_, *value()); });
}

void SettingBox::store(const QString& value) {
    settings_.set(setting_, value);
    Refresh();
}

void SettingBox::Refresh() {
    const QString value = settings_.text(setting_);
    // The limit is one of typing. A folder's path that was cut would name another folder.
    setMaxLength(std::max(maxLength(), static_cast<int>(value.size())));
    // The limit has to be raised first, since a line edit cuts its text to the maximum length.
    // With a limit of 50, a stored path of 63 characters raises it to 63, and a shorter one later
    // leaves it there.
    setValue(value);
}

// The frames are created without a parent. Adding them to the grid hands them to this panel, and
// groups_ merely points to them.
firma::firma(BaseForm& form) : groups_{frameOf(form, company), frameOf(form, user), frameOf(form, manager)} {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(groups_[0], 0, 0, 1, 2);
    grid->addWidget(groups_[1], 1, 0);
    grid->addWidget(groups_[2], 1, 1);
}

adresare::adresare(BaseForm& form) {
    constexpr int longestFolder = 50;
    const host::Context& context = form.context();

    auto* txtData = new txtvypis;
    txtData->setObjectName("txtData");
    txtData->setToolTip("Adresář s aktuálními daty");
    txtData->setValue(context.globals.Path);

    auto* txtArch = new SettingBox(form, "i_Archiv", "@!", longestFolder);
    txtArch->setObjectName("txtArch");
    txtArch->setToolTip("Adresář pro archivaci (zálohu)");

    auto* cmdArch = new mcmdbutton("...", "Načti adresáře");
    // One and a half times the height, multiplied before the integer division: a height of 25
    // gives 37.
    cmdArch->setFixedWidth(cmdArch->sizeHint().height() * 3 / 2);
    form.onClick(cmdArch, [this, &context, txtArch] {
        // The setting is read at the click, so the dialog opens at the folder that is stored then,
        // not at the one from when the panel was built.
        const QString start = context.globals.absolute(context.settings.text("i_Archiv").trimmed());
        txtArch->store(QFileDialog::getExistingDirectory(window(), "Zvol adresář", start));
    });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(new mlabel("Adresář s aktuálními daty"), 0, 0);
    grid->addWidget(txtData, 0, 1, 1, 2);
    grid->addWidget(new mlabel("Archivní soubory", txtArch), 1, 0);
    grid->addWidget(txtArch, 1, 1);
    grid->addWidget(cmdArch, 1, 2);
}

} // namespace library
