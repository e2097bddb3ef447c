#pragma once

#include "platform/base/messenger.h"
#include "platform/report/source.h"

#include <QString>

namespace ui {

class MainWindow;

/// Opens a layout file in the designer and waits until that is closed. Expressions are checked against `source`, which
/// also feeds the preview. Returns whether the layout was saved; throws as `report::loadLayout` does.
bool designReport(MainWindow& window, platform::Messenger& messenger, const QString& layoutPath,
                  const report::Source& source);

} // namespace ui
