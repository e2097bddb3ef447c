#pragma once

#include "host/context.h"
#include "host/menu.h"
#include "host/named_locks.h"

namespace sestavy {

/// What the "Sestavy" pad asks of the program around it. Each `Gen...` returns when its window has closed.
class MenuCommands {
public:
    virtual ~MenuCommands() = default;

    /// The number of open forms, with the main toolbar as one of them.
    [[nodiscard]] virtual int m_FormCount() = 0;
    /// True while the host forbids the generator.
    [[nodiscard]] virtual bool u_povolenimenu() = 0;
    /// Clears up after an interrupted change of the store. False, after telling the user, when the store is not whole.
    [[nodiscard]] virtual bool recoverStore() = 0;

    virtual void GenSes() = 0;  ///< The generator.
    virtual void GenArch() = 0; ///< Archives the definition store.
    virtual void GenObn() = 0;  ///< Restores it from an archive.
    virtual void GenRei() = 0;  ///< Rebuilds its tables and indexes.
    virtual void GenUdr() = 0;  ///< Brings it into line with the delivered dictionary.
};

/// The "Sestavy" pad. The three arguments must outlive it.
[[nodiscard]] host::MenuPad reportMenu(host::Context& context, host::NamedLocks& locks, MenuCommands& commands);

} // namespace sestavy
