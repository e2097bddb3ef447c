/*
 * Builds the pad as data: availability checks and commands are lambdas that hold references and
 * read the settings and the form count only when called. The generator needs more than one open
 * form and the upkeep entries at most one, so the two kinds exclude each other. With the toolbar
 * alone the count is 1, and upkeep is offered.
 */
#include "sestavy/menu/report_menu.h"

#include "sestavy/menu/delivery.h"

namespace sestavy {

host::MenuPad reportMenu(host::Context& context, host::NamedLocks& locks, MenuCommands& commands) {
    const host::Settings& settings = context.settings;
    const auto padAvailable = [&settings] {
        return settings.flag("lSestavy") && !settings.flag("lSest") && !settings.flag("lZpracTxt");
    };
    const auto generatorAvailable = [&settings, &commands] {
        return commands.m_FormCount() > 1 && settings.flag("plPSestavy") && !commands.u_povolenimenu();
    };
    const auto upkeepAvailable = [&settings, &commands] {
        return commands.m_FormCount() <= 1 && settings.flag("plPSestavy");
    };
    const auto locked = [&locks](const char* name, auto command) {
        return [&locks, name, command] {
            // The lock lives until `command` returns, which for `Gen...` is when its window has
            // closed. Without the lock the command is skipped.
            if (const table::Lock lock = locks.m_zamkni(name)) {
                command();
            }
        };
    };
    const auto maintain = [&context, &commands] {
        // The order matters: `prepareMaintenance` refuses a store whose change is unfinished, so
        // recovery goes first.
        if (commands.recoverStore() && prepareMaintenance(context)) {
            commands.GenUdr();
        }
    };
    return {"Ses&tavy",
            {
                {"&Generátor sestav", [&commands] { commands.GenSes(); }, generatorAvailable, "generator"},
                {},
                {"&Archivace", locked("Sestavy Archivace", [&commands] { commands.GenArch(); }), upkeepAvailable,
                 "archive"},
                {"&Obnova", locked("Sestavy Obnova", [&commands] { commands.GenObn(); }), upkeepAvailable},
                {"&Reindex", locked("Sestavy Reindex", [&commands] { commands.GenRei(); }), upkeepAvailable},
                {"&Udržba", locked("Sestavy Údržba", maintain), upkeepAvailable},
            },
            padAvailable,
            "Generátor sestav ..."};
}

} // namespace sestavy
