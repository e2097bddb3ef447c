#include "app/stress/monkey.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace stress {
namespace {

constexpr Qt::Key plainKeys[]{Qt::Key_Tab,      Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Return,
                              Qt::Key_Space,    Qt::Key_Escape, Qt::Key_Up,      Qt::Key_Down,      Qt::Key_Down,
                              Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Home,    Qt::Key_End,       Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete,  Qt::Key_Backspace, Qt::Key_Menu};

constexpr const char* texts[]{
    "",
    "1",
    "0",
    "7",
    "-5",
    "12,5",
    "3.25",
    "99999999999999999999",
    "01.02.2020",
    "31.02.2021",
    "31129999",
    "a",
    "N",
    "HW000003",
    "Žluťoučký kůň",
    "  x ",
    "ch",
    "'",
    "\"]'[",
    "*?",
    "%1 &b <i>",
    "(",
    "1+",
    "€Ω",
    "CISLO",
    "HARDWARE.CENA>5",
    "Příliš dlouhý text, který se do žádného z krátkých údajů nevejde, a přece jej někdo celý napíše"};

/// A place for the mouse that outlives the widget.
struct Spot {
    Spot(QWidget& widget, QPoint point)
        : window(widget.window()->windowHandle()), place(widget.mapTo(widget.window(), point)) {}

    [[nodiscard]] std::function<void()> event(QTest::MouseAction action, Qt::MouseButton button) const {
        return [*this, action, button] {
            if (window && QRect({}, window->size()).contains(place)) {
                QTest::mouseEvent(action, window, button, {}, place);
            }
        };
    }

    QPointer<QWindow> window;
    QPoint place;
};

/// Part of a path is the path of something else.
bool focusHoldsPath() {
    const auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box && (box->text().contains('/') || box->text().contains('\\'));
}

} // namespace

void Monkey::click(QWidget& widget, QPoint point, Qt::MouseButton button) {
    events_.push_back(Spot(widget, point).event(QTest::MousePress, button));
    events_.push_back(Spot(widget, point).event(QTest::MouseRelease, button));
}

void Monkey::doubleClick(QWidget& widget, QPoint point) {
    events_.push_back(Spot(widget, point).event(QTest::MouseDClick, Qt::LeftButton));
}

void Monkey::drag(QWidget& widget, QPoint from, QPoint to) {
    events_.push_back(Spot(widget, from).event(QTest::MousePress, Qt::LeftButton));
    events_.push_back(Spot(widget, (from + to) / 2).event(QTest::MouseMove, Qt::NoButton));
    events_.push_back(Spot(widget, to).event(QTest::MouseMove, Qt::NoButton));
    events_.push_back(Spot(widget, to).event(QTest::MouseRelease, Qt::LeftButton));
}

void Monkey::poke(QWidget& widget, QPoint point) {
    switch (below(8)) {
    case 0:
    case 1: click(widget, point, Qt::RightButton); break;
    case 2: drag(widget, point, pointIn(widget.rect())); break;
    case 3:
    case 4: doubleClick(widget, point); break;
    default: click(widget, point);
    }
}

QWindow* Monkey::keyboardWindow() const {
    const QWidget* dialog = QApplication::activeModalWidget();
    return (dialog ? dialog : window_.data())->windowHandle();
}

void Monkey::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    events_.push_back([=, this] {
        if (!focusHoldsPath() || key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Escape ||
            QApplication::activeModalWidget()) {
            QTest::keyClick(keyboardWindow(), key, modifiers);
        }
    });
}

void Monkey::pressAnyKey() {
    const auto letter = Qt::Key(Qt::Key_A + below(26));
    const Qt::Key plain = plainKeys[below(std::size(plainKeys))];
    switch (below(12)) {
    case 0: press(Qt::Key(Qt::Key_F1 + below(12))); break;
    case 1: press(letter, Qt::ControlModifier); break;
    case 2: press(plain, below(2) == 0 ? Qt::ControlModifier : Qt::ShiftModifier); break;
    case 3: typeAnything(); break;
    case 4:
        press(letter, Qt::AltModifier);
        pause();
        break;
    default: press(plain);
    }
}

void Monkey::typeAnything() {
    const QString text = texts[below(std::size(texts))];
    const bool replaces = below(4) != 0;
    events_.push_back([=, this] {
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()); box && (replaces || focusHoldsPath())) {
            box->selectAll();
            QTest::keyClick(keyboardWindow(), Qt::Key_Delete);
        }
        // Outside a text box every letter may be a command.
        const QWidget* focus = QApplication::focusWidget();
        for (const QChar c : focus && focus->testAttribute(Qt::WA_InputMethodEnabled) ? text : text.left(1)) {
            QTest::sendKeyEvent(QTest::Click, keyboardWindow(), Qt::Key(c.toUpper().unicode()), QString(c), {});
        }
    });
}

void Monkey::pause() {
    events_.push_back([this] { timer_.start(130); });
}

} // namespace stress
