/*
 * Checks how NewId issues numbers from a series stored in the SETUP table, called once without a
 * saved number to offer one and once with it to settle it. The first test walks through single
 * calls, the second lets two processes compete for one series.
 */
#include "library/application/numbering.h"

#include "app/sample/schema.h"
#include "support/processes.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace {

using library::NewId;
using library::SavedNumber;

class Numbering : public testing::Test {
protected:
    Numbering() {
        table::TableDefinition definition = sample::definitionOf("SETUP", host::Variant::Delmaro);
        definition.container.clear();
        table::createTable(folder.path("SETUP.DBF"), definition);
    }
    table::Cursor& setup() { return context.data.use(folder.path("SETUP")); }

    // Destruction runs backwards: the context goes before the messenger it was given and before
    // the folder that holds its table.
    support::TempFolder folder;
    support::ScriptedMessenger messenger;
    host::Context context{messenger};
};

TEST_F(Numbering, IssuesNumbersAndMovesTheSeriesOnlyOnSave) {
    // From a last number of 7, saving {8, 8} keeps 8 and moves the series to 8; {6, 6} gets 8
    // instead; {8, 3} keeps 3 and leaves the series at 7. After 999 the result is 0, with a
    // message.
    const struct {
        int last;
        std::optional<SavedNumber> saved;
        int number;
        int lastAfter;
    } cases[] = {
        {7, {}, 8, 7},       {7, {{8, 8}}, 8, 8}, {7, {{10, 10}}, 10, 10},     {7, {{6, 6}}, 8, 8},
        {7, {{7, 7}}, 8, 8}, {0, {{5, 5}}, 1, 1}, {7, {{8, 3}}, 3, 7},         {7, {{8, 20}}, 20, 20},
        {998, {}, 999, 998}, {999, {}, 0, 999},   {999, {{999, 999}}, 0, 999},
    };
    // A series whose name merely begins like the wanted one: taking it by mistake would give 501,
    // not 1. The new series becomes record 2, which the loop edits.
    setup().append({{"SOUBOR", "HARDWARE_2"}, {"HODNOTA", 500}});
    EXPECT_EQ(NewId(context, "HARDWARE", "PREFI"), 1);
    for (const auto& each : cases) {
        setup().goTo(2);
        setup().replace("HODNOTA", each.last);
        messenger.messages.clear();
        EXPECT_EQ(NewId(context, "HARDWARE", "PREFI", each.saved), each.number) << each.last;
        EXPECT_EQ(setup().integer("HODNOTA"), each.lastAfter);
        EXPECT_EQ(messenger.messages.empty(), each.number != 0);
    }
}

TEST_F(Numbering, TwoUsersShareOneNewSeriesAndNeverOneNumber) {
    constexpr int each = 40;
    const auto work = [&] {
        setup();
        for (int record = 0; record < each; ++record) {
            const int offered = NewId(context, "SITE", "SI");
            // The other process may have saved the offered number meanwhile, so the save can
            // settle on a later one.
            std::ignore = NewId(context, "SITE", "SI", SavedNumber{offered, offered});
        }
        return 0;
    };
    support::ChildProcess other(work);
    work();
    ASSERT_EQ(other.wait(), 0);
    EXPECT_EQ(setup().count(), 1);
    // Two times 40 saves that each moved the series by one end at 80, so the next offer is 81.
    EXPECT_EQ(NewId(context, "SITE", "SI"), 2 * each + 1);
}

} // namespace
