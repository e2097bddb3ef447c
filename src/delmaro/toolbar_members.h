#pragma once

#include <span>
#include <vector>

namespace product {

/// The members of the main toolbar, in their order.
enum class Tool {
    cmdHx,
    cmdHwScan,
    cmdHW,
    cmdHwDopln,
    cmdPR,
    cmdSwScan,
    cmdSW,
    cmdPrehledSw,
    cmdLAN,
    cmdPrLan,
    cmdPrVolne,
    chkLikvi,
    CmdDel,
    CmdFind,
    cmdFilt,
    CmdTisk,
    cmdGEN,
    Txt1,
    CmdKonf,
    CmdGrafy,
    cmdHelp,
    CmdExit,
};

enum class ToolKind {
    Module,  ///< A button that opens a register or a tool.
    Record,  ///< A button that acts on the active form.
    Fixed,   ///< Any other button.
    Control, ///< No button.
};

struct ToolDescription {
    Tool tool;
    const char* name;
    ToolKind kind;
    bool startsGroup;
    const char* picture;
    const char* toolTip;
    std::vector<const char*> rule; ///< The rights and module flags that must all hold for it to be enabled.
    const char* form = nullptr;    ///< The host's form that it opens.
};

[[nodiscard]] std::span<const ToolDescription> toolbarMembers();
[[nodiscard]] const ToolDescription& describe(Tool tool);

} // namespace product
