/*
 * Writes two small tables and the container that holds them to disk, then reads a cursor's rows by
 * several routes that must agree. Constructing People leaves finished files behind, because each
 * table is committed and the container saved before the constructor ends.
 */
#pragma once

#include "platform/table/container.h"
#include "platform/table/data_session.h"
#include "platform/table/table_writer.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace table {

inline const SessionSettings impatient{.lockRetry = std::chrono::milliseconds(0)};

/// A folder with a container of two tables: people, and the things that they have.
class People : public support::TempFolder {
public:
    People() {
        using enum FieldType;
        // The names are out of alphabetical order and mix accents and letter case, so an order by
        // NAME differs from one by ID. Only row 1 has a note.
        write("PEOPLE.DBF", {{"ID", Numeric, 4}, {"NAME", Character, 12}, {"NOTE", Memo}},
              {{.name = "ID", .key = "ID", .unique = true}, {"NAME", "NAME"}},
              {{1, "Hora", "první"}, {2, "Čech", ""}, {3, "Chalupa", ""}, {4, "černý", ""}, {5, "Adam", ""}});
        // OWNER repeats: person 1 owns three things, two of them equal disks, while 2, 4 and 5 own
        // nothing.
        write("THINGS.DBF", {{"OWNER", Numeric, 4}, {"THING", Character, 10}}, {{"OWNER", "OWNER"}},
              {{1, "myš"}, {3, "disk"}, {1, "disk"}, {1, "disk"}});
        Container container = Container::create(path("ALL.DBC"));
        container.addTable("PEOPLE", true);
        container.addTable("THINGS");
        container.setProperty("people", "name", Container::Property::Caption, "Příjmení");
        container.save();
    }

private:
    void write(const QString& name, const Schema& schema, const std::vector<Tag>& tags,
               const std::vector<std::vector<text::Value>>& rows) const {
        TableWriter writer(path(name), {schema, tags, "ALL.DBC"});
        for (const auto& row : rows) {
            writer.append(row);
        }
        writer.commit();
    }

public:
    using TempFolder::write;
};

/// An expression's values over all visible rows, joined by blanks. Walking forward, walking back, listing and counting
/// must all agree on them.
inline QString listOf(Cursor& cursor, const QString& expression) {
    const auto current = [&] { return cursor.evaluate(expression).toString(); };
    QStringList forward;
    QStringList backward;
    QStringList listed;
    for (bool more = cursor.first(); more; more = cursor.next()) {
        forward << current();
    }
    for (bool more = cursor.last(); more; more = cursor.previous()) {
        // Prepending turns the backward walk round, so that both lists can be compared as they
        // stand.
        backward.prepend(current());
    }
    // This moves the cursor too; a caller must not count on its old position.
    for (const Position& position : cursor.positions()) {
        cursor.goTo(position);
        listed << current();
    }
    EXPECT_EQ(backward.join(' '), forward.join(' '));
    EXPECT_EQ(listed.join(' '), forward.join(' '));
    // The joined texts are equal for no row and for one row with an empty value; the count tells
    // them apart.
    EXPECT_EQ(cursor.count(), forward.size());
    return forward.join(' ');
}

} // namespace table
