#pragma once

#include "platform/table/lock.h"

#include <QString>

namespace host {

/// Keeps an operation from running at two stations at once.
class NamedLocks {
public:
    virtual ~NamedLocks() = default;

    /// Takes the lock of this name until the result goes. A refusal has been explained to the user.
    virtual table::Lock m_zamkni(const QString& name) = 0;
};

} // namespace host
