/*
 * Shows the value that the wizard's draft compares with and reads back what the user enters: in
 * one box, two for a range, eighteen for a list, or a combo box of fields. The widgets are built
 * once; activate() fills and shows those that the present draft needs, and commit() carries their
 * contents back to the wizard. usedBoxes() decides for filling, focusing and reading alike, so the
 * three always agree. The draft is the lasting record, and any switch of source has to commit
 * before the boxes are filled again.
 */
#include "forms/conditions/wizard/value_page.h"

#include "forms/arrangement.h"
#include "forms/conditions/wizard/operators.h"
#include "forms/conditions/wizard/value_check.h"
#include "forms/conditions/wizard/value_picker.h"
#include "library/controls/controls.h"

#include <QGridLayout>

#include <algorithm>

namespace forms {
namespace {

using sestavy::OperatorCode;
using sestavy::ValueSource;

constexpr int listRows = 6;
constexpr int expressionWidth = 70;
constexpr int numberWidth = 15;

// Numbers get a fixed width and number of decimals instead of the field's length. A stored value
// with more decimals is still shown whole, because ValueBox drops a format that would change it.
text::Shape shapeOf(const Draft& draft) {
    const text::Type type = valueTypeOf(draft.field.type);
    if (type == text::Type::Number) {
        return {type, numberWidth, nDec_count};
    }
    // The text in which a field is sought is usually longer than the field.
    const bool isUnbounded = draft.code == OperatorCode::ContainedIn || draft.code == OperatorCode::NotContainedIn;
    // Width 0 stands for no limit.
    return {type, isUnbounded ? 0 : draft.field.length};
}

/// "@!" says only that the comparison ignores letter case, so a typed text keeps its own.
QString pictureOf(const sestavy::DictionaryField& field) {
    return field.picture.trimmed() == "@!" ? QString() : field.picture.trimmed();
}

} // namespace

ValuePage::ValuePage(ui::Form& form, Wizard& wizard, std::function<void()> changed)
    : form_(form), wizard_(wizard), changed_(std::move(changed)), cSayFldDesc_(new library::mlblnapis({})) {
    cSayFldDesc_->setObjectName("cSayFldDesc");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cSayFldDesc_);
    // The order matters: usedBoxes() takes the first two boxes for single values and ranges and
    // the rest for lists.
    layout->addLayout(buildBoxes());
    layout->addLayout(buildListBoxes());
    layout->addLayout(buildButtons());
    layout->addStretch();
    // Which boxes are needed is known only when activate() reads the draft.
    for (ValueBox* box : boxes_) {
        box->hide();
    }
}

ValueBox* ValuePage::addBox(const QString& name) {
    const QString buttonName = "Na" + QString::number(boxes_.size() + 1);
    // The draft is read when the button is pressed, so one box serves whichever field is current
    // by then.
    return boxes_.emplace_back(new ValueBox(form_, name, buttonName, [this] { return pickStored(); }));
}

QLayout* ValuePage::buildBoxes() {
    auto* grid = new QGridLayout;
    label_from_ = new QLabel("Od :");
    label_to_ = new QLabel("Do:");
    grid->addWidget(label_from_, 0, 0);
    grid->addWidget(label_to_, 1, 0);
    grid->addWidget(addBox("text1"), 0, 1);
    grid->addWidget(addBox("text2"), 1, 1);
    boxes_[0]->edit().setStatusTip("Type in a comparison value");
    boxes_[1]->edit().setStatusTip("Type in a comparison value for this field");
    for (ValueBox* box : boxes_) {
        // The source and operator are asked when editing ends, because the same box may hold an
        // expression, where the quotes belong to the text literal.
        form_.on(&box->edit(), &QLineEdit::editingFinished, [this, box] {
            if (takesPlainText()) {
                box->unquote();
            }
        });
    }
    Combo_compare2fld_ = new QComboBox;
    Combo_compare2fld_->setObjectName("Combo_compare2fld");
    Combo_compare2fld_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form_.on(Combo_compare2fld_, &QComboBox::currentIndexChanged, [this] {
        wizard_.pick(static_cast<std::size_t>(Combo_compare2fld_->currentIndex()));
        changed_();
    });
    grid->addWidget(Combo_compare2fld_, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    return grid;
}

QLayout* ValuePage::buildListBoxes() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    for (int place = 0; place < static_cast<int>(longestInList); ++place) {
        // The number is padded to two digits: Text01 to Text18.
        ValueBox* box = addBox(QString("Text%1").arg(place + 1, 2, 10, QChar('0')));
        // Ignoring the width hint lets the three columns share whatever width the page has.
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Fills downwards, six to a column: place 7 goes to row 1, column 1.
        grid->addWidget(box, place % listRows, place / listRows);
    }
    return grid;
}

QLayout* ValuePage::buildButtons() {
    btn_compare2fld_ = form_.button({}, [this] { toggle(ValueSource::Field); });
    btn_expression_ = form_.button({}, [this] { toggle(ValueSource::Expression); });
    const auto test = [this] {
        // Tests the text as it stands in the box, so nothing has to be committed first.
        testExpression(wizard_.conditions().generator, boxes_[0]->edit().text());
        focusValue();
    };
    btn_test_ = form_.button("Test výrazu", test, "Kontroluje zda je vložený výraz vpořádku");
    return rowOf({btn_test_, btn_compare2fld_, btn_expression_});
}

// The span points into boxes_, which grows only while the constructor builds the page.
std::span<ValueBox* const> ValuePage::usedBoxes() const {
    const Draft& draft = wizard_.draft();
    const std::span all(boxes_);
    // When there are fields to choose from, the combo box takes the place of all the boxes.
    if (!wizard_.choices().empty()) {
        return {};
    }
    // A list uses the boxes from index 2 on, a range the first two, and any other operator the
    // first alone.
    return draft.code == OperatorCode::InList ? all.subspan(2) : all.first(draft.code == OperatorCode::Between ? 2 : 1);
}

bool ValuePage::takesPlainText() const {
    const Draft& draft = wizard_.draft();
    return draft.source == ValueSource::Typed && sestavy::isTextual(draft.field.type) &&
           draft.code != OperatorCode::InList;
}

text::Value ValuePage::pickStored() const {
    const Draft& draft = wizard_.draft();
    ValuePicker picker(form_.mainWindow(), wizard_.conditions().generator.context, draft.field);
    picker.showModal();
    const text::Value& picked = picker.VybHod();
    // An expression needs the value as a literal of its own syntax. An empty result stays empty,
    // so ValueBox can tell that nothing was picked.
    return draft.source == ValueSource::Expression && !picked.isEmpty() ? expr::literalOf(picked) : picked;
}

// Must run again after any change of field, operator or source, since nothing here follows the
// draft by itself. The focus is set last, when the right widgets are shown.
void ValuePage::activate() {
    const Draft& draft = wizard_.draft();
    cSayFldDesc_->setText(draft.field.description + ' ' + operatorPhrase(draft.code, draft.field.type, draft.source));
    fillBoxes();
    fillChoices();
    showButtons();
    showTint();
    focusValue();
}

void ValuePage::fillBoxes() {
    const Draft& draft = wizard_.draft();
    const std::span used = usedBoxes();
    for (ValueBox* box : boxes_) {
        box->setVisible(std::ranges::find(used, box) != used.end());
    }
    // Only a range uses exactly two boxes, so the size is enough to tell it.
    label_from_->setVisible(used.size() == 2);
    label_to_->setVisible(used.size() == 2);
    for (std::size_t index = 0; index < used.size(); ++index) {
        if (draft.source == ValueSource::Expression) {
            used[index]->setFormat({.width = expressionWidth}, {});
            used[index]->setValue(draft.operand);
        } else {
            used[index]->setFormat(shapeOf(draft), pictureOf(draft.field));
            // Beyond the stored values the draft gives the type's empty value. A list of three
            // thus fills three boxes, and the other fifteen are blanked below.
            used[index]->setValue(draft.value(index));
        }
        if (draft.code == OperatorCode::InList && draft.value(index).isEmpty()) {
            // A zero is no value of a list, and eighteen of them would hide those that are.
            used[index]->edit().clear();
        }
    }
}

void ValuePage::fillChoices() {
    // Clearing and refilling move the index. Unblocked, pick() would receive -1 cast to a huge
    // number, and the wizard's choice would be replaced before it is read below.
    const QSignalBlocker quiet(Combo_compare2fld_);
    Combo_compare2fld_->clear();
    for (const sestavy::ComparableField& choice : wizard_.choices()) {
        Combo_compare2fld_->addItem(choice.description);
    }
    Combo_compare2fld_->setCurrentIndex(static_cast<int>(wizard_.choice()));
    Combo_compare2fld_->setVisible(!wizard_.choices().empty());
}

void ValuePage::showButtons() {
    const bool isField = wizard_.draft().source == ValueSource::Field;
    // While a field is being compared the button stays, whatever the wizard allows, because it is
    // the way back to a typed value.
    btn_compare2fld_->setVisible(isField || wizard_.mayCompareToField());
    btn_compare2fld_->setText(isField ? "Porovnat s hodnotou" : "Porovnat s položkou");
    btn_compare2fld_->setToolTip(isField ? "Porovnat položku s jinou hodnotou"
                                         : "Porovnat hodnotu položky s jinou položkou");
    const bool isExpression = wizard_.draft().source == ValueSource::Expression;
    btn_expression_->setVisible(wizard_.mayUseExpression());
    btn_expression_->setText(isExpression ? "Vložit hodnotu" : "Vložit výraz");
    btn_expression_->setToolTip(isExpression ? "Vložit porovnávací hodnotu" : "Použít výraz pro porovnávací hodnotu");
    btn_test_->setVisible(isExpression);
}

void ValuePage::showTint() {
    const ValueSource source = wizard_.draft().source;
    const bool isTinted = source == ValueSource::Field || source == ValueSource::Expression;
    // A palette without colours of its own undoes the tint of an earlier source.
    QPalette colours;
    if (isTinted) {
        colours.setColor(QPalette::Window,
                         source == ValueSource::Field ? QColor(164, 200, 240) : QColor(128, 255, 255));
        // Both tints are light, so black keeps the labels readable where the desktop theme has
        // light text.
        colours.setColor(QPalette::WindowText, Qt::black);
    }
    setPalette(colours);
    // A child widget paints its own background colour only when this is on.
    setAutoFillBackground(isTinted);
}

void ValuePage::focusValue() {
    const std::span used = usedBoxes();
    used.empty() ? Combo_compare2fld_->setFocus() : used.front()->edit().setFocus();
}

bool ValuePage::commit() {
    bool arePossible = true;
    std::vector<text::Value> values;
    for (ValueBox* box : usedBoxes()) {
        if (takesPlainText()) {
            // Done here as well because the box may still have the focus, with its editingFinished
            // yet to come.
            box->unquote();
        }
        const std::optional<text::Value> value = box->edit().value();
        // exchange() gives true only the first time, so the focus goes to the first box with an
        // impossible value and later ones don't take it away.
        if (!value && std::exchange(arePossible, false)) {
            box->edit().setFocus();
        }
        // An impossible value is entered as empty and not left out, so the others keep their
        // places: the upper limit of a range stays at index 1.
        values.push_back(value.value_or(text::Value::empty(valueTypeOf(wizard_.draft().field.type))));
    }
    // The wizard gets the values even when one was impossible; the result tells the caller whether
    // to go on.
    wizard_.enter(std::move(values));
    return arePossible;
}

void ValuePage::toggle(ValueSource source) {
    // What was typed must reach the draft before the source changes, or refilling the boxes would
    // lose it. The result is ignored so that an impossible value doesn't prevent the switch.
    commit();
    wizard_.toggleSource(source);
    // The switch may have ended the wizard's open state, and then there is nothing to show again.
    // The listener is told in either case.
    if (wizard_.state() == Wizard::State::Open) {
        activate();
    }
    changed_();
}

} // namespace forms
