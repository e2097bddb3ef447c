#pragma once

namespace library {

/// The main toolbar, as forms see it.
class Toolbar {
public:
    /// The members that forms switch one by one.
    enum class Member { CmdDel, CmdFind, cmdFilt, CmdTisk, cmdGEN, CmdExit, cmdHelp, CmdKonf, chkLikvi };

    virtual ~Toolbar() = default;

    /// Saves which buttons are enabled.
    virtual void StavTlac1() = 0;
    /// Gives the saved state back, under the user's rights, and forgets it.
    virtual void StavTlac2() = 0;
    [[nodiscard]] virtual bool hasSavedState() const = 0;

    /// Sets the buttons for the state of the data forms: `lHod` when one is at rest, `lNic` when one is being edited,
    /// neither when one closes.
    virtual void TlacEnabled(bool lHod, bool lNic = false) = 0;
    /// Sets every module button whose rule holds.
    virtual void Tlacitka(bool lHod) = 0;
    virtual void setMemberEnabled(Member member, bool enabled) = 0;
    [[nodiscard]] virtual bool isMemberEnabled(Member member) const = 0;
    /// Disables every command button.
    virtual void disableButtons() = 0;
    /// Renews the colours and the date.
    virtual void Refresh() = 0;
};

/// What the toolbar's five record buttons call on the active form. A form answers those that it has a use for.
class RecordCommands {
public:
    virtual ~RecordCommands() = default;

    virtual void ZrusVetu() {} ///< Deletes the current record.
    virtual void Hledej() {}   ///< Finds a record.
    virtual void Filter() {}   ///< Sets a filter.
    virtual void Tisky() {}    ///< Prints.
    virtual void GenSest() {}  ///< Starts the report generator.
};

/// Saves the toolbar's state for as long as a modal window is open. Of nested windows only the outermost does.
class SavedToolbar {
public:
    /// Null where there is no toolbar.
    explicit SavedToolbar(Toolbar* toolbar) : toolbar_(toolbar), Druhy_(!toolbar || toolbar->hasSavedState()) {
        if (!Druhy_) {
            toolbar_->StavTlac1();
        }
    }
    ~SavedToolbar() {
        if (!Druhy_) {
            toolbar_->StavTlac2();
        }
    }
    SavedToolbar(const SavedToolbar&) = delete;
    SavedToolbar& operator=(const SavedToolbar&) = delete;

private:
    Toolbar* toolbar_;
    bool Druhy_; ///< Another window had saved the state before.
};

} // namespace library
