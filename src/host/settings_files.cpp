#include "host/settings_files.h"

namespace host {

void saveSettings(const Globals& globals, const Settings& settings, const QStringList& names) {
    files::Variables stored = files::loadVariables(globals.cSouMem);
    for (const auto& [name, value] : settings.values) {
        if (!stored.contains(name) || names.contains(name, Qt::CaseInsensitive)) {
            stored[name] = value;
        }
    }
    files::saveVariables(globals.cSouMem, stored, "I_");
}

} // namespace host
