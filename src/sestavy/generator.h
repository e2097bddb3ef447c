#pragma once

#include "host/context.h"
#include "platform/text/code_page.h"
#include "sestavy/store/definition_store.h"

#include <QString>

namespace sestavy {

class ManagerWindows;
class SetupWindows;

/// The title of the generator's message boxes.
inline constexpr auto PrgName = "Generátor sestav";

/// What the generator's procedures and windows share from its start to its end.
struct Generator {
    Generator(host::Context& hostContext, ManagerWindows& manager, SetupWindows& setup, QString dataDicId);

    host::Context&
        context; ///< Its globals name the folders: `Path` (data), `PathSestQ` (layouts), `PathTisk` (output).
    platform::Messenger& messenger;
    ManagerWindows& managerWindows;
    SetupWindows& setupWindows;

    QString cDataDic_id;   ///< The entity whose filters and reports are worked on, such as "HW".
    DefinitionStore store; ///< The tables of GEN_SEST. They close when the generator ends.

    bool lDebug_mode = false; ///< Conditions can be shown as expressions, and a run lists its SELECT.
    bool lPower_user = true;  ///< Users may type expressions as comparison values.
    bool Sest_Sirka = false;  ///< Layouts are generated in landscape.
    text::CodePage nKodStranka = text::CodePage::Windows1250; ///< Of exported text files and older tables.

    // Message boxes under the generator's title.
    void warn(const QString& text) const { messenger.warn(text, PrgName); }
    void stop(const QString& text) const { messenger.stop(text, PrgName); }
    void inform(const QString& text) const { messenger.inform(text, PrgName); }
};

} // namespace sestavy
