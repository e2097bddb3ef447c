/*
 * Builds the parts of the record forms from descriptions: bound controls, frames of fields, list
 * columns, whole pages and the record menu. Field names first pass through presentFields, so one
 * description can serve tables that lack some of its fields. fieldFrame turns each remaining name
 * into an Entry bound to the form's main table, and fillDetailPage arranges such frames under a
 * heading. Text that depends on the current record sits in a RecordLabel, which asks its source
 * again on Refresh. The page and frame builders read the main table's cursor at once, so it must
 * be open before they run.
 */
#include "app/forms/controls.h"

#include "app/forms/record_keeper.h"
#include "delmaro/panels/edit_panel.h"
#include "forms/dialogs/hled_vaz.h"
#include "library/controls/binding.h"
#include "library/controls/mcombobox.h"
#include "library/controls/menulib.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace app {

namespace {

using library::Binding;
using Property = table::Container::Property;

constexpr auto markField = "POMOC";
constexpr int markWidth = 28;

/// A line of text that follows the current record.
class RecordLabel : public library::mlabel, public library::Refreshable {
public:
    explicit RecordLabel(std::function<QString()> source) : mlabel(""), source_(std::move(source)) {
        // The width of the text is ignored, so a long name cannot widen the form; shorten cuts the
        // text to whatever width the layout gives.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    void Refresh() override {
        // A hidden label does not ask its source, which may have to search another table. It keeps
        // its old text until it is refreshed while visible.
        if (isVisible()) {
            whole_ = source_();
            shorten();
        }
    }

protected:
    // A new width needs only a new cut of the text already held, not another call of the source.
    void resizeEvent(QResizeEvent* /*event*/) override { shorten(); }

private:
    void shorten() {
        setText(fontMetrics().elidedText(whole_, Qt::ElideRight, width()));
        // The tooltip shows the full text only when some of it has been cut off.
        setToolTip(text() == whole_ ? QString() : whole_);
    }

    QString whole_;
    std::function<QString()> source_;
};

QString commentOf(const library::BaseForm& form, const QString& source) {
    return form.desktop().records->m_GetFieldProp(source, Property::Comment).trimmed();
}

const table::Field& fieldOf(const table::Cursor& records, const QString& name) {
    // The field must exist in the table; callers pass names that presentFields has let through.
    return records.schema()[records.schema().indexOf(name)];
}

/// The tag that sorts by the field, after the link if there is one.
QString sortTag(const table::Cursor& records, const QString& field, const QString& Vazba) {
    // The plus sign at the end of both texts makes whole parts of the key match. For NAZEV the
    // start is "NAZEV+", which fits a tag on NAZEV+CISLO but not one on NAZEVPC. With a link it
    // becomes "link+NAZEV+". A tag with a filter is passed over, as it would hide rows. An empty
    // result means that no tag sorts by the field.
    const QString start = (Vazba.isEmpty() ? field : Vazba + '+' + field) + '+';
    const auto found = std::ranges::find_if(records.tags(), [&](const table::Tag& tag) {
        return tag.filter.isEmpty() && QString(tag.key + '+').startsWith(start);
    });
    return found == records.tags().end() ? QString() : found->name;
}

/// Which record the page is about, as its list is out of sight.
QWidget* heading(const library::DataForm& form) {
    // The label keeps a reference to the form and reads the cursor at each refresh, so the form
    // must outlive it.
    auto* label = new RecordLabel([&form] {
        const table::Cursor& records = *form.mainTable();
        QStringList parts;
        for (const QString& field : presentFields(records, "CISLO NAZEVPC NAZEV VERZE SUBJECT")) {
            parts << records.text(field);
        }
        return parts.join("   ");
    });
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

QLayout* headingWithLastChange(const library::DataForm& form) {
    auto* row = new QHBoxLayout;
    row->addWidget(heading(form), 1);
    // The last change is shown only where the table has both fields.
    if (presentFields(*form.mainTable(), "AKTUAL AKTUAL_NAM").size() == 2) {
        row->addWidget(new product::obrazek);
        row->addWidget(new product::aktual(*form.mainTable()));
    }
    return row;
}

/// A field and what stands for it in the layout.
struct Entry {
    QWidget* control;
    QWidget* beside = nullptr;
    bool wide = true; ///< It takes the room that there is.
};

/// Lets the user look the linked record up by its name, or by its key where it has none.
void addFinder(library::DataForm& form, QComboBox& combo, const Link& link) {
    // The combo box must be editable, as the icon sits in its line edit.
    QAction* find = combo.lineEdit()->addAction(ui::icon("find"), QLineEdit::TrailingPosition);
    find->setToolTip("Vyhledání podle názvu (F3)");
    find->setShortcut(Qt::Key_F3);
    // A form can hold several such boxes, each with F3. The key therefore works only in the box
    // that has the focus, and the action is added to the combo box as well as to its line edit.
    find->setShortcutContext(Qt::WidgetShortcut);
    combo.addAction(find);
    // The link is held by reference and must live as long as the combo box.
    form.on(find, &QAction::triggered, [&form, &combo, &link] {
        // A session of its own, so moving through the table here leaves the form's cursors where
        // they are.
        table::DataSession session(form.context().sessionSettings);
        table::Cursor& target = session.open(form.context().globals.inData(link.target), {.readOnly = true});
        const QString key = keyFields(target).front();
        // Starts on no record, so that closing the dialog without a choice is recognised below and
        // the code in the box stays.
        target.goTo(0);
        // Sorts by NAZEVPC, else by NAZEV, else by the key, whichever the table has first.
        forms::Hled_Vaz(form.desktop(), target,
                        sortTag(target, presentFields(target, "NAZEVPC NAZEV").value(0, key), {}))
            .showModal();
        if (!target.atEnd()) {
            combo.setEditText(target.text(key));
        }
    });
}

/// A combo box over the linked list, with the name that a code stands for.
Entry linkEntry(library::DataForm& form, const Link& link) {
    table::Cursor& records = *form.mainTable();
    const host::Globals& globals = form.context().globals;
    const table::Cursor& target = sideCursor(globals, form.session(), link.target);
    const QString key = keyFields(target).front();
    auto* combo =
        new library::mcombobox(form, QString("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(key, target.alias()),
                               library::Lookup{target.alias(), target.alias() + '.' + key, target.order()});
    combo->lLimitToList = true;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(9);
    addFinder(form, *combo, link);
    new Binding(form, combo, records, link.key);
    const QString name = presentFields(target, "NAZEVPC NAZEV").value(0, key);
    // The linked table has no name field, so there is nothing to show beside the code and the box
    // takes the whole width.
    if (name == key) {
        return {combo};
    }
    // The name is copied because it is a local variable. The other captures refer to objects that
    // outlive this function, and must outlive the label too.
    auto* label = new RecordLabel([&, name] { return targetOf(globals, link, records).text(name); });
    label->setForegroundRole(QPalette::PlaceholderText);
    // The label follows the text in the box as well, so it does not wait for a move to another
    // record.
    form.on(combo, &QComboBox::editTextChanged, [label] { label->Refresh(); });
    return {combo, label, false};
}

Entry entryFor(library::DataForm& form, const QString& name) {
    constexpr int widestShortText = 12;
    table::Cursor& records = *form.mainTable();
    const text::Shape shape = fieldOf(records, name).shape();
    // Links are tested first, since a linked key is an ordinary text field by its shape and would
    // otherwise get a plain text box.
    if (const Link* link = linkOf(records.alias(), name)) {
        return linkEntry(form, *link);
    }
    if (shape.memo) {
        auto* box = new QPlainTextEdit;
        // The height is left to the layout, so the box takes what the page has to spare.
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        new Binding(form, box, records, name);
        return {box};
    }
    if (shape.type == text::Type::Logical) {
        auto* box = new library::chkbox;
        new Binding(form, box, records, name);
        return {box};
    }
    auto* box = new library::mtextbox;
    new Binding(form, box, records, name, name == "PSC" ? "999 99" : "");
    // Only text wider than 12 characters stretches: a field of 12 keeps its natural size, one of
    // 13 takes the room. Numbers and dates stay narrow at any width.
    return {box, nullptr, shape.type == text::Type::Text && shape.width > widestShortText};
}

QLayout* cellOf(const Entry& entry) {
    auto* cell = new QHBoxLayout;
    cell->setSpacing(6);
    cell->addWidget(entry.control, entry.wide ? 1 : 0);
    // What stands beside the control takes the spare room; without it, an empty stretch keeps a
    // narrow control at the left.
    if (entry.beside) {
        cell->addWidget(entry.beside, 1);
    } else if (!entry.wide) {
        cell->addStretch(1);
    }
    return cell;
}

bool isMemoGroup(const table::Cursor& records, const FieldGroup& group) {
    // Counts the fields that the table really has, so a group with one memo left after the
    // filtering is a memo group too.
    const QStringList fields = presentFields(records, group.fields);
    return fields.size() == 1 && fieldOf(records, fields.front()).shape().memo;
}

} // namespace

QStringList presentFields(const table::Cursor& records, const char* fields) {
    QStringList present = namesIn(fields);
    // Keeps the order of the description, which decides the order of columns and controls.
    present.removeIf([&](const QString& field) { return !records.schema().find(field); });
    return present;
}

QString labelOf(const library::BaseForm& form, const QString& source) {
    static const QMap<QString, QString> uncaptioned{
        {"ZAVOD", "Závod"}, {"DOCAS", "Dočasný SW"}, {"SOUCAST_PC", "Součást PC"}, {"IP", "IP adresa"}};
    const QString caption = form.desktop().records->m_GetFieldProp(source, Property::Caption).trimmed();
    // The caption from the database comes first, then the table above, then the field's comment.
    // The part after the dot is looked up: "HARDWARE.IP" gives "IP" and so "IP adresa".
    return caption.isEmpty() ? uncaptioned.value(source.section('.', 1), commentOf(form, source)) : caption;
}

library::GridLayout columnsOf(const library::BaseForm& form, const table::Cursor& records, const char* fields,
                              const QString& Vazba) {
    library::GridLayout columns;
    for (const QString& field : presentFields(records, fields)) {
        const QString source = records.alias() + '.' + field;
        // The mark is a narrow column without a title or a sort tag.
        if (field == markField) {
            columns.push_back({source, "", "", markWidth, false, "Znacka"});
        } else {
            columns.push_back({source, labelOf(form, source), sortTag(records, field, Vazba)});
        }
    }
    return columns;
}

library::GridLayout printableColumns(const library::BaseForm& form, const FormDescription& description) {
    const table::Cursor& records = *form.mainTable();
    QStringList fields = presentFields(records, description.columns) + presentFields(records, description.fields);
    for (const DetailPage& page : description.pages) {
        for (const FieldGroup& group : page.groups) {
            fields += presentFields(records, group.fields);
        }
    }
    // The first occurrence stays, so the columns of the list lead and the fields found only on the
    // pages follow.
    fields.removeDuplicates();
    fields.removeIf([&](const QString& field) { return field == markField || fieldOf(records, field).shape().memo; });
    return columnsOf(form, records, qPrintable(fields.join(' ')));
}

void showRecordMenu(library::DataForm& form) {
    std::vector<library::MenuEntry> entries;
    std::vector<std::function<void()>> commands;
    // Adds to both lists at once, so that the position of an entry is also that of its command.
    const auto offer = [&](const char* prompt, const char* message, std::function<void()> command) {
        entries.push_back({prompt, message});
        commands.push_back(std::move(command));
    };
    // Without the visible buttons the first two entries are missing and the numbers shift: choice
    // 1 is then the deletion. This is why commands are found by position and not by fixed numbers.
    if (form.CmgNew->isVisible()) {
        offer("\\<Nová věta", "Přidání nové věty", [&] { form.CmgNew->CmdNew->click(); });
        offer("\\<Oprava", "Oprava aktuální věty", [&] { form.CmgNew->CmdOprava->click(); });
    }
    offer("\\<Smazání", "Smazání věty", [&] { form.ZrusVetu(); });
    offer("\\<Hledání", "Hledání v seznamu", [&] { form.Hledej(); });
    offer("\\<Filtr", "Nastavení filtru", [&] { form.Filter(); });
    offer("\\<Tisk", "Tisk seznamu", [&] { form.Tisky(); });
    // Choices count from 1, and a value of 0 or less runs nothing.
    if (const int chosen = library::ShowMenu(form.mainWindow(), entries); chosen > 0) {
        commands[chosen - 1]();
    }
}

QWidget* fieldFrame(library::DataForm& form, const FieldGroup& group, int columns) {
    const table::Cursor& records = *form.mainTable();
    const QStringList fields = presentFields(records, group.fields);
    const bool memo = isMemoGroup(records, group);
    // Rounds up, and the fields fill one column after the other: five fields in two columns give
    // (5 + 2 - 1) / 2 = 3 rows, three fields on the left and two on the right. With no fields the
    // result can be 0, but then the loop that divides by it does not run.
    const int rows = static_cast<int>(fields.size() + columns - 1) / columns;
    auto* frame = new QGroupBox(group.title);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    for (int index = 0; const QString& field : fields) {
        const QString source = records.alias() + '.' + field;
        const Entry entry = entryFor(form, field);
        entry.control->setObjectName(field);
        entry.control->setToolTip(commentOf(form, source));
        const int row = index % rows;
        // Each column of fields takes two of the grid, the label and the control. With three rows,
        // the field at index 3 goes to row 0, grid column 2. The index advances here, so the row
        // has to be computed before.
        const int column = index++ / rows * 2;
        // A memo fills its frame, whose title already names it.
        if (!memo) {
            grid->addWidget(new library::mlabel(labelOf(form, source), entry.control), row, column);
        }
        grid->addLayout(cellOf(entry), row, column + 1);
        grid->setColumnStretch(column + 1, 1);
    }
    // For a memo the spare height goes to its own row. Otherwise it goes to the empty row below
    // the last field, which keeps the fields together at the top.
    grid->setRowStretch(memo ? 0 : rows, 1);
    return frame;
}

void fillDetailPage(library::DataForm& form, QWidget& page, const DetailPage& description) {
    auto* layout = new QVBoxLayout(&page);
    auto* fields = new QHBoxLayout;
    auto* memos = new QHBoxLayout;
    layout->addLayout(headingWithLastChange(form));
    layout->addLayout(fields);
    // This row alone stretches, so spare height goes to the memos and the panel.
    layout->addLayout(memos, 1);
    for (const FieldGroup& group : description.groups) {
        QWidget* frame = fieldFrame(form, group);
        // The frames of a row share its width, and those that spell out the names of their codes get more.
        const bool namesCodes = ui::childrenOfType<RecordLabel>(*frame).size() > 1;
        // With the natural width ignored, the factors 4 and 3 below decide how the frames share
        // the row.
        frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        (isMemoGroup(*form.mainTable(), group) ? memos : fields)->addWidget(frame, namesCodes ? 4 : 3);
    }
    if (!description.panel.empty()) {
        memos->addWidget(new product::EditPanel(form, description.panel));
    }
    // With nothing in the lower row to take the spare height, a stretch holds the rest at the top.
    if (memos->count() == 0) {
        layout->addStretch(1);
    }
}

void fillChildPage(library::DataForm& form, QWidget& page, const ChildList& description) {
    // The child table must already be open in the form's session, with its order set to the link.
    table::Cursor& children = form.session().cursor(description.table);
    auto* grid = new library::mgrid(form, QString("Grd_") + description.table);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(heading(form));
    layout->addWidget(grid, 1);
    // The order is the link's tag, which is named after its field.
    grid->Vazba = keyExpression(children.order(), *form.mainTable(), children);
    grid->Tabulky = children.alias();
    grid->ZmenaVzhledu = true;
    grid->Init(children, columnsOf(form, children, description.columns, grid->Vazba));
}

} // namespace app
