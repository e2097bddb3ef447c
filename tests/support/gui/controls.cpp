/*
 * Finds controls by the names a user would give them and works them with key events, mouse events
 * and signals. `usable` looks a control up through `findControl` and `isCalled` and refuses one
 * that is disabled or hidden; `click` and `fill` start from it. Keys go to the widget that has the
 * focus, so `fill` sets the focus before it types. A search that finds nothing ends in `fail`,
 * whose exception leaves the calling step or test.
 */
#include "support/gui/controls.h"

#include "support/testing.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <stdexcept>

namespace support {

namespace {

// A doubled mark stands for a real ampersand and is set aside while the single ones go: "Save &&
// &Close" becomes "Save & Close".
QString plain(QString caption) {
    return caption.replace("&&", "\x01").remove('&').replace('\x01', '&').trimmed();
}

bool isCalled(const QWidget& window, const QWidget* widget, const QString& name) {
    const QString wanted = name.trimmed();
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // An empty name fits every widget, so `control<T>(window)` finds a control by its type alone.
    if (wanted.isEmpty() || widget->objectName() == wanted || widget->toolTip().trimmed() == wanted ||
        (button && plain(button->text()) == wanted)) {
        return true;
    }
    return std::ranges::any_of(window.findChildren<QLabel*>(), [&](const QLabel* label) {
        return label->buddy() == widget && plain(label->text()) == wanted;
    });
}

[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

template <typename Control>
Control& usable(const QWidget& window, const QString& name) {
    auto& found = control<Control>(window, name);
    if (!found.isEnabled() || !found.isVisible()) {
        fail(QString("\"%1\" in %2 is disabled or hidden").arg(name, window.objectName()));
    }
    return found;
}

QWidget& focusOf(QWidget& window) {
    return window.focusWidget() ? *window.focusWidget() : window;
}

// Gives a point in viewport coordinates, as the mouse functions need when they are sent to
// `view.viewport()`.
QPoint cellCentre(QAbstractItemView& view, const QString& text, int column) {
    const auto row = textsOf(view, column).indexOf(text.trimmed());
    if (row < 0) {
        fail(QString("no row \"%1\" among: %2").arg(text, textsOf(view, column).join(" | ")));
    }
    const QModelIndex index = view.model()->index(static_cast<int>(row), column);
    // Scrolling comes first, since `visualRect` depends on the scroll position. The cut with the
    // viewport keeps the point visible for a cell wider than the view.
    view.scrollTo(index);
    return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

} // namespace

QWidget& findControl(const QWidget& window, const QString& name, const std::function<bool(QWidget*)>& suits) {
    QWidget* found = nullptr;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The first match stays unless it is hidden and a later one is visible. A hidden match is
        // still returned when there is no other.
        if (suits(widget) && isCalled(window, widget, name) &&
            (!found || (widget->isVisible() && !found->isVisible()))) {
            found = widget;
        }
    }
    if (!found) {
        fail(QString("no control \"%1\" in %2").arg(name, window.objectName()));
    }
    return *found;
}

void click(const QWidget& window, const QString& name) {
    auto& button = usable<QAbstractButton>(window, name);
    // `QAbstractButton::click` does not move the focus, so it is moved here, but only for buttons
    // that take it from a mouse.
    if (button.focusPolicy() & Qt::ClickFocus) {
        button.setFocus(Qt::MouseFocusReason);
    }
    button.click();
}

void fill(const QWidget& window, const QString& name, const QString& text) {
    auto& box = usable<QWidget>(window, name);
    box.setFocus();
    press(box, Qt::Key_A, Qt::ControlModifier);
    press(box, Qt::Key_Delete);
    type(box, text);
}

void type(QWidget& window, const QString& text) {
    for (const QChar c : text) {
        // The focus is asked for again at each letter, because a key may move it. For "a" the key
        // is `Key_A` (0x41) and the text stays "a"; the text carries the case.
        QTest::sendKeyEvent(QTest::Click, &focusOf(window), Qt::Key(c.toUpper().unicode()), QString(c), {});
    }
}

void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&focusOf(window), key, modifiers);
}

void pick(QComboBox& combo, const QString& text) {
    const int index = static_cast<int>(textsOf(combo).indexOf(text.trimmed()));
    if (index < 0 || !combo.isEnabled()) {
        fail(QString("cannot pick \"%1\" among: %2").arg(text, textsOf(combo).join(" | ")));
    }
    // `setCurrentIndex` emits neither `activated` nor `textActivated`, which Qt keeps for the
    // user's own choice, so both are emitted by hand, even when the entry was already the current
    // one.
    combo.setCurrentIndex(index);
    emit combo.activated(index);
    emit combo.textActivated(combo.itemText(index));
}

void pick(QAbstractItemView& view, const QString& text, int column) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellCentre(view, text, column));
}

void doubleClick(QAbstractItemView& view, const QString& text, int column) {
    // The point is worked out once, so both clicks hit the same place even if the first one
    // changes the view.
    const QPoint centre = cellCentre(view, text, column);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
}

QStringList textsOf(const QAbstractItemView& view, int column) {
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        texts << view.model()->index(row, column).data().toString().trimmed();
    }
    return texts;
}

QStringList textsOf(const QComboBox& combo) {
    // The rows of the popup's model are the indexes of the combo box, which lets `pick` hand a
    // position in this list to `setCurrentIndex`.
    return textsOf(*combo.view(), combo.modelColumn());
}

void screenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("DELMARO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        // Delivers what is still queued, such as layout requests, before the picture is taken.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name + ".png")));
    }
}

} // namespace support
