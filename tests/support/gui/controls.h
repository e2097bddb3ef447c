#pragma once

// Using a window as its user does. A control is found by its object name, its caption (without the hot-key mark), its
// tool tip, or the caption of the label whose buddy it is. One that is missing, hidden or disabled fails the test.

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

#include <functional>

namespace support {

/// Visible controls are preferred. Throws when there is none.
[[nodiscard]] QWidget& findControl(const QWidget& window, const QString& name,
                                   const std::function<bool(QWidget*)>& suits);

template <typename Control = QWidget>
[[nodiscard]] Control& control(const QWidget& window, const QString& name = {}) {
    return static_cast<Control&>(
        findControl(window, name, [](QWidget* widget) { return dynamic_cast<Control*>(widget) != nullptr; }));
}

/// Presses a button, check box or option button.
void click(const QWidget& window, const QString& name);
/// Replaces the content of a text box by typing.
void fill(const QWidget& window, const QString& name, const QString& text);
/// Types into the control that has the focus within `window`, or into `window` itself. Czech letters work.
void type(QWidget& window, const QString& text);
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Picks the entry with this text, blanks around it aside.
void pick(QComboBox& combo, const QString& text);
/// Clicks, or double-clicks, the first row whose cell in `column` has this text, blanks around it aside.
void pick(QAbstractItemView& view, const QString& text, int column = 0);
void doubleClick(QAbstractItemView& view, const QString& text, int column = 0);
/// The texts of a list, or of one column of a grid, without blanks around them.
[[nodiscard]] QStringList textsOf(const QAbstractItemView& view, int column = 0);
[[nodiscard]] QStringList textsOf(const QComboBox& combo);

/// Saves `<name>.png` in the folder that the environment variable DELMARO_SCREENSHOTS names; without it, does nothing.
void screenshot(QWidget& window, const QString& name);

} // namespace support
