#pragma once

#include "host/context.h"
#include "host/named_locks.h"

namespace app {

/// Each name is a byte of one file in the application root, so a lock ends with the process that held it.
class FileLocks : public host::NamedLocks {
public:
    explicit FileLocks(host::Context& context) : context_(context) {}

    table::Lock m_zamkni(const QString& name) override;

private:
    host::Context& context_;
};

} // namespace app
