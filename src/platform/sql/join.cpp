/*
 * Loads every table but the streamed one, plans the order in which to join them, and then takes
 * each streamed row depth first through the stages. The state they share is the row on which each
 * table stands: a stage moves its table to a match, and later key lookups, residuals and the
 * visitor read from there. Loading has to come before planning, because a JoinStep hashes the kept
 * rows when it is built.
 */
#include "platform/sql/join.h"

#include "platform/sql/join_step.h"

#include <QtEndian>

#include <algorithm>
#include <map>

namespace sql {
namespace {

struct Stage {
    JoinStep step;
    std::vector<expr::Expression> residuals;
};

std::vector<JoinStep::KeyField> keyFields(std::size_t table, const TableSet& joined, const std::vector<Link>& links) {
    std::vector<JoinStep::KeyField> fields;
    for (const Link& link : links) {
        // If neither end is this table, side 1 is taken and the test below drops the link. For
        // table 2 and a link of tables 0 and 2, side 1 is its own end and table 0 the other.
        const std::size_t side = link.ends[0].table == table ? 0 : 1;
        const Link::End& own = link.ends[side];
        const Link::End& other = link.ends[1 - side];
        if (own.table == table && joined[other.table]) {
            // These pointers lead into the links of the conditions, which must therefore stay in
            // place until the last row has passed.
            fields.push_back({&own.field, &other.field});
        }
    }
    return fields;
}

/// Orders the loaded tables, always taking the one that multiplies the rows least. Measuring that on the real keys
/// keeps a table that so far shares only a plant number waiting until its proper key can be used.
class Planner {
public:
    Planner(Tables& tables, Conditions& conditions) : tables_(tables), conditions_(conditions) {
        joined_.set(tables.streamed());
    }

    std::vector<Stage> plan() {
        std::vector<Stage> stages;
        while (joined_.count() < tables_.size()) {
            updateCandidates();
            // Extracting the entry lets its step be moved out and ends the table's candidacy. On
            // equal fan-outs the lowest table number wins, as the map is in that order and the
            // first minimum is taken.
            auto best = candidates_.extract(
                std::ranges::min_element(candidates_, {}, [](const auto& entry) { return entry.second.fanOut(); }));
            // The table must count as joined before its residuals are taken, or none that read it
            // would be ready.
            joined_.set(best.key());
            stages.push_back({std::move(best.mapped()), takeResiduals(best.key())});
        }
        return stages;
    }

private:
    void updateCandidates() {
        for (std::size_t table = 0; table < tables_.size(); ++table) {
            if (joined_[table]) {
                continue;
            }
            auto fields = keyFields(table, joined_, conditions_.links);
            const auto known = candidates_.find(table);
            // Joined tables only increase, so the key fields of a candidate can only grow in
            // number. An equal count means the same fields, and the hashed step is kept instead of
            // being built again.
            if (known == candidates_.end() || known->second.keyFieldCount() < fields.size()) {
                candidates_.insert_or_assign(table, JoinStep(tables_[table], std::move(fields), tables_.comparison()));
            }
        }
    }

    /// Those that were waiting for this table alone.
    std::vector<expr::Expression> takeResiduals(std::size_t table) {
        std::vector<expr::Expression> ready;
        for (Residual& residual : conditions_.residuals) {
            // A residual over tables 0, 2 and 3 is taken with whichever is joined last. That
            // happens at one stage only, so its condition can be moved out.
            if (residual.tables[table] && (residual.tables & ~joined_).none()) {
                ready.push_back(std::move(residual.condition));
            }
        }
        return ready;
    }

    Tables& tables_;
    Conditions& conditions_;
    TableSet joined_;
    std::map<std::size_t, JoinStep> candidates_;
};

/// Takes each streamed row through the stages. No partly joined rows are ever stored.
class Pipeline {
public:
    Pipeline(Tables& tables, Meter& meter, const JoinVisitor& visit)
        : tables_(tables), meter_(meter), visit_(visit), rank_(tables.size() * sizeof(std::uint32_t), '\0') {}

    void pass(std::span<Stage> stages) {
        if (stages.empty()) {
            visit_(rank());
            return;
        }
        auto& [step, residuals] = stages.front();
        // The matches are looked up once, while the tables joined before stand on their rows. The
        // recursion works on later stages only and leaves this list alone.
        for (const std::uint32_t row : step.matches()) {
            meter_.tick();
            step.source().moveTo(row);
            if (allHold(residuals)) {
                pass(stages.subspan(1));
            }
        }
    }

private:
    std::string_view rank() {
        for (std::size_t table = 0; table < tables_.size(); ++table) {
            // With the high byte first, comparing bytes compares positions: 1 ends in 00 01 and
            // 256 in 01 00. Low byte first, 256 would come before 1. Earlier tables in the list
            // weigh more.
            qToBigEndian(tables_[table].position(), &rank_[table * sizeof(std::uint32_t)]);
        }
        return rank_;
    }

    Tables& tables_;
    Meter& meter_;
    const JoinVisitor& visit_;
    std::string rank_;
};

} // namespace

void join(Tables& tables, Conditions conditions, Meter& meter, const JoinVisitor& visit) {
    for (std::size_t table = 0; table < tables.size(); ++table) {
        if (table != tables.streamed()) {
            tables[table].load(meter);
        }
    }
    std::vector<Stage> stages = Planner(tables, conditions).plan();
    Pipeline pipeline(tables, meter, visit);
    tables[tables.streamed()].stream(meter, [&] { pipeline.pass(stages); });
}

} // namespace sql
