/*
 * Plays with the program at random. A timer that starts when the event loop is about to block
 * calls act(), so input comes only while the program waits for it. act() runs one queued event, or
 * calls move() when the queue is empty. move() looks at what lies on top, has the choices there
 * gathered and lets choose() draw one. The counts in tries_ last from one sitAt to the next and
 * push the draw towards what was tried least.
 */
#include "app/stress/monkey.h"

#include "platform/ui/form.h"
#include "support/testing.h"

#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QToolBar>

#include <cmath>

namespace stress {
namespace {

Q_LOGGING_CATEGORY(moveLog, "delmaro.monkey", QtWarningMsg)

constexpr auto mainWindow = "main window";

template <typename Widget>
bool is(const QObject* object) {
    return qobject_cast<const Widget*>(object) != nullptr;
}

/// What of a widget its parents do not cut off.
QRect areaInSight(const QWidget& widget) {
    // The parent's area in sight is moved into this widget's coordinates. At x = 80 in a parent
    // 100 wide, a widget of width 50 keeps its first 20 pixels. Siblings that lie on top are not
    // considered.
    const QWidget* parent = widget.isWindow() ? nullptr : widget.parentWidget();
    return parent ? widget.rect() & areaInSight(*parent).translated(-widget.pos()) : widget.rect();
}

bool isUsable(const QWidget& widget) {
    return widget.isVisible() && widget.isEnabled() && !areaInSight(widget).isEmpty();
}

bool isUsable(const QAction& action) {
    return action.isVisible() && action.isEnabled() && !action.isSeparator();
}

QString nameOf(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return QString("%1 %2 %3")
        .arg(widget.metaObject()->className(), widget.objectName(),
             button ? button->text() + button->toolTip() : QString());
}

/// The part of a list or grid that its rows fill.
QRect filledArea(const QAbstractItemView& view) {
    const QRect whole = view.viewport()->rect();
    // The index is invalid when there are no rows, and the whole view counts. Otherwise the area
    // ends two pixels below the last row: a bottom of 59 gives a height of 62.
    const QRect lastRow = view.visualRect(view.model()->index(view.model()->rowCount() - 1, 0));
    return lastRow.isValid() ? whole.intersected({0, 0, whole.width(), lastRow.bottom() + 3}) : whole;
}

} // namespace

Monkey::Monkey(unsigned seed) : dice_(seed) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
    // Work that handles events now and then takes no input meanwhile. Its loop is awake, and never about to block.
    const QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    QObject::connect(events, &QAbstractEventDispatcher::awake, &timer_, [this] { programWaits_ = false; });
    QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, &timer_, [this] {
        programWaits_ = true;
        // The loop blocks many times; a timer that already runs is left alone, or it could be put
        // off again and again.
        if (!timer_.isActive()) {
            timer_.start(1);
        }
    });
}

void Monkey::sitAt(ui::MainWindow& window, int moves, std::function<void()> leave) {
    window_ = &window;
    // movesMade_ counts on through all sittings: after 200 moves, 50 more set the limit to 250,
    // and move 251 may leave.
    lastMove_ = movesMade_ + moves;
    // The odds of turning from a form to the main window are one in 4 in a third of the sittings
    // and one in 25 in the others; for a modal form they are halved.
    steadiness_ = below(3) == 0 ? 4 : 25;
    leave_ = std::move(leave);
    events_.clear();
}

void Monkey::act() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!window_ || !programWaits_) {
        return;
    }
    if (dialog && !is<QMessageBox>(dialog)) {
        dialog->close();
    } else if (events_.empty()) {
        move();
    } else {
        // Taken off the queue before it runs, as it may open a dialog whose own loop enters act()
        // again.
        const auto event = std::move(events_.front());
        events_.pop_front();
        event();
    }
}

void Monkey::move() {
    QWidget* popup = QApplication::activePopupWidget();
    ui::Form* form = window_->activeForm();
    const auto* notice = window_->findChild<QLabel*>("notice");
    ++movesMade_;
    // The order matters: an open popup or message box is dealt with before the limit of moves is
    // looked at, so leave_ does not meet one.
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        choose("menu", inMenu(*menu));
    } else if (popup) {
        below(4) == 0 ? pressAnyKey() : click(*popup, pointIn(popup->rect()));
    } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        choose("message " + box->text(), inMessage(*box));
    } else if (movesMade_ > lastMove_) {
        leave_();
    } else if (notice->isVisible() && !form) {
        press(Qt::Key_Space);
    } else if (!form && window_->modalForm()) {
        ADD_FAILURE() << "The program waits for a form that is out of sight: "
                      << window_->modalForm()->name().toStdString();
        leave_();
    } else if (!form || below(form->isModalForm() ? 2 * steadiness_ : steadiness_) == 0) {
        if (window_->forms().empty()) {
            onBareWindow();
        }
        choose(mainWindow, inMainWindow());
    } else {
        ++visits_[form->name()];
        choose(form->name(), inForm(*form));
    }
}

void Monkey::choose(const QString& place, const Choices& choices) {
    std::vector<double> limits;
    double total = 0;
    for (const Choice& choice : choices) {
        limits.push_back(total += weightOf(place, choice));
    }
    constexpr int grain = 1'000'000;
    // Weights 1, 0.5 and 2 give the limits 1, 1.5 and 3.5. A draw of 0.4 falls on 1.4 and so on
    // the second choice. An empty list makes at() throw.
    const Choice& chosen = choices.at(std::ranges::lower_bound(limits, total * below(grain) / grain) - limits.begin());
    // Counted first, as make() may go on into a nested loop with further moves.
    ++tries_[place + chosen.name];
    qCDebug(moveLog).noquote() << movesMade_ << place.simplified() << "->" << chosen.name;
    chosen.make();
}

double Monkey::weightOf(const QString& place, const Choice& choice) const {
    static const QRegularExpression waysOut("Zpět|Zavřít|Konec|Ukončení|Návrat|Nápověda");
    const QString name = QString(choice.name).remove('&');
    const int tries = tries_.value(place + choice.name);
    // After 8 tries an appeal of 1 is worth 1/9, and a way out 1/27, but a favourite 3/3 = 1 in a
    // form and 40/3 in the main window. Favourites fade only with the square root and so stay
    // attractive.
    if (name.contains(favourites_)) {
        // The main window offers many ways, of which few lead to the favourites.
        return choice.appeal * (place == mainWindow ? 40 : 3) / std::sqrt(1 + tries);
    }
    return choice.appeal / (1 + tries) / (name.contains(waysOut) ? 3 : 1);
}

Monkey::Choices Monkey::inMenu(QMenu& menu) {
    Choices choices{{"Esc", 0.3, [this] { press(Qt::Key_Escape); }}};
    for (QAction* action : menu.actions()) {
        if (isUsable(*action)) {
            choices.push_back({action->text(), 1, [this, &menu, action] {
                                   click(menu, menu.actionGeometry(action).center());
                                   pause();
                               }});
        }
    }
    return choices;
}

Monkey::Choices Monkey::inMessage(QMessageBox& box) {
    Choices choices;
    for (QAbstractButton* button : box.buttons()) {
        addControl(*button, button->text(), choices);
    }
    choices.push_back({"Esc", 0.1, [this] { press(Qt::Key_Escape); }});
    return choices;
}

Monkey::Choices Monkey::inMainWindow() {
    Choices choices{{"key", 1, [this] { pressAnyKey(); }},
                    {"anywhere", 2, [this] { poke(*window_, pointIn(window_->rect())); }},
                    {"close box", 0.2, [this] { window_->close(); }}};
    QMenuBar* bar = window_->menuBar();
    for (QAction* pad : bar->actions()) {
        if (bar->isEnabled() && isUsable(*pad)) {
            // A menu weighs as much as it has entries, so that those in a long menu are not drawn
            // more rarely.
            choices.push_back({pad->text(), 1.0 * pad->menu()->actions().size(),
                               [this, bar, pad] { click(*bar, bar->actionGeometry(pad).center()); }});
        }
    }
    for (const QToolBar* toolbar : window_->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        for (QAbstractButton* tool : toolbar->findChildren<QAbstractButton*>()) {
            addControl(*tool, nameOf(*tool), choices);
        }
    }
    return choices;
}

Monkey::Choices Monkey::inForm(ui::Form& form) {
    QWidget* frame = form.parentWidget();
    Choices choices{{"key", 6, [this] { pressAnyKey(); }},
                    {"anywhere", 1, [this, frame] { poke(*frame, pointIn(frame->rect())); }},
                    {"close box", 0.3, [frame] { frame->close(); }}};
    // Buttons go by their caption. Other controls get a number, which also counts the unusable
    // ones, so a control keeps its name and its tries when a neighbour is hidden.
    for (int number = 0; QWidget * control : form.findChildren<QWidget*>()) {
        addControl(*control, nameOf(*control) + (is<QAbstractButton>(control) ? "" : QString::number(++number)),
                   choices);
    }
    return choices;
}

void Monkey::addControl(QWidget& control, const QString& name, Choices& choices) {
    if (!isUsable(control)) {
        return;
    }
    const auto add = [&](double appeal, std::function<void()> make) { choices.push_back({name, appeal, make}); };
    const QRect area = areaInSight(control);
    if (const auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // The face of a check box ends with its caption.
        const QPoint face(std::min(area.center().x(), area.left() + 8), area.center().y());
        // The click lands 8 pixels from the left edge, or in the middle of a narrow button: a
        // width of 10 gives x = 4.
        add(button->isCheckable() ? 0.7 : 1.5, [=, this, &control] { click(control, face); });
    } else if (const auto* header = qobject_cast<QHeaderView*>(&control)) {
        // A header is an item view too, so it has to be asked for before the views.
        add(1.5, [=, this] { poke(*header->viewport(), pointIn(header->viewport()->rect())); });
    } else if (const auto* view = qobject_cast<QAbstractItemView*>(&control)) {
        add(3, [=, this] { poke(*view->viewport(), pointIn(filledArea(*view))); });
    } else if (control.testAttribute(Qt::WA_InputMethodEnabled) || is<QAbstractSpinBox>(&control)) {
        add(0.6, [=, this, &control] {
            click(control, pointIn(area));
            typeAnything();
        });
    } else if (is<QComboBox>(&control) || is<QTabBar>(&control)) {
        add(1, [=, this, &control] { click(control, pointIn(area)); });
    } else if (is<QScrollBar>(&control) || control.focusPolicy() & Qt::ClickFocus) {
        // A control that reaches none of these branches, such as a plain label, gets no choice at
        // all.
        add(is<QScrollBar>(&control) ? 0.2 : 3, [=, this, &control] { poke(control, pointIn(area)); });
    }
}

} // namespace stress
