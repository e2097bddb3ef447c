/*
 * Builds the main toolbar from the rows of `toolbarMembers` and keeps track of which members can
 * be used. A press goes on to `ToolbarCommands`; the archive box comes back here first, as it
 * changes other members too. Enabling goes through `enable`, which holds back a member whose rule
 * fails. A window that freezes the buttons calls `StavTlac1` before and `StavTlac2` after, and
 * `saved_` holds the states in between.
 */
#include "delmaro/tb_hlavni.h"

#include "platform/ui/guarded.h"
#include "platform/ui/look.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace product {
namespace {

constexpr QColor red(255, 0, 0);
constexpr QColor blue(0, 0, 127);
constexpr QColor darkRed(190, 0, 0);
constexpr QColor navy(0, 0, 128);

// The first `setColor` sets the colour for all states of the widget, so the one for the disabled
// state has to follow it.
void setTextColour(QWidget& widget, const QColor& enabled, const QColor& disabled) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, enabled);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    widget.setPalette(palette);
}

Tool toolOf(library::Toolbar::Member member) {
    using enum library::Toolbar::Member;
    static const std::map<library::Toolbar::Member, Tool> tools{
        {CmdDel, Tool::CmdDel},   {CmdFind, Tool::CmdFind}, {cmdFilt, Tool::cmdFilt},
        {CmdTisk, Tool::CmdTisk}, {cmdGEN, Tool::cmdGEN},   {CmdExit, Tool::CmdExit},
        {cmdHelp, Tool::cmdHelp}, {CmdKonf, Tool::CmdKonf}, {chkLikvi, Tool::chkLikvi},
    };
    // `at` throws for a member that has no entry in the map, so a new one needs its pair here.
    return tools.at(member);
}

bool allHold(const host::Settings& settings, const std::vector<const char*>& flags) {
    // An empty list holds, so a member without a rule can always be enabled.
    return std::ranges::all_of(flags, [&](const char* flag) { return settings.flag(flag); });
}

} // namespace

// The box and the label are created without a parent; the toolbar takes ownership when `add` hands
// them to `addWidget`.
TbHlavni::TbHlavni(library::Desktop& desktop, ToolbarCommands commands)
    : QToolBar("Menu"), desktop_(desktop), commands_(commands), chkLikvi_(new QCheckBox("ARCHIV LIKVIDACE")),
      Txt1_(new QLabel) {
    setMovable(false);
    setIconSize({24, 24});
    // Takes the toolbar out of the window's context menu, where the user could otherwise hide it.
    toggleViewAction()->setVisible(false);
    // A click on the box leaves the keyboard focus in the form.
    chkLikvi_->setFocusPolicy(Qt::NoFocus);
    Txt1_->setContentsMargins(6, 0, 6, 0);
    for (const ToolDescription& member : toolbarMembers()) {
        if (member.tool == Tool::cmdHelp) {
            // The empty widget takes up the spare width and pushes the help button, its separator
            // and what follows to the right end.
            auto* stretch = new QWidget;
            stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            addWidget(stretch);
        }
        if (member.startsGroup) {
            addSeparator();
        }
        members_[member.tool] = add(member);
    }
    // Has to follow the loop, because `enable` looks the members up in `members_`.
    enableAll(ToolKind::Record, false);
    // `clicked` tells of the user's clicks only. `Refresh` sets the box with `setChecked`, which
    // would send `toggled` and start the switch again.
    ui::connectGuarded(desktop.context.errors, chkLikvi_, &QCheckBox::clicked, this,
                       [this](bool checked) { switchArchive(checked); });
}

// A control is only placed on the bar, while a button gets its picture and is connected to
// `press`. Both get their name and tool tip on the widget that stands for the action.
QAction* TbHlavni::add(const ToolDescription& member) {
    QAction* action = nullptr;
    if (member.kind == ToolKind::Control) {
        action = addWidget(member.tool == Tool::chkLikvi ? static_cast<QWidget*>(chkLikvi_) : Txt1_);
    } else {
        action = addAction(ui::icon(member.picture), member.toolTip);
        action->setObjectName(member.name);
        action->setStatusTip(member.toolTip);
        ui::connectGuarded(desktop_.context.errors, action, &QAction::triggered, this,
                           [this, tool = member.tool] { commands_.press(tool); });
    }
    QWidget* widget = widgetForAction(action);
    widget->setObjectName(member.name);
    widget->setToolTip(member.toolTip);
    action->setToolTip(member.toolTip);
    return action;
}

void TbHlavni::Show() {
    desktop_.window.addToolBar(Qt::TopToolBarArea, this);
    show();
    // New actions start enabled whatever their rule says. Passing each one's present state through
    // `enable` applies the rules before the user can press anything.
    for (const auto& [tool, action] : members_) {
        enable(tool, action->isEnabled());
    }
    Refresh();
}

// A second call before `StavTlac2` overwrites the saved states with the present ones. Help,
// configuration and the controls are not saved.
void TbHlavni::StavTlac1() {
    for (const ToolDescription& member : toolbarMembers()) {
        if (member.kind == ToolKind::Module || member.kind == ToolKind::Record || member.tool == Tool::CmdExit) {
            saved_[member.tool] = isToolEnabled(member.tool);
        }
    }
}

void TbHlavni::StavTlac2() {
    // The exchange empties `saved_`, so `hasSavedState` is false from here on. The states go
    // through `enable`, so a right lost in the meantime keeps its button disabled.
    for (const auto& [tool, enabled] : std::exchange(saved_, {})) {
        enable(tool, enabled);
    }
}

// With `lHod` the record buttons are on and the exit is off; without it, the reverse. The scans,
// the charts and the archive box come back only when the last form closes: `lHod` false, `lNic`
// false and a count of 2. A count of 3 leaves them disabled.
void TbHlavni::TlacEnabled(bool lHod, bool lNic) {
    enableAll(ToolKind::Record, lHod);
    enable(Tool::CmdExit, !lHod);
    // The count takes in the toolbar and the form that is closing.
    const bool lastFormCloses = !lHod && !lNic && desktop_.m_FormCount() == 2;
    for (const Tool tool : {Tool::cmdHwScan, Tool::cmdSwScan, Tool::CmdGrafy, Tool::chkLikvi}) {
        enable(tool, lastFormCloses);
    }
    enable(Tool::cmdHx, lastFormCloses && !desktop_.context.globals.plLikvidace);
}

void TbHlavni::Tlacitka(bool lHod) {
    enableAll(ToolKind::Module, lHod);
    Refresh();
}

void TbHlavni::setMemberEnabled(Member member, bool enabled) {
    enable(toolOf(member), enabled);
}

bool TbHlavni::isMemberEnabled(Member member) const {
    return isToolEnabled(toolOf(member));
}

// Controls are left out, so the archive box keeps its state and may be clicked while the buttons
// are frozen.
void TbHlavni::disableButtons() {
    for (const ToolKind kind : {ToolKind::Module, ToolKind::Record, ToolKind::Fixed}) {
        enableAll(kind, false);
    }
}

void TbHlavni::Refresh() {
    const host::Context& context = desktop_.context;
    const bool archive = context.globals.plLikvidace;
    chkLikvi_->setChecked(archive);
    setTextColour(*chkLikvi_, archive ? red : blue, archive ? darkRed : navy);

    const bool bulkEntry =
        std::ranges::any_of(std::array{"plHrZadOprUv", "plHrZadOprUp", "plHrZadOprPr", "plHrZadOprSr"},
                            [&](const char* flag) { return context.settings.flag(flag); });
    // One of the four flags is enough to turn the date dark red.
    const QColor dateColour = bulkEntry ? darkRed : navy;
    Txt1_->setText(context.globals.dAktDen.toString("dd/MM/yyyy"));
    setTextColour(*Txt1_, dateColour, dateColour);
}

bool TbHlavni::isToolEnabled(Tool tool) const {
    return members_.at(tool)->isEnabled();
}

// Disabling always works, while enabling needs every flag of the rule: `CmdGrafy`, for one, needs
// both "plPGrafy" and "lGraf".
void TbHlavni::enable(Tool tool, bool enabled) {
    members_.at(tool)->setEnabled(enabled && allHold(desktop_.context.settings, describe(tool).rule));
}

void TbHlavni::enableAll(ToolKind kind, bool enabled) {
    for (const ToolDescription& member : toolbarMembers()) {
        if (member.kind == kind) {
            enable(member.tool, enabled);
        }
    }
}

void TbHlavni::switchArchive(bool shown) {
    // Comes first, because it sets the `plLikvidace` that `Refresh` reads at the end.
    commands_.switchArchive(shown);
    for (const Tool tool : {Tool::cmdHwScan, Tool::cmdSwScan, Tool::cmdHwDopln, Tool::cmdHx}) {
        const bool usable = !shown && !desktop_.context.globals.lObnova;
        // Under a window that has frozen the buttons, the change waits until they are given back.
        if (hasSavedState()) {
            // Setting the button itself would unfreeze it now, and `StavTlac2` would then put the
            // old state back over it.
            saved_[tool] = usable;
        } else {
            enable(tool, usable);
        }
    }
    Refresh();
}

} // namespace product
