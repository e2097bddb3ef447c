/*
 * Builds the settings dialog and makes its edits revocable. The constructor notes the value of
 * each SettingBox, takeBack stores those values again, and Destroy calls takeBack on the way out.
 * save writes the settings and empties the notes first, which is why its changes survive the same
 * Destroy. The language is not among the noted boxes: its choice is put into the settings only in
 * save.
 */
#include "app/windows/settings_dialog.h"

#include "host/settings_files.h"
#include "library/controls/button_groups.h"
#include "library/controls/menulib.h"

#include <QBoxLayout>

namespace app {

using library::SettingBox;

FrmNastaveni::FrmNastaveni(library::Desktop& desktop) : mform2(desktop, "FrmNastaveni", "Konfigurace") {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(firma_);
    auto* folders = new library::adresare(*this);
    layout->addWidget(folders);
    // Takes the width of the first label in the folder panel, so that the row below can line up
    // with it. The panel must contain a QLabel, as the result is used without a test.
    layout->addLayout(hostSettings(folders->findChild<QLabel*>()->sizeHint().width()));
    layout->addStretch();

    auto* commands = new QHBoxLayout;
    commands->addWidget(button("Ú\\<pravy ...", [this] { showEditMenu(); }));
    commands->addStretch();
    auto* Cmgok1 = new library::cmgok(*this);
    onClick(Cmgok1->CmdOk, [this] { save(); });
    commands->addWidget(Cmgok1);
    layout->addLayout(commands);

    setContextMenuPolicy(Qt::CustomContextMenu);
    on(this, &QWidget::customContextMenuRequested, [this] { showEditMenu(); });
    // Has to come after all the boxes are made: one added later would be neither taken back nor
    // named in save.
    for (SettingBox* box : ui::childrenOfType<SettingBox>(*this)) {
        saved_[box] = context().settings.text(box->setting());
    }
    // At least 640 wide, and as high as the content asks.
    resize(sizeHint().expandedTo({640, 0}));
}

QLayout* FrmNastaveni::hostSettings(int labelWidth) {
    auto* txtGrafy = new SettingBox(*this, "i_Grafy");
    txtGrafy->setObjectName("txtGrafy");
    txtGrafy->setToolTip("Adresář programu KavelGrafy");
    QComboBox& languages = *lokalizace_->cmbLokal;
    // findData gives -1 for a language that is not in the list; the first entry is then selected,
    // and OK would save that one.
    languages.setCurrentIndex(std::max(0, languages.findData(context().settings.text("i_Lokal"))));
    languages.setToolTip("Lokalizace, kterou dostane nový software");

    auto* label = new library::mlabel("Program KavelGrafy", txtGrafy);
    label->setMinimumWidth(labelWidth);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(txtGrafy, 1);
    row->addWidget(lokalizace_);
    return row;
}

// The choice is the path through the menu: "1" takes the changes back, and "2,3" is the third item
// of the submenu, which clears groups().at(2). The submenu must therefore keep the order of the
// groups. A choice with no second part gives 0 and does nothing.
void FrmNastaveni::showEditMenu() {
    const QString choice =
        library::showmenu_vnorene(mainWindow(), {{"\\<Vrátit změny", "Návrat k uloženým hodnotám"},
                                                 {"Vy\\<mazat",
                                                  "Vymazání skupiny údajů",
                                                  {{"\\<Firmu", "Vymazání názvu a adresy firmy"},
                                                   {"\\<Uživatele", "Vymazání kontaktu na uživatele"},
                                                   {"\\<Vedoucího", "Vymazání kontaktu na vedoucího"}}}});
    if (choice == "1") {
        takeBack();
    } else if (const int group = choice.section(',', 1).toInt(); group > 0) {
        for (SettingBox* box : ui::childrenOfType<SettingBox>(*firma_->groups().at(group - 1))) {
            // Clearing is not final: the noted value returns unless the user confirms with OK.
            box->store({});
        }
    }
}

void FrmNastaveni::takeBack() {
    for (const auto& [box, value] : saved_) {
        box->store(value);
    }
}

// The language is set before the names are written, so that saveSettings finds the new value. The
// names of the boxes come from the keys of saved_, so they must be collected before it is cleared.
void FrmNastaveni::save() {
    context().settings.set("i_Lokal", lokalizace_->cmbLokal->currentData().toString());
    QStringList names{"i_Lokal"};
    for (const auto& [box, value] : saved_) {
        names << box->setting();
    }
    host::saveSettings(context().globals, context().settings, names);
    // Must come before release, or Destroy would store the old values over the new ones.
    saved_.clear();
    release();
}

// After save there is nothing noted, so takeBack has no effect then.
void FrmNastaveni::Destroy() {
    takeBack();
    mform2::Destroy();
}

} // namespace app
