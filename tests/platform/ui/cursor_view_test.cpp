/*
 * Browses a 2000-row table in a main window and checks that the grid and the table's cursor stay
 * in step. The tests open a Browse on the fixture's cursor, drive it by keys, clicks or cursor
 * calls, and then look at the cursor's row, the view's current index or the form that opens.
 * Painting makes the view read its rows, so grab() forces it before counts and positions are
 * checked.
 */
#include "platform/table/data_session.h"
#include "platform/ui/viewers.h"
#include "support/gui/user.h"
#include "support/testing.h"

#include <QPlainTextEdit>

namespace {

using table::FieldType;

class Browsing : public testing::Test {
protected:
    Browsing() {
        for (int number = 1; number <= 2000; ++number) {
            // The price carries the row number, so a cell's text tells which row it belongs to:
            // row 2000 shows "2000,50".
            items.append({{"ID", number}, {"PRICE", number + 0.5}, {"NOTE", "first line\r\nsecond line"}});
        }
        items.first();
    }

    table::DataSession session;
    table::Cursor& items = session.createCursor(
        "ITEMS", {{"ID", FieldType::Integer}, {"PRICE", FieldType::Numeric, 8, 2}, {"NOTE", FieldType::Memo}});
    platform::ErrorHandling errors;
    ui::MainWindow window{errors};
    support::User user{window};
};

TEST_F(Browsing, ReadsOnlyTheRowsInSightAndTheCursorGoesWhereTheUserGoes) {
    int read = 0;
    // Each evaluation of SEEN() adds one, so the count stands for the rows read. Two paintings,
    // one at each end of the table, must stay below 200 although there are 2000 rows.
    session.environment.define("SEEN", {{text::Type::Number, 5}, [&](auto) { return text::Value(++read); }});
    auto& browse = window.open<ui::Browse>(window, "Browse", "", items,
                                           std::vector<ui::ModelColumn>{{"PRICE", "Cena"}, {"SEEN()", ""}});
    browse.grab();
    // Painting has read further rows by now, yet the cursor must still stand on the first.
    EXPECT_EQ(items.row(), 1);
    support::press(browse, Qt::Key_End, Qt::ControlModifier);
    browse.grab();

    EXPECT_EQ(items.row(), 2000);
    EXPECT_EQ(browse.view().currentIndex().data().toString(), "2000,50");
    EXPECT_LT(read, 200);
}

TEST_F(Browsing, TheCursorsRowComesIntoSightWhenTheListGrows) {
    items.setFilter("ID <= 50");
    auto& browse =
        window.open<ui::Browse>(window, "Browse", "", items, std::vector<ui::ModelColumn>{{"PRICE", "Cena"}});
    support::press(browse, Qt::Key_End, Qt::ControlModifier);
    browse.grab();

    // As when a data form's filter is cleared: the list grows beyond the range that the scroll bar had.
    items.setFilter("");
    items.goTo(1800);
    browse.view().reload();
    browse.grab();

    const QModelIndex current = browse.view().currentIndex();
    EXPECT_EQ(current.data().toString(), "1800,50");
    EXPECT_TRUE(browse.view().viewport()->rect().contains(browse.view().visualRect(current).center()));
}

TEST_F(Browsing, ReadingRowsLeavesARelatedTableWhereItStood) {
    table::Cursor& parts = session.createCursor("PARTS", {{"ID", FieldType::Integer}});
    parts.createTag({"ID", "ID"});
    parts.append({{"ID", 1}});
    parts.append({{"ID", 1}});
    parts.setOrder("ID");
    items.relate(parts, "ID");
    // Both parts have the ID 1, so a lookup through the relation could as well end on row 1.
    // Standing on row 2 shows whether the exact position is kept.
    parts.goTo(2);

    window.open<ui::Browse>(window, "Browse", "", items, ui::CursorModel::allFields(items)).grab();
    EXPECT_EQ(parts.row(), 2);
}

TEST_F(Browsing, AMemoShowsItsFirstLineAndOpensInFull) {
    auto& browse = window.open<ui::Browse>(window, "Browse", "Výsledek", items, ui::CursorModel::allFields(items));
    user.when("Memo", [&](ui::Form& memo) {
        EXPECT_EQ(support::control<QPlainTextEdit>(memo).toPlainText(), "first line\nsecond line");
        support::screenshot(window, "browse");
        support::press(memo, Qt::Key_Escape);
    });
    support::doubleClick(browse.view(), "first line", 2);
}

} // namespace
