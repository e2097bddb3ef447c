/*
 * Asks for a title in a small modal box, either for a new or copied definition or for a renamed
 * one. Both functions build the same dialog and differ in the callback they give it: the callback
 * does the real work and its result decides whether the box closes. The old title, if shown, must
 * be added before the new one, as rows appear in the order of the calls.
 */
#include "forms/manager/title_dialogs.h"

#include "forms/arrangement.h"
#include "forms/generator_form.h"
#include "platform/text/strings.h"
#include "platform/ui/value_edit.h"

#include <QFormLayout>
#include <QLabel>

namespace forms {
namespace {

constexpr int titleLength = 55;

/// A box for a title, with "OK" and "Zpět".
class TitleDialog : public GeneratorForm {
public:
    /// `accept` gets the title without trailing blanks. When it returns false, the dialog stays open.
    TitleDialog(ui::MainWindow& window, const QString& name, const QString& caption,
                std::function<bool(const QString&)> accept)
        : GeneratorForm(window, name, caption), accept_(std::move(accept)) {
        box_->setObjectName("text_Querytitle");
        box_->setMinimumWidth(box_->sizeHint().width());
        QPushButton* btn_OK = button(
            "\\<OK", [this] { confirm(); }, "Potvrzení změn");
        QPushButton* btn_cancel = backButton();
        setDefaultButton(btn_OK);
        setCancelButton(btn_cancel);

        body_->addLayout(rows_, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(body_);
        layout->addStretch();
        layout->addLayout(rowOf({}, {btn_OK, btn_cancel}));
    }

    void addPicture(const QString& name) {
        auto* picture = new QLabel;
        picture->setPixmap(ui::icon(name).pixmap(40));
        // Index 0 puts the picture to the left of the rows, which the constructor has already
        // added.
        body_->insertWidget(0, picture);
    }

    void addOldTitle(const QString& label, const QString& title) {
        rows_->addRow(label, plainLabel("Label_say_title", text::alltrim(title)));
    }

    QLineEdit& addNewTitle(const QString& label, const QString& title = {}) {
        box_->setValue(title);
        rows_->addRow(label, box_);
        box_->setFocus();
        return *box_;
    }

private:
    void confirm() {
        // Trailing blanks are cut before the callback sees the title, so a title of blanks alone
        // arrives empty. Leading blanks stay.
        if (accept_(text::rtrim(box_->text()))) {
            release();
        } else {
            box_->setFocus();
        }
    }

    std::function<bool(const QString&)> accept_;
    ui::ValueEdit* box_ = new ui::ValueEdit({.width = titleLength}, {}, this);
    QHBoxLayout* body_ = new QHBoxLayout;
    QFormLayout* rows_ = new QFormLayout;
};

} // namespace

std::optional<NewTitle> VX_ADD_T(ui::MainWindow& window, Definitions& definitions, const sestavy::QueryRow* source) {
    std::optional<NewTitle> issued;
    TitleDialog dialog(window, "VX_ADD_T", "Vložení nového názvu", [&](const QString& title) {
        // Three outcomes: a blank title closes the box with nothing issued; a title that gets an
        // id closes it with both; a title that issueId() turns down returns false, so the box
        // stays open for another try.
        if (const auto id = title.isEmpty() ? std::nullopt : definitions.issueId(title)) {
            issued = NewTitle{*id, title};
        }
        return issued || title.isEmpty();
    });
    if (source) {
        dialog.addOldTitle("Kopírovat z :", source->title);
    }
    dialog.addNewTitle(source ? "Do nového názvu:" : "   Nový název:")
        .setStatusTip("Enter a title that describes the query you are about to create");
    dialog.showModal();
    return issued;
}

void VX_RENAM(ui::MainWindow& window, Definitions& definitions, const sestavy::QueryRow& definition) {
    // A blank title is not treated apart here; definitions.rename() gets it and decides.
    TitleDialog dialog(window, "VX_RENAM", "Vložení nového názvu ",
                       [&](const QString& title) { return definitions.rename(definition, title); });
    dialog.addPicture("rename");
    dialog.addOldTitle("Starý název:", definition.title);
    dialog.addNewTitle("Nový název:", definition.title);
    dialog.showModal();
}

} // namespace forms
