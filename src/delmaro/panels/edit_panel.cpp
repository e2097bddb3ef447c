#include "delmaro/panels/edit_panel.h"

#include "library/controls/binding.h"
#include "library/controls/validation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace product {
namespace {

/// A box up to this length keeps its own width.
constexpr int longestCode = 14;

bool isMemo(const PanelBox& box) {
    return box.length == 0;
}

} // namespace

EditPanel::EditPanel(library::BaseForm& form, PanelDescription description) : form_(form) {
    auto* layout = new QVBoxLayout(this);
    auto* sideBySide = new QHBoxLayout;
    layout->setContentsMargins({});
    layout->addLayout(sideBySide);
    for (const PanelFrame& frame : description) {
        (isMemo(frame.boxes.front()) ? static_cast<QBoxLayout*>(layout) : sideBySide)->addWidget(frameOf(frame), 1);
    }
}

QWidget* EditPanel::frameOf(const PanelFrame& frame) {
    auto* group = new QGroupBox(frame.title);
    auto* grid = new QGridLayout(group);
    QHBoxLayout* line = nullptr;
    int row = -1;
    for (const PanelBox& description : frame.boxes) {
        QWidget* box = boxOf(description);
        if (description.label) {
            line = new QHBoxLayout;
            grid->addLayout(line, ++row, 1);
        }
        if (description.label && !isMemo(description)) {
            grid->addWidget(new library::mlabel(description.label, box), row, 0);
        }
        const bool isShort = !isMemo(description) && description.length <= longestCode;
        line->addWidget(box, isShort ? 0 : 1, isShort ? Qt::AlignLeft : Qt::Alignment());
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(isMemo(frame.boxes.back()) ? row : row + 1, 1);
    return group;
}

QWidget* EditPanel::boxOf(const PanelBox& description) {
    table::Cursor& records = *form_.mainTable();
    QWidget* control = nullptr;
    if (isMemo(description)) {
        auto* box = new QPlainTextEdit;
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        new library::Binding(form_, box, records, description.field);
        control = box;
    } else {
        auto* box = new library::mtextbox;
        new library::Binding(form_, box, records, description.field, description.mask);
        box->setMaxLength(std::min(box->maxLength(), description.length));
        new library::Validation(form_, box, [this, box, &description] { return Valid(*box, description.check); });
        control = box;
    }
    control->setObjectName(description.name);
    control->setToolTip(description.toolTip);
    return control;
}

bool EditPanel::Valid(QLineEdit& box, const BoxCheck& check) const {
    if (check.dropsBlanks) {
        box.setText(box.text().remove(' '));
    }
    if (check.ifEmpty && box.text().trimmed().isEmpty()) {
        form_.context().warn(check.ifEmpty);
        return false;
    }
    return !check.unique || isUnique(box.objectName());
}

bool EditPanel::isUnique(const QString& box) const {
    host::Context& context = form_.context();
    context.globals.lChyba = false;
    const bool passed = context.errors.guard(form_.name() + '.' + box + ".Valid", [this] {
        if (const auto tag = form_.mainTable()->violatedTag()) {
            throw platform::Error(platform::DuplicateKey, *tag);
        }
    });
    context.globals.lChyba = false;
    return passed;
}

obrazek::obrazek() {
    auto* picture = new QLabel;
    picture->setPixmap(ui::icon("edit").pixmap(QSize(20, 20), devicePixelRatioF()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(picture);
    row->addWidget(new library::mlblnapis("AKTUALIZACE"));
}

aktual::aktual(const table::Cursor& records) : records_(records) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    const auto add = [row](const char* label, library::txtvypis* box, const char* name, const char* toolTip) {
        constexpr int characters = 10;
        box->setFormat({.width = characters});
        box->setObjectName(name);
        box->setToolTip(toolTip);
        row->addSpacing(10);
        row->addWidget(new library::mlabel(label));
        row->addWidget(box);
    };
    add("Datum aktualizace", txtAktual_, "txtAktual", "Datum aktualizace");
    add("Aktualizoval", txtAktual_Nam_, "txtAktual_Nam", "Jméno uživatele, který naposledy aktualizoval");
}

void aktual::Refresh() {
    txtAktual_->setValue(records_.value("AKTUAL"));
    txtAktual_Nam_->setValue(records_.value("AKTUAL_NAM"));
}

} // namespace product
