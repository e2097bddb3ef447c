/*
 * Holds the one table that describes the toolbar's members. `TbHlavni` builds the bar from it and
 * takes the kinds and rules for enabling from it, and `ToolbarCommands` reads the names of the
 * forms to open.
 */
#include "delmaro/toolbar_members.h"

namespace product {

// The rows stand in the order of the bar. The vector is static, so the span and the references
// that `describe` gives out stay valid after the call. Values go by position: a row that has a
// form but no rule still needs an empty rule, as `cmdPrehledSw` has. `CmdGrafy` stands among the
// fixed buttons but is a `Module`, so that `Tlacitka` switches it with the registers.
std::span<const ToolDescription> toolbarMembers() {
    using enum Tool;
    using enum ToolKind;
    // clang-format off
    static const std::vector<ToolDescription> members{
        {cmdHx, "cmdHx", Module, false, "scan_client", "Halvex - zobrazení, scanování a zpracování dat",
         {"plPSpustHx"}},

        {cmdHwScan, "cmdHwScan", Module, true, "hardware_scan", "Zpracování textových souborů scanu HW",
         {"lPrisHw", "lPrisPr", "plPHwScan", "lHwScan"}, "HH_ZPRAC"},
        {cmdHW, "cmdHW", Module, false, "hardware", "Evidence hardware", {"plPS_HW"}, "HW_Main"},
        {cmdHwDopln, "cmdHwDopln", Module, false, "numbers",
         "Hromadné doplnění IČ, VČ, SČ pro hardware a příslušenství", {"plPS_HW"}, "Hw_Cisla"},
        {cmdPR, "cmdPR", Module, false, "accessories", "Evidence příslušenství", {"plPS_PR"}, "PR_Main"},

        {cmdSwScan, "cmdSwScan", Module, true, "software_scan", "Zpracování textových souborů scanu SW",
         {"lPrisSw", "plPSwScan", "lSwScan"}, "SW_Zprac"},
        {cmdSW, "cmdSW", Module, false, "software", "Evidence licencí software ", {"plPS_SW"}, "SW_Main"},
        {cmdPrehledSw, "cmdPrehledSw", Module, false, "balance", "Bilance software", {}, "c_soft"},

        {cmdLAN, "cmdLAN", Module, true, "network", "Evidence sítí", {"plPS_LAN"}, "Sit_Main"},
        {cmdPrLan, "cmdPrLan", Module, false, "network_device", "Evidence síťové techniky", {"plPS_PRLan"}, "PR_Lan"},

        {cmdPrVolne, "cmdPrVolne", Module, true, "assets", "Evidence ostatního majetku", {"plPS_PRVol"}, "PR_Vol"},

        {chkLikvi, "chkLikvi", Control, true, "", "\"Přepínač režimu aktuálních dat a archivu likvidace\""},

        {CmdDel, "CmdDel", Record, true, "delete", "Smazání věty"},
        {CmdFind, "CmdFind", Record, false, "find", "Hledání"},
        {cmdFilt, "cmdFilt", Record, false, "filter", "Nastavení filtru"},
        {CmdTisk, "CmdTisk", Record, false, "print", "Tisk sestav"},
        {cmdGEN, "cmdGEN", Record, false, "generator", "Generátor sestav"},

        {Txt1, "Txt1", Control, true, "",
         "Červeně - hodnoty Oprav se pamatují, modré - hodnoty Oprav se zadávají pokaždé"},

        {CmdKonf, "CmdKonf", Fixed, true, "configuration",
         "Změna parametrů Oprav a vybraných základních parametrů Konfigurace"},
        {CmdGrafy, "CmdGrafy", Module, false, "charts", "Modul Grafy", {"plPGrafy", "lGraf"}, "GRAFY"},

        {cmdHelp, "cmdHelp", Fixed, true, "help", "Nápověda"},
        {CmdExit, "CmdExit", Fixed, false, "exit", "Ukončení programu"},
    };
    // clang-format on
    return members;
}

// The result is dereferenced without a test, so every value of `Tool` must have a row; add both
// together.
const ToolDescription& describe(Tool tool) {
    // Searching the temporary span is allowed because its iterators point into the static vector
    // and outlive it.
    return *std::ranges::find(toolbarMembers(), tool, &ToolDescription::tool);
}

} // namespace product
