/*
 * Lets the user edit a report layout in a modal form and tells the caller whether it was saved.
 * The constructor loads the layout and builds an editor from it, which the sheet and the property
 * panel then share. An edit on the sheet refreshes the whole form, while one in the panel
 * refreshes the sheet alone. Saving and leaving both first tell of a length that was refused, and
 * nothing is saved while the panel reports a faulty expression.
 */
#include "platform/ui/designer/designer.h"

#include "platform/files/path.h"
#include "platform/report/layout_file.h"
#include "platform/table/cursor.h"
#include "platform/ui/designer/properties.h"
#include "platform/ui/designer/sheet.h"
#include "platform/ui/preview/preview.h"
#include "platform/ui/preview/report_output.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QTimer>

namespace ui {
namespace {

// In the layout's own units, not in pixels or millimetres. A new field starts 8000 wide, a new
// label half of that, 4000.
constexpr double newObjectWidth = 8000;

class Designer : public Form {
public:
    // The sheet and the panel work on the rows of the caller's source, so that source must outlive
    // the form.
    Designer(MainWindow& window, platform::Messenger& messenger, const QString& path, const report::Source& source)
        : Form(window, "Designer", "Návrhář sestav - " + files::nameOf(report::layoutPath(path))),
          messenger_(messenger), path_(path), source_(source), stored_(report::loadLayout(path)), editor_(stored_),
          scroller_(new QScrollArea(this)), sheet_(new Sheet(editor_, source.rows, scroller_)),
          properties_(new Properties(*this, editor_, source.rows)) {
        scroller_->setWidget(sheet_);
        scroller_->setWidgetResizable(true);
        scroller_->setBackgroundRole(QPalette::Dark);
        scroller_->setFocusPolicy(Qt::NoFocus);
        auto* column = new QVBoxLayout(this);
        column->addLayout(buildButtons());
        column->addWidget(scroller_, 1);
        column->addWidget(properties_);
        on(sheet_, &Sheet::edited, [this] { refresh(); });
        // The panel is not refreshed in turn: that would refill the box being typed in, and put
        // the last good expression in place of one that has just failed its check.
        on(properties_, &Properties::edited, [this] { sheet_->refresh(); });
        on(properties_, &Properties::lengthRefused, [this](const QString& whatItTakes) {
            // Kept apart from the text, because telling empties `refusal_` while `saveAndClose`
            // must still learn that a length was refused.
            lengthRefused_ = true;
            refusal_ = "Zadaná hodnota není platná ...\n" + whatItTakes;
            // Told once the focus has gone where the user sent it: a message box that opens in the middle of a change
            // of focus may, as it closes, give the focus back to the box that was being left.
            QTimer::singleShot(0, this, [this] { tellRefusal(); });
        });
        setSizeButtons(true);
        // Width and height are capped separately: 1000 by 900 becomes 1000 by 600.
        resize(largeFormSize(window).boundedTo({1200, 600}));
        // Must follow `buildButtons`, as it enables or disables `remove_`, which is null until
        // then.
        refresh();
        sheet_->setFocus();
    }

    [[nodiscard]] bool saved() const { return saved_; }

protected:
    void Init() override {
        mainWindow().setMessage("Page Up a Page Down vybírají, šipky posouvají, šipky se Shiftem mění velikost.");
    }
    void Destroy() override { mainWindow().setMessage({}); }

    bool QueryUnload() override {
        tellRefusal();
        if (editor_.layout() == stored_) {
            return true;
        }
        const auto answer = messenger_.show(
            {"Uložit změny sestavy?", platform::Icon::Question, windowTitle(), platform::Buttons::YesNoCancel});
        // No closes without saving. Yes closes only if `save` succeeds, so a faulty expression
        // keeps the form open, as does Cancel.
        return answer == platform::Answer::No || (answer == platform::Answer::Yes && save());
    }

private:
    QLayout* buildButtons() {
        const auto addLabel = [this] { add(report::Object::label("Text", 0, 0, newObjectWidth / 2)); };
        const auto addField = [this] {
            // The cursor's first field serves as the starting expression, so its schema must have
            // at least one field.
            add(report::Object::field(source_.rows.schema()[0].name.toLower(), 0, 0, newObjectWidth));
        };
        remove_ = button(
            "Odst\\<ranit", [this] { remove(); }, "Odstranění vybraného objektu (Delete)");
        auto* leave = button(
            "\\<Zpět", [this] { askToClose(); }, "Ukončení návrháře");
        setCancelButton(leave);
        auto* row = new QHBoxLayout;
        row->addWidget(button("Nový \\<popisek", addLabel, "Přidání textu do vybraného pásma"));
        row->addWidget(button("Nový úda\\<j", addField, "Přidání položky nebo výrazu do vybraného pásma"));
        row->addWidget(remove_);
        row->addStretch();
        row->addWidget(button("N\\<áhled", [this] { preview(); }));
        row->addWidget(button(
            "\\<Uložit", [this] { saveAndClose(); }, "Uložení sestavy a ukončení návrháře"));
        row->addWidget(leave);
        return row;
    }

    void refresh() {
        sheet_->refresh();
        properties_->refresh();
        remove_->setEnabled(!editor_.hasBandSelected());
        if (!editor_.hasBandSelected()) {
            const QPoint corner = sheet_->pixelsOf(editor_.frameOf(editor_.selection())).topLeft();
            scroller_->ensureVisible(corner.x(), corner.y());
        }
    }

    void add(report::Object object) {
        editor_.add(std::move(object));
        // Comes before `focusText`, since it rewrites the text box and would undo the selection
        // made there.
        refresh();
        properties_->focusText();
    }

    void remove() {
        editor_.remove();
        // Moved before `refresh`, which may disable the button that was just pressed; Qt would
        // then pass the focus on to some other control.
        sheet_->setFocus();
        refresh();
    }

    /// A layout in the making may well fail on some page, and that must not put the unsaved work at risk.
    void preview() {
        platform::ErrorHandling& errors = mainWindow().errors();
        const auto explaining = errors.install([this](const platform::ErrorReport& report) {
            messenger_.warn(report.error.text(), windowTitle());
            return platform::Recovery::GoOn;
        });
        // Previews the layout as it stands in the editor, with changes that are not yet in the
        // file.
        errors.guard(name(), [this] { previewReport(mainWindow(), editor_.layout(), source_); });
    }

    bool save() {
        if (!properties_->problem().isEmpty()) {
            messenger_.warn("Výraz není platný: " + properties_->problem(), windowTitle());
            properties_->focusText();
            return false;
        }
        report::saveLayout(editor_.layout(), path_);
        // Set only after the file is written: if `saveLayout` throws, the caller is not told of a
        // save.
        saved_ = true;
        return true;
    }

    void saveAndClose() {
        // A length that is still being typed counts when its box is left, and one that is refused keeps the form open.
        lengthRefused_ = false;
        // Taking the focus from a length box makes it read its text at once, so a refusal has set
        // `lengthRefused_` before it is tested below.
        sheet_->setFocus();
        tellRefusal();
        if (!lengthRefused_ && save()) {
            release();
        }
    }

    /// Before the designer does anything else, so that no refusal goes untold.
    void tellRefusal() {
        if (!refusal_.isEmpty()) {
            // Emptied before the message box opens. The timer set by the same refusal may still
            // fire while the box is open or later, and then finds nothing to tell.
            messenger_.warn(std::exchange(refusal_, {}), windowTitle());
        }
    }

    platform::Messenger& messenger_;
    QString path_;
    report::Source source_;
    // The layout as loaded, against which `QueryUnload` looks for changes. It must be declared
    // before `editor_`, which is built from it.
    report::Layout stored_;
    report::LayoutEditor editor_;
    bool saved_ = false;
    bool lengthRefused_ = false;
    QString refusal_; ///< Not yet told.

    QScrollArea* scroller_;
    Sheet* sheet_;
    Properties* properties_;
    QPushButton* remove_ = nullptr;
};

} // namespace

bool designReport(MainWindow& window, platform::Messenger& messenger, const QString& layoutPath,
                  const report::Source& source) {
    Designer designer(window, messenger, layoutPath, source);
    designer.showModal();
    return designer.saved();
}

} // namespace ui
