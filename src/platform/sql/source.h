#pragma once

#include "platform/expr/expression.h"
#include "platform/sql/row_store.h"
#include "platform/table/cursor.h"

#include <functional>
#include <map>
#include <vector>

namespace sql {

/// Counts the rows that a statement has read and tells the caller now and then.
class Meter {
public:
    Meter(platform::Progress progress, qint64 total) : progress_(std::move(progress)), total_(total) {}

    void countRow() {
        ++done_;
        tick();
    }
    /// For work that reads no row, so that the caller hears from a long join too.
    void tick() {
        if (ticks_++ % ticksPerReport == 0 && progress_) {
            progress_(std::min(done_, total_), total_);
        }
    }
    void finish() const {
        if (progress_) {
            progress_(total_, total_);
        }
    }

private:
    static constexpr qint64 ticksPerReport = 8192;

    platform::Progress progress_;
    qint64 total_;
    qint64 done_ = 0;
    qint64 ticks_ = 0;
};

/// One table of a statement. It is either streamed past, or loaded: then the fields that were asked for are kept, of
/// the rows that pass its filters. Inputs point at it, so it stays where it is.
class Source {
public:
    Source(QString name, const table::Cursor& cursor) : name_(std::move(name)), cursor_(cursor) {}
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    [[nodiscard]] const QString& name() const { return name_; }
    [[nodiscard]] const table::Schema& schema() const { return cursor_.schema(); }
    [[nodiscard]] int rowCount() const { return rowCount_; }

    /// A field of the row that is being streamed or loaded.
    [[nodiscard]] expr::Input scannedField(const table::Field& field) const;
    /// A field of the kept row that was last moved to. It must be asked for before `load`.
    [[nodiscard]] expr::Input keptField(const table::Field& field);
    /// A condition over scanned fields.
    void addFilter(expr::Expression filter) { filters_.push_back(std::move(filter)); }

    /// Visits the rows that pass the filters.
    void stream(Meter& meter, const std::function<void()>& visit);
    void load(Meter& meter);
    [[nodiscard]] std::uint32_t keptCount() const { return kept_.size(); }
    void moveTo(std::uint32_t row) { position_ = row; }
    /// Of the current row among those that pass the filters, from 0.
    [[nodiscard]] std::uint32_t position() const { return position_; }

private:
    QString name_;
    const table::Cursor& cursor_;
    int rowCount_ = cursor_.rowCount();
    std::vector<expr::Expression> filters_;
    table::RecordView record_;
    std::map<const table::Field*, std::size_t> keptColumns_;
    RowStore kept_;
    std::uint32_t position_ = 0;
};

[[nodiscard]] bool allHold(const std::vector<expr::Expression>& conditions);

} // namespace sql
