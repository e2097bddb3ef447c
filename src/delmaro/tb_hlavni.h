#pragma once

#include "delmaro/toolbar_commands.h"
#include "library/application/start_up.h"

#include <QToolBar>

#include <map>

class QCheckBox;
class QLabel;

namespace product {

/// The register's main toolbar. It keeps which members are enabled; what they do is `ToolbarCommands`.
class TbHlavni : public QToolBar, public library::MainToolbar {
public:
    TbHlavni(library::Desktop& desktop, ToolbarCommands commands);

    void Show() override;
    void StavTlac1() override;
    void StavTlac2() override;
    [[nodiscard]] bool hasSavedState() const override { return !saved_.empty(); }
    void TlacEnabled(bool lHod, bool lNic = false) override;
    void Tlacitka(bool lHod) override;
    void setMemberEnabled(Member member, bool enabled) override;
    [[nodiscard]] bool isMemberEnabled(Member member) const override;
    void disableButtons() override;
    void Refresh() override;

    [[nodiscard]] bool isToolEnabled(Tool tool) const;

private:
    [[nodiscard]] QAction* add(const ToolDescription& member);
    /// A member whose rule does not hold stays disabled.
    void enable(Tool tool, bool enabled);
    void enableAll(ToolKind kind, bool enabled);
    void switchArchive(bool shown);

    library::Desktop& desktop_;
    ToolbarCommands commands_;
    QCheckBox* chkLikvi_;
    QLabel* Txt1_;
    std::map<Tool, QAction*> members_;
    std::map<Tool, bool> saved_;
};

} // namespace product
