#pragma once

#include "library/desktop.h"

#include <map>

namespace forms {

/// One visit to the configuration. Its switches change the host's values at once; unless the change is accepted, they
/// are all put back when this object goes.
class ConfigurationChange {
public:
    explicit ConfigurationChange(library::Desktop& desktop);
    ~ConfigurationChange();
    ConfigurationChange(const ConfigurationChange&) = delete;
    ConfigurationChange& operator=(const ConfigurationChange&) = delete;

    /// Saves the switches and puts them into effect. When saving throws, nothing has been put into effect.
    void accept();

private:
    void save() const;
    void endBulkEntries() const;
    void updatePrintForms() const;
    void sizeMainWindow() const;

    library::Desktop& desktop_;
    host::Settings& settings_;
    std::map<QString, bool> paPoleKonfVyb_; ///< The switches as they were found.
};

} // namespace forms
