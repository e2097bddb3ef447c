#pragma once

#include <QIcon>
#include <QString>

namespace ui {

/// A caption as Qt wants it: "\<" in front of a letter marks the hot key, and "&" is an ordinary character.
[[nodiscard]] QString hotKey(const QString& caption);

/// The picture `icons/<name>.svg` of this folder.
[[nodiscard]] QIcon icon(const QString& name);

/// Makes Qt's own buttons, dialogs and calendars Czech. The main window calls it.
void installCzech();

} // namespace ui
