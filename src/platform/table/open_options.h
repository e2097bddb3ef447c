#pragma once

#include <QString>

namespace table {

struct OpenOptions {
    QString alias; ///< Empty for the name of the file.
    bool exclusive = false;
    bool readOnly = false;
    /// Ignores the index file and the container, so that a table opens although they are damaged, foreign or missing.
    /// Unless it is exclusive too, it can then only be read.
    bool bare = false;
};

} // namespace table
