/*
 * Applies the user's commands to the condition list of the context, which `rows_` refers to, so a
 * change is in that list at once and `lChangeMade_` notes it until the window is left. Commands
 * act on the selected row, `nCond_row_`. Moving and bracketing run through `begin`, which marks
 * that row and waits, and `pres_zav`, which takes the row selected by then as the second one.
 * Commands that shorten or reorder the list call `closeList` to restore the connector and
 * selection rules. Questions and redrawing go through the `View`, messages through the generator.
 */
#include "forms/conditions/list/condition_editor.h"

#include "sestavy/conditions/readable.h"
#include "sestavy/conditions/stored_filter.h"

#include <QScopeGuard>

#include <algorithm>

namespace forms {
namespace {

using sestavy::Condition;
using sestavy::Connector;

constexpr auto noCondition = "Neexistuje žádná podmínka";
constexpr auto noSelection = "Musíte vybrat podmínku";
constexpr auto fewerThanTwo = "Musíte mít nejméně dvě podmínky.";

QString tooLongText(qsizetype length) {
    // `QString::arg` replaces every occurrence of the lowest marker, so the first argument fills
    // both places of %1. A filter 10 characters over the limit reports 10 as %3.
    return QString("Nemůžete zavřít formulář dokud celková délka podmínek nebude menší nebo rovna %1 znakům.\n\n"
                   "Aktuální délka je %2 znaků.  To je o %3 znaků víc než maximum ( %1 znaků ).")
        .arg(sestavy::nQuery_max)
        .arg(length)
        .arg(length - sestavy::nQuery_max);
}

} // namespace

ConditionEditor::ConditionEditor(sestavy::ConditionContext& conditions, View& view)
    : conditions_(conditions), generator_(conditions.generator), rows_(conditions.aCondition), view_(view) {}

QStringList ConditionEditor::entries() const {
    QStringList texts;
    for (const Condition& row : rows_) {
        // A row without a field name is the blank one that `add` has appended and the wizard has
        // not filled yet.
        texts << (row.field.name.isEmpty() ? "{Condition to be added}" : sestavy::VX_SAY_C(row));
    }
    return texts;
}

std::optional<std::size_t> ConditionEditor::markedRow() const {
    return mode_ == Mode::Normal ? std::nullopt : std::optional(marked_);
}

bool ConditionEditor::require(bool holds, const QString& notice) const {
    if (!holds) {
        generator_.messenger.noticeAndWait(notice);
    }
    return holds;
}

// Appends a blank row first, so that the list can show it while the connector and the wizard are
// asked for. The guard takes it away again on every way out except a completed wizard.
void ConditionEditor::add() {
    if (!require(rows_.size() < sestavy::nCond_max, "Nelze přidat víc podmínek")) {
        return;
    }
    const std::size_t row = rows_.size();
    rows_.emplace_back();
    nCond_row_ = row;
    // `closeList` also clears the connector that may already have been set on the previous row,
    // and moves the selection to the last remaining row.
    auto abandon = qScopeGuard([this] {
        rows_.pop_back();
        closeList();
    });
    view_.showConditions();
    if (row > 0) {
        // The connector belongs to the earlier of the two rows it joins, so the answer is stored
        // on the row before the new one.
        rows_[row - 1].connector = view_.askConnector();
        if (rows_[row - 1].connector == Connector::None) {
            return;
        }
        view_.showConditions();
    }
    if (view_.runWizard(row, true)) {
        abandon.dismiss();
        lChangeMade_ = true;
    }
}

void ConditionEditor::edit() {
    if (require(!rows_.empty(), noCondition) && view_.runWizard(nCond_row_, false)) {
        lChangeMade_ = true;
    }
}

void ConditionEditor::switchConnector() {
    // `require` shows its notice itself, and `||` stops at the first failure, so the user sees one
    // message at most. Adding 1 to the row, instead of subtracting 1 from the unsigned size,
    // cannot wrap on an empty list.
    if (!require(rows_.size() >= 2, fewerThanTwo) ||
        !require(nCond_row_ + 1 < rows_.size(), "Poslední podmínka nemůže mít AND/OR")) {
        return;
    }
    Connector& connector = rows_[nCond_row_].connector;
    const bool wasAnd = connector == Connector::And;
    connector = wasAnd ? Connector::Or : Connector::And;
    lChangeMade_ = true;
    generator_.messenger.notice(wasAnd ? "Spojení 'and' bylo změněno na 'or'" : "Spojení 'or' bylo změněno na 'and'");
}

void ConditionEditor::move() {
    if (require(rows_.size() >= 2, fewerThanTwo)) {
        begin(Mode::Move, "Vyberte nové místo pro podmínku");
    }
}

void ConditionEditor::bracket() {
    if (!require(!rows_.empty(), noSelection) ||
        !require(rows_.size() >= 2, "Musíte mít minimálně dvě podmínky pro přidání závorek")) {
        return;
    }
    // A cancelled dialog gives `Normal`, which matches none of the branches below.
    const Mode mode = view_.askBrackets();
    const Condition& row = rows_[nCond_row_];
    if (mode == Mode::AddBrackets) {
        begin(mode, "Vyberte místo kde chcete umístit závorku");
    } else if (mode == Mode::RemoveBrackets && row.openingBrackets + row.closingBrackets == 0) {
        // A bracket of either kind is enough here, because the selected row may turn out to be the
        // upper or the lower end. `removeBrackets` checks that the pair fits once both rows are
        // known.
        generator_.warn("Pro odebrání musíte nejdřív vybrat řádek se závorkou. ");
    } else if (mode == Mode::RemoveBrackets) {
        begin(mode, "Vyberte odpovídající závorku");
    }
}

void ConditionEditor::begin(Mode mode, const QString& prompt) {
    mode_ = mode;
    // With two rows the second step runs at once on rows 0 and 1, whichever was selected. A move
    // then swaps them.
    if (rows_.size() == 2) {
        // There is nothing to choose.
        marked_ = 0;
        nCond_row_ = 1;
        pres_zav();
        return;
    }
    marked_ = nCond_row_;
    view_.showConditions();
    generator_.messenger.noticeAndWait(prompt);
}

void ConditionEditor::choose() {
    mode_ == Mode::Normal ? edit() : pres_zav();
}

// A failed `require` leaves the mode on, so the user can pick another row. Otherwise the mode is
// ended before the work is done.
void ConditionEditor::pres_zav() {
    const bool differ = nCond_row_ != marked_;
    // The rows are sorted by position, so the user may pick either end of a bracket first. Both
    // references name the same row when the selection has not moved.
    Condition& upper = rows_[std::min(nCond_row_, marked_)];
    Condition& lower = rows_[std::max(nCond_row_, marked_)];
    if (mode_ == Mode::RemoveBrackets) {
        mode_ = Mode::Normal;
        removeBrackets(upper, lower);
    } else if (mode_ == Mode::Move && require(differ, "Musíte vybrat nové místo pro přesun")) {
        mode_ = Mode::Normal;
        moveRow(marked_, nCond_row_);
    } else if (mode_ == Mode::AddBrackets &&
               require(differ || upper.code == sestavy::OperatorCode::Between, "Musíte vybrat dvě odlišné podmínky")) {
        mode_ = Mode::Normal;
        addBrackets(upper, lower);
    }
}

void ConditionEditor::moveRow(std::size_t from, std::size_t to) {
    // The row that stops being the last needs a connector.
    if (const std::size_t last = rows_.size() - 1; to == last || from == last) {
        // With A and, B or, C: moving row 0 to 2 gives C the "and" of A, and the result is B or, C
        // and, A. Moving row 2 to 0 gives C and, A and, B. `closeList` then clears the connector
        // of the new last row.
        rows_[last].connector = rows_[std::min(from, to)].connector;
    }
    Condition moved = rows_[from];
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(from));
    // `to` is the final position, counted after the erase. In a list of three, moving to 2 inserts
    // at the end of the two rows that are left.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    closeList();
    sestavy::VX_CHK_B(rows_);
    lChangeMade_ = true;
    generator_.messenger.notice("Podmínka byla přesunuta");
}

void ConditionEditor::addBrackets(Condition& upper, Condition& lower) {
    ++upper.openingBrackets;
    ++lower.closingBrackets;
    // The counts are raised first and tested afterwards, as `fitsStore` judges a whole row. If
    // either row fails, both counts go back, so the brackets stay paired.
    if (sestavy::fitsStore(upper) && sestavy::fitsStore(lower)) {
        lChangeMade_ = true;
        return;
    }
    --upper.openingBrackets;
    --lower.closingBrackets;
    generator_.warn("K podmínce už nelze přidat další závorku.");
}

void ConditionEditor::removeBrackets(Condition& upper, Condition& lower) {
    // The upper row must open and the lower one must close. By now the mode has ended, so after
    // this warning the removal has to be started again.
    if (upper.openingBrackets == 0 || lower.closingBrackets == 0) {
        generator_.warn("Pro odebrání musíte vybrat druhou závorku.");
        return;
    }
    --upper.openingBrackets;
    --lower.closingBrackets;
    sestavy::VX_CHK_B(rows_);
    lChangeMade_ = true;
}

void ConditionEditor::remove() {
    if (require(!rows_.empty(), noCondition)) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(nCond_row_));
        closeList();
        sestavy::VX_CHK_B(rows_);
        lChangeMade_ = true;
    }
}

void ConditionEditor::closeList() {
    // The empty list is handled apart because `size() - 1` would wrap around. After the last row
    // is removed the selection moves up by one; otherwise it stays at the same index.
    nCond_row_ = rows_.empty() ? 0 : std::min(nCond_row_, rows_.size() - 1);
    if (!rows_.empty()) {
        rows_.back().connector = Connector::None;
    }
}

bool ConditionEditor::ok() {
    // In a mode, "Ok" stands for the second step, and the window stays open whether or not that
    // step succeeds.
    if (mode_ != Mode::Normal) {
        pres_zav();
        return false;
    }
    // The limit applies to the text of the whole filter, not to one row, so it can only be checked
    // over the complete list. The window stays open for the user to shorten it.
    if (const qsizetype length = sestavy::filterString(rows_).size(); length > sestavy::nQuery_max) {
        generator_.messenger.warn(tooLongText(length), "Dotaz je příliš dlouhý");
        return false;
    }
    if (!sestavy::VX_SAVE(generator_.store, generator_.messenger, conditions_.cQuery_id, conditions_.cQueryTitle,
                          rows_) &&
        !rows_.empty()) {
        generator_.warn("Provedené změny nebyly uloženy.");
    }
    return true;
}

bool ConditionEditor::cancel() {
    // `exchange` ends the mode and tells whether one was on. In that case only the pending step is
    // given up, and the window stays.
    if (std::exchange(mode_, Mode::Normal) != Mode::Normal) {
        return false;
    }
    return !lChangeMade_ || generator_.messenger.confirm("Zavřít bez uložení změn", sestavy::PrgName);
}

} // namespace forms
