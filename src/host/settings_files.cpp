#include "host/settings_files.h"

namespace host {

void saveSettings(const Globals& globals, const Settings& settings, const QStringList& names) {
    // Stations save settings of their own into one file: what another saved since this one read it must stay.
    files::changeVariables(
        globals.cSouMem,
        [&](files::Variables& stored) {
            for (const auto& [name, value] : settings.values) {
                if (!stored.contains(name) || names.contains(name, Qt::CaseInsensitive)) {
                    stored[name] = value;
                }
            }
        },
        "I_");
}

} // namespace host
