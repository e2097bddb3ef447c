/*
 * Turns the generator's window calls into calls of replaceable function members, so a test scripts
 * a window by assigning one of them before the work starts. The manager, set-up, browse and print
 * windows are logged in `shown` before their handler runs, so windows opened from within a handler
 * follow the one that opened them. Handlers such as `onSetup` and `onPick` get the caller's object
 * by reference, and what they return goes back to the caller unaltered.
 */
#pragma once

#include "sestavy/conditions/condition_list.h"
#include "sestavy/manager_windows.h"
#include "sestavy/run/driver.h"
#include "sestavy/setup_windows.h"

#include <functional>

namespace support {

/// Stands in for the generator's windows. Each does what its function says; left alone, the set-up window presses
/// "Spustit" once, every dialog is cancelled and the rest only record that they were shown.
class ScriptedWindows : public sestavy::ManagerWindows, public sestavy::SetupWindows {
public:
    using Run = sestavy::RunContext;

    // The overrides below call their handler without testing it, so an empty std::function
    // assigned here would throw std::bad_function_call.
    std::function<void(sestavy::Generator&)> onManager = [](auto&) {};
    std::function<void(sestavy::ConditionContext&)> onEdit = [](auto&) {};
    std::function<bool(sestavy::Condition&)> onAskValue = [](auto&) { return false; };
    // Runs the report while `showSetup` is still active, so whatever windows the run opens are
    // logged after "setup".
    std::function<void(Run&)> onSetup = [](Run& run) { sestavy::runReport(run); };
    std::function<bool(sestavy::Pick&)> onPick = [](auto&) { return false; };
    std::function<std::optional<sestavy::Mark>(sestavy::Mark preset)> onMark = [](auto) { return std::nullopt; };
    std::function<bool(Run&)> onDetailSummary = [](auto&) { return false; };
    std::function<void(table::Cursor&, const std::vector<sestavy::BrowseColumn>&)> onBrowse = [](auto&, auto&) {};
    std::function<bool(const QStringList&)> onRegenerate = [](auto&) { return false; };
    std::function<void(Run&, table::Cursor&)> onPrint = [](auto&, auto&) {};
    std::function<bool()> onEscape = [] { return false; };

    QStringList shown; ///< "manager", "setup", "browse", "print" and what became of the host's form, in order.
    QString text;      ///< The last text that was shown.

    // A form "Main" is logged as "Main down" when it is minimised and as "Main up" otherwise.
    void minimal(const QString& form, bool minimised) override { shown << form + (minimised ? " down" : " up"); }
    void showManager(sestavy::Generator& generator) override {
        shown << "manager";
        onManager(generator);
    }
    void editConditions(sestavy::ConditionContext& conditions) override { onEdit(conditions); }
    // Hands on the asked condition alone, by reference, so the handler can fill in its value in
    // place; `row` must be a valid index.
    bool askValue(sestavy::ConditionContext& conditions, std::size_t row) override {
        return onAskValue(conditions.aCondition[row]);
    }

    void showSetup(Run& run) override {
        shown << "setup";
        onSetup(run);
    }
    bool pickFields(Run&, sestavy::Pick& pick) override { return onPick(pick); }
    // The handler learns the preset only, so a script cannot tell from its argument which entry is
    // being marked.
    std::optional<sestavy::Mark> chooseMark(const sestavy::SetEntry&, sestavy::Mark preset, bool) override {
        return onMark(preset);
    }
    bool setUpDetailSummary(Run& run, const std::vector<sestavy::DictionaryField>&) override {
        return onDetailSummary(run);
    }
    void browse(const QString&, table::Cursor& rows, const std::vector<sestavy::BrowseColumn>& columns) override {
        shown << "browse";
        onBrowse(rows, columns);
    }
    void showText(const QString&, const QString& content) override { text = content; }
    bool confirmRegeneration(const QStringList& aSay_missed) override { return onRegenerate(aSay_missed); }
    void showPrintDialog(Run& run, table::Cursor& result) override {
        shown << "print";
        onPrint(run, result);
    }
    bool escapePressed() override { return onEscape(); }
};

} // namespace support
