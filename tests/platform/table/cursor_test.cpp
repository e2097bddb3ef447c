/*
 * Checks what cursors show of their tables: orders, filters, seeks, relations, buffers,
 * transactions, locks and maintenance. The tests share a fixture that opens the same tables in two
 * sessions, so a change made through one can be judged through the other, as a second user would
 * see it. Expectations are largely strings from `listOf`, where a row that is lost, repeated or
 * out of order shows at once. They rest on the fixture's rows: people 1 to 5 are Hora, Čech,
 * Chalupa, černý and Adam, and the four things belong to owners 1, 3, 1 and 1.
 */
#include "table_fixture.h"

#include <QRandomGenerator>

namespace table {
namespace {

using support::errorNumberOf;
using testing::ElementsAre;

// `people` and `things` belong to one session and `theirs` to another, which makes `theirs` the
// witness of what has really reached the files and of which locks are held.
class Cursors : public testing::Test {
protected:
    // Declared first, so destroyed last: both sessions close their tables before the folder goes.
    People folder;
    DataSession session{impatient};
    DataSession other{impatient};
    // The lower-case path is deliberate: a table is found whatever the letter case, and `theirs`
    // must meet it in the same file.
    Cursor& people = session.open(folder.path("people"));
    Cursor& things = session.open(folder.path("THINGS"));
    Cursor& theirs = other.open(folder.path("PEOPLE"));
};

TEST_F(Cursors, OrderFilterRangeAndDeletionDecideWhatIsVisited) {
    people.setOrder("name");
    EXPECT_EQ(listOf(people, "NAME"), "Adam Čech černý Hora Chalupa");
    people.goTo(2);
    people.remove();
    // Row 2, Čech, is deleted and hidden, and the others run backwards: Chalupa 3, Hora 1, černý
    // 4, Adam 5. Czech order puts CH after H, hence Chalupa above Hora.
    people.setOrder("NAME", true);
    EXPECT_EQ(listOf(people, "ID"), "3 1 4 5");
    people.setFilter("ID < 5");
    // A filter that is refused leaves the previous one in force; the next list still lacks ID 5.
    EXPECT_EQ(errorNumberOf([&] { people.setFilter("NOBODY = 1"); }), platform::UnknownName);
    EXPECT_EQ(listOf(people, "ID"), "3 1 4");
    session.settings.hideDeleted = false;
    // With deleted rows visible again, the prefix takes in černý and Čech, as letter case does not
    // count.
    people.setRange("Č", Match::Prefix);
    EXPECT_EQ(listOf(people, "ID"), "4 2");
    // The range ends with the order it was set on, but the filter stays: rows 4 to 1, the deleted
    // row 2 among them, without ID 5.
    people.setOrder("", true);
    EXPECT_EQ(listOf(people, "ID"), "4 3 2 1");
}

TEST_F(Cursors, SeekFindsByPrefixOrExactly) {
    people.append({{"ID", 6}, {"NAME", "Ábel"}});
    people.setOrder("NAME");
    // The number is the row found, or 0 for a miss. C and Č are different letters, so "C" passes
    // over Čech and finds Chalupa. An empty prefix matches the first key, here Ábel. A trailing
    // space counts in a prefix, so "Hor " misses Hora, but is mere padding in an exact key.
    const std::vector<std::tuple<const char*, Match, int>> cases{
        {"ČER", Match::Prefix, 4},   {"A", Match::Prefix, 5},  {"á", Match::Prefix, 6},
        {"C", Match::Prefix, 3},     {"", Match::Prefix, 6},   {"Hor ", Match::Prefix, 0},
        {"hora  ", Match::Exact, 1}, {"Hor", Match::Exact, 0}, {"Hora        x", Match::Prefix, 0},
    };
    for (const auto& [key, match, row] : cases) {
        EXPECT_EQ(people.seek(key, match), row != 0) << key;
        EXPECT_EQ(people.row(), row) << key;
    }
    // `seekIn` uses the tag it names although NAME is the order in force. A plain `seek` takes the
    // key's type from that order, so a number is refused.
    EXPECT_TRUE(people.seekIn("ID", 3));
    EXPECT_EQ(errorNumberOf([&] { people.seek(3); }), platform::TypeMismatch);
    EXPECT_THAT(things.rowsWithKey("OWNER", 1), ElementsAre(1, 3, 4));
}

TEST_F(Cursors, AWalkSurvivesChangesOfItsKey) {
    things.setOrder("OWNER");
    // Writing 9 moves the current row to the end of the order. `next` must still go on from where
    // the row stood, or owners 1 in rows 3 and 4 would be skipped; the loop ends on owner 3.
    for (things.seek(1); things.integer("OWNER") == 1; things.next()) {
        things.replace("OWNER", 9);
    }
    EXPECT_EQ(listOf(things, "OWNER"), "3 9 9 9");
}

TEST_F(Cursors, ChildrenFollowAndASkipVisitsEachOfThem) {
    things.setOrder("OWNER");
    people.relate(things, "ID");
    EXPECT_EQ(errorNumberOf([&] { things.relate(people, "OWNER"); }), platform::CyclicRelation);
    // Without a skip, a parent is visited once and its child cursor stands on the first match:
    // person 1 shows myš and not the two disks. That is also why the filter on disk then finds
    // person 3 alone.
    EXPECT_EQ(listOf(people, "STR(ID,1) + THINGS.THING"), "1myš 2 3disk 4 5");
    people.setFilter("THINGS.THING = 'disk'");
    EXPECT_EQ(listOf(people, "ID"), "3");
    // Now every child is a visit of its own, so the filter is tried on each: person 1 passes
    // twice, for things 3 and 4.
    people.setSkip(&things);
    EXPECT_EQ(listOf(people, "ID"), "1 1 3");
    people.setFilter("");
    people.setOrder("NAME");
    EXPECT_EQ(listOf(people, "STR(ID,1) + THINGS.THING"), "5 2 4 1myš 1disk 1disk 3disk");

    // A position holds the parent's row and the child's. Counting walks through 5 people plus 2
    // more visits for person 1, and must return to the same child.
    people.goTo(Position{1, 3});
    EXPECT_EQ(people.count(), 7);
    EXPECT_EQ(people.position(), (Position{1, 3}));

    people.setFilter("THINGS.THING = 'disk'");
    // The filter names the alias of the closed cursor, so the next move reports it.
    session.close(things);
    EXPECT_EQ(errorNumberOf([&] { people.first(); }), platform::UnknownAlias);
}

TEST_F(Cursors, ASkipFindsTheChildrenOfParentsInAnyOrder) {
    QRandomGenerator random(11);
    std::map<int, int> children{{1, 3}, {3, 1}};
    int newChildren = 0;
    Transaction transaction(session);
    // Parents whose rows do not stand in the order of their keys, and many children, some without a parent.
    for (int id = 6; id <= 60; ++id) {
        // Even IDs are written in reverse, 60 for 6 and 6 for 60, and odd ones as they are. Each
        // ID from 6 to 60 still occurs once, as the unique tag requires.
        people.append({{"ID", id % 2 == 0 ? 66 - id : id}});
    }
    for (int thing = 0; thing < 300; ++thing) {
        // The upper bound is exclusive: owners run from 1 to 69, and those above 60 have no parent
        // and must not appear in any walk.
        const int owner = random.bounded(1, 70);
        things.append({{"OWNER", owner}, {"THING", "věc"}});
        ++children[owner];
        newChildren += owner <= 60 ? 1 : 0;
    }
    things.setOrder("OWNER");
    people.relate(things, "ID");
    people.setSkip(&things);
    QStringList expected;
    for (int id = 1; id <= 60; ++id) {
        // A parent without children is still visited once.
        for (int visit = 0; visit < std::max(children[id], 1); ++visit) {
            expected << QString::number(id);
        }
    }
    // The same visits must come out by index, in table order and backwards under a filter, first
    // from rows that are merely staged and then from the files.
    const auto check = [&](const char* when) {
        people.setOrder("ID");
        EXPECT_EQ(listOf(people, "ID"), expected.join(' ')) << when;
        people.setOrder("");
        EXPECT_EQ(people.count(), expected.size()) << when;
        people.setOrder("ID", true);
        people.setFilter("THINGS.THING = 'věc'");
        EXPECT_EQ(people.count(), newChildren) << when;
        people.setFilter("");
    };
    check("staged");
    transaction.commit();
    check("committed");
}

TEST_F(Cursors, UniqueKeysAreRefusedWithoutAChange) {
    EXPECT_EQ(errorNumberOf([&] { people.append({{"ID", 2}}); }), platform::DuplicateKey);
    // A refusal covers the whole call: NAME must not change when ID is refused, which the other
    // session's list confirms.
    EXPECT_EQ(errorNumberOf([&] { people.replace({{"NAME", "X"}, {"ID", 2}}); }), platform::DuplicateKey);
    EXPECT_EQ(errorNumberOf([&] { people.replace({{"NAME", "X"}, {"ID", 12345}}); }), platform::NumericOverflow);
    EXPECT_EQ(listOf(theirs, "NAME"), "Hora Čech Chalupa černý Adam");

    people.goTo(2);
    people.remove();
    // A deleted row gives up its key, so 2 can be used again; recalling row 2 would then make a
    // second one.
    people.append({{"ID", 2}});
    people.goTo(2);
    EXPECT_EQ(errorNumberOf([&] { people.recall(); }), platform::DuplicateKey);

    people.setBuffering(Buffering::Table);
    // In a table buffer the duplicate is accepted at first and refused on saving. The refusal
    // keeps the buffer, so the user can correct it.
    people.append({{"ID", 3}});
    EXPECT_EQ(people.violatedTag(), "ID");
    EXPECT_EQ(errorNumberOf([&] { (void)people.saveChanges(); }), platform::DuplicateKey);
    EXPECT_TRUE(people.hasChanges());
}

TEST_F(Cursors, ABufferIsPrivateUntilItIsSaved) {
    people.setBuffering(Buffering::Table);
    people.setOrder("NAME");
    people.replace("NAME", "Zeman");
    people.append({{"ID", 6}, {"NAME", "Bílý"}, {"NOTE", "nový"}});
    // Buffered changes do not touch the index: Zeman stays where Hora stood, and the new row comes
    // last.
    EXPECT_EQ(listOf(people, "NAME"), "Adam Čech černý Zeman Chalupa Bílý");
    EXPECT_EQ(theirs.rowCount(), 5);
    // This takes row 6 in the file, so the buffered row becomes row 7 when it is saved, and the
    // cursor follows it there.
    theirs.append({{"ID", 7}, {"NAME", "Dub"}});

    ASSERT_EQ(people.saveChanges(), SaveResult::Saved);
    EXPECT_EQ(people.row(), 7);
    EXPECT_EQ(listOf(people, "NAME"), "Adam Bílý Čech černý Dub Chalupa Zeman");
    theirs.goTo(7);
    EXPECT_EQ(theirs.text("NOTE"), "nový");

    people.append();
    people.revertChanges();
    EXPECT_TRUE(people.atEnd());

    people.setBuffering(Buffering::Row);
    people.goTo(7);
    people.replace("NOTE", "");
    // In row buffering, leaving the row saves it.
    people.first();
    theirs.refresh();
    EXPECT_EQ(theirs.text("NOTE"), "");
}

TEST_F(Cursors, ASaveIsToldOfLocksAndOfOthersChanges) {
    people.setBuffering(Buffering::Table);
    // An empty replace takes the row into the buffer as it is now. The other session's change
    // comes later, which is what makes the save a conflict.
    people.replace({});
    theirs.replace("NOTE", "jejich");
    people.replace("NAME", "Naše");
    {
        const Lock row = theirs.lockRow();
        // Releasing a table lock must not take the same session's row lock with it.
        theirs.lockTable().release();
        EXPECT_EQ(people.saveChanges(), SaveResult::Locked);
    }
    EXPECT_EQ(people.saveChanges(), SaveResult::Conflict);
    // The argument forces the save over the other's change.
    EXPECT_EQ(people.saveChanges(true), SaveResult::Saved);
    theirs.refresh();
    EXPECT_EQ(theirs.text("NAME"), "Naše");

    const Lock whole = people.lockTable();
    EXPECT_FALSE(theirs.lockRow());
    EXPECT_EQ(errorNumberOf([&] { theirs.remove(); }), platform::RowInUse);
    EXPECT_EQ(errorNumberOf([&] { theirs.append(); }), platform::CannotWrite);
}

TEST_F(Cursors, TransactionsNestAndStayPrivate) {
    createTable(folder.path("FREE"), {{{"A", FieldType::Logical}}});
    const QByteArray before = folder.read("PEOPLE.DBF") + folder.read("PEOPLE.FPT") + folder.read("PEOPLE.CDX");
    people.setOrder("NAME");
    Transaction outer(session);
    people.replace({{"NAME", "Zeman"}, {"NOTE", "změna"}});
    {
        // Nothing commits the inner transaction, so the end of the block undoes the new row and
        // the deletion, but not the row in the free table, which takes no part.
        const Transaction inner(session);
        people.append({{"ID", 6}, {"NAME", "Bílý"}});
        people.goTo(1);
        people.remove();
        session.open(folder.path("FREE")).append();
        // Unlike a buffer, a transaction shows its rows in their proper order: Bílý, ID 6, comes
        // right after Adam.
        EXPECT_EQ(listOf(people, "ID"), "5 6 2 4 3");
    }
    EXPECT_EQ(session.cursor("FREE").rowCount(), 1);
    people.append({{"ID", 7}, {"NAME", "Dub"}});
    EXPECT_EQ(folder.read("PEOPLE.DBF") + folder.read("PEOPLE.FPT") + folder.read("PEOPLE.CDX"), before);
    // The transaction holds the row it changed until it ends, yet others can still append; their
    // row becomes 6 and ours 7.
    EXPECT_FALSE(theirs.lockRow());
    theirs.append({{"ID", 8}, {"NAME", "Eliáš"}});

    outer.commit();
    EXPECT_EQ(people.row(), 7);
    EXPECT_EQ(listOf(people, "ID"), "5 2 4 7 8 3 1");
    theirs.first();
    EXPECT_TRUE(theirs.lockRow());
    EXPECT_EQ(theirs.text("NOTE"), "změna");
}

TEST_F(Cursors, FreeTablesTakePartWhenATransactionAsksForThem) {
    createTable(folder.path("FREE"), {{{"A", FieldType::Numeric, 2}}, {{"A", "A"}}});
    struct Case {
        const char* name;
        Covering outer;
        Covering inner;
        bool openedInside;
        bool takesPart;
    };
    for (const auto& [name, outer, inner, openedInside, takesPart] : {
             Case{"by default never", Covering::ContainerTables, Covering::ContainerTables, false, false},
             Case{"when the outer asks", Covering::AllTables, Covering::ContainerTables, false, true},
             Case{"from within, for the whole nest", Covering::ContainerTables, Covering::AllTables, false, true},
             Case{"opened meanwhile", Covering::AllTables, Covering::ContainerTables, true, true},
         }) {
        SCOPED_TRACE(name);
        session.close("FREE");
        if (!openedInside) {
            session.open(folder.path("FREE"));
        }
        // Read through the other session, which sees what has been written. The outer transaction
        // is never committed, so rows that take part vanish: the first case goes from 0 to 2, the
        // others stay at 2.
        const int before = other.use(folder.path("FREE")).rowCount();
        {
            Transaction transaction(session, outer);
            Transaction nested(session, inner);
            session.use(folder.path("FREE")).append({{"A", 1}});
            session.cursor("FREE").append({{"A", 2}});
            EXPECT_EQ(session.cursor("FREE").rowCount(), before + 2);
            nested.commit();
            EXPECT_EQ(other.cursor("FREE").rowCount(), takesPart ? before : before + 2);
        }
        EXPECT_EQ(other.cursor("FREE").rowCount(), takesPart ? before : before + 2);
    }
    // Only the first case kept its rows. Once the outermost transaction has ended, a free table is written at once.
    session.cursor("FREE").append();
    EXPECT_EQ(other.cursor("FREE").rowCount(), 3);
}

TEST_F(Cursors, ATransactionOverTwoFoldersIsRefusedBeforeAnythingIsWritten) {
    const People elsewhere;
    const QByteArray before = folder.read("PEOPLE.DBF") + elsewhere.read("PEOPLE.DBF");
    Transaction transaction(session);
    people.replace("NAME", "Zeman");
    session.open(elsewhere.path("PEOPLE"), {.alias = "ELSEWHERE"}).replace("NAME", "Zeman");
    EXPECT_EQ(errorNumberOf([&] { transaction.commit(); }), platform::CannotWrite);
    // A refused commit leaves the transaction open, so its changes remain until the caller rolls
    // back.
    EXPECT_EQ(session.transactionLevel(), 1);
    EXPECT_EQ(folder.read("PEOPLE.DBF") + elsewhere.read("PEOPLE.DBF"), before);

    session.rollback();
    EXPECT_EQ(people.text("NAME"), "Hora");
    EXPECT_EQ(folder.read("PEOPLE.DBF") + elsewhere.read("PEOPLE.DBF"), before);
}

TEST_F(Cursors, LocksMayOutliveTheirCursors) {
    Lock together = session.readTogether(std::array{&people, &things});
    Lock row = people.lockRow();
    Lock table = things.lockTable();
    // The locks are released after the cursors they came from are gone, and must by then leave
    // nothing held against the other session.
    session.closeAll();
    together.release();
    row.release();
    table.release();
    EXPECT_TRUE(theirs.lockRow());
    theirs.replace("NAME", "Zeman");
}

TEST_F(Cursors, OrdersStayRightThroughRandomWrites) {
    QRandomGenerator random(7);
    things.setOrder("OWNER");
    for (int round = 0; round < 40; ++round) {
        Transaction transaction(session);
        for (int step = 0; step < 5; ++step) {
            const auto rows = things.positions();
            things.goTo(rows[random.bounded(static_cast<int>(rows.size()))]);
            // A deletion needs more than two visible rows, so there is always a row to pick in the
            // next step. Cases 1 and 2 both append.
            switch (random.bounded(rows.size() > 2 ? 4 : 3)) {
            case 0: things.replace("OWNER", random.bounded(9)); break;
            case 3: things.remove(); break;
            default: things.append({{"OWNER", random.bounded(9)}});
            }
        }
        QStringList expected;
        std::string memo;
        // The scan does not depend on the order under test. Sorting as text is sound because the
        // owners have one digit.
        things.scan([&](RowId, const RecordView& record) {
            expected << QString::number(record.read(things.schema()[0], memo).number);
        });
        expected.sort();
        ASSERT_EQ(listOf(things, "OWNER"), expected.join(' ')) << round;
        // About a third of the rounds are rolled back, so the index must also come through undone
        // changes.
        if (random.bounded(3) != 0) {
            transaction.commit();
        }
    }
}

TEST_F(Cursors, MaintenanceNeedsTheTableForItself) {
    EXPECT_EQ(errorNumberOf([&] { things.pack(); }), platform::NotExclusive);
    session.close(things);
    Cursor& alone = session.open(folder.path("THINGS"), {.exclusive = true});
    EXPECT_EQ(errorNumberOf([&] { other.open(folder.path("THINGS")); }), platform::AccessDenied);
    // The negative key puts owner 3 before the two disks of owner 1. The last of these is deleted
    // and packed away, leaving "3 1"; myš is outside the tag's filter.
    alone.createTag({.name = "disks", .key = "-OWNER", .filter = "THING = 'disk'"});
    alone.setOrder("DISKS");
    alone.last();
    alone.remove();
    alone.pack();
    EXPECT_EQ(alone.rowCount(), 3);
    EXPECT_EQ(listOf(alone, "OWNER"), "3 1");
    alone.append({{"THING", "Myš"}});
    // By byte values a capital M comes before d, and d before a small m.
    alone.createTag({.name = "bytes", .key = "THING", .collation = text::Collation::Machine});
    session.close(alone);

    Cursor& reopened = other.open(folder.path("THINGS"), {.exclusive = true});
    reopened.setOrder("BYTES");
    EXPECT_EQ(listOf(reopened, "THING"), "Myš disk disk myš");
    reopened.deleteTags();
    other.close(reopened);
    EXPECT_TRUE(other.open(folder.path("THINGS")).tags().empty());
}

TEST_F(Cursors, AppendFromGoesByFieldName) {
    Cursor& copy = session.createCursor(
        "COPY", {{"NOTE", FieldType::Character, 3}, {"ID", FieldType::Memo}, {"NEW", FieldType::Logical}});
    people.goTo(2);
    people.remove();
    // NOTE is cut to three characters, ID turns from a number into memo text, NEW has no source
    // and stays blank, and the deleted row 2 is left out.
    copy.appendFrom(people);
    EXPECT_EQ(listOf(copy, "ID + NOTE"), "1prv 3 4 5");
}

} // namespace
} // namespace table
