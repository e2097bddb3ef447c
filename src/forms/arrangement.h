#pragma once

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

class QFileDialog;

// The pieces that the generator's windows are laid out with.

namespace forms {

using Widgets = std::initializer_list<QWidget*>;

/// A row with some controls at its left end and the others at its right.
[[nodiscard]] QHBoxLayout* rowOf(Widgets left, Widgets right = {});
[[nodiscard]] QVBoxLayout* columnOf(Widgets widgets);
[[nodiscard]] QGroupBox* framed(const QString& heading, QLayout* content);

/// A label that never takes its text for mark-up, as it may come from a table.
[[nodiscard]] QLabel* plainLabel(const QString& name, const QString& text = {});
/// For texts whose columns are made with blanks.
void useFixedPitch(QWidget& widget);
/// The window does not rearrange itself when the control is hidden.
void keepRoomFor(QWidget& widget);
/// A file chooser wide enough for the size, type and date of a file, which its own size cuts down to a few letters.
void widenChooser(QFileDialog& chooser);

} // namespace forms
