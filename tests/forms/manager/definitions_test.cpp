/*
 * Checks the manager of report and filter definitions: titles stay unique, the filter of all rows
 * is protected, and copying or deleting takes conditions, sets and layout files along. Most tests
 * call Definitions directly and read the result back through the store, while told() collects the
 * messages that each step caused. A second store on the same folder plays another user who locks
 * tables or deletes rows. The last tests start child processes that change one store at the same
 * time, and count afterwards what is left.
 */
#include "forms/manager/definitions.h"

#include "platform/files/disk.h"
#include "support/processes.h"
#include "support/sample/small_register.h"

#include <ranges>

namespace forms {
namespace {

using namespace sestavy;
using platform::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

/// Whether no two definitions have one title.
bool heldOnce(const std::vector<QueryRow>& rows) {
    // Each row is compared with all rows including itself, so a count of one means that no other
    // row has its title.
    return std::ranges::all_of(rows, [&](const QueryRow& row) {
        return std::ranges::count_if(rows,
                                     [&](const QueryRow& other) { return isSameTitle(other.title, row.title); }) == 1;
    });
}

class Manager : public SmallRegister {
protected:
    // Throws when the id is not in the store, which ends a test at that point instead of letting
    // it go on with an empty row.
    QueryRow stored(const QueryId& id) { return store.query(id).value(); }
    QStringList titles(DefinitionKind kind) {
        QStringList all;
        std::ranges::transform(definitions.list(kind), std::back_inserter(all), &QueryRow::title);
        return all;
    }
    QStringList layouts() const { return files::listFiles(context.globals.PathSestQ); }
    /// The message boxes and notices since the last call.
    QString told() {
        // Boxes come first and notices after them, whatever their real order. Reading empties
        // both, so each call reports only what happened since the one before.
        const QStringList all = messenger.texts() + std::exchange(messenger.notices, {});
        messenger.messages.clear();
        return all.join(" + ");
    }

    Definitions definitions{generator};
    // Works on the same folder through a separate store, so its locks and deletions meet
    // definitions as those of another user would.
    DefinitionStore otherUser{store.folder()};
    const QueryId copyId{"HW", 77};
};

TEST_F(Manager, OpensOnlyOnADictionaryOfTheIdAndTablesOfThePresentFormat) {
    EXPECT_TRUE(definitions.areUsable());
    // Puts a table with only FIELD_FILE in place of the present one. The row HW001 lets the search
    // for the id HW still succeed, so that the missing columns are what is noticed.
    const auto replaceByOld = [&](const QString& name) {
        store.session().close(name);
        table::Cursor& old = store.session().createCursor(name, {{"FIELD_FILE", table::FieldType::Character, 5}});
        old.createTag({"FIELD_FILE", "FIELD_FILE"});
        old.append({{"FIELD_FILE", "HW001"}});
    };
    replaceByOld("VX_COND");
    EXPECT_FALSE(definitions.areUsable());
    EXPECT_TRUE(told().contains("F_EXPRCODE"));
    // VX_COND is still old here, yet the message is now about the dictionary, so that is checked
    // first. With the id SW the missing dictionary data is reported ahead of either old table.
    replaceByOld("VX_DICT");
    EXPECT_FALSE(definitions.areUsable());
    EXPECT_EQ(told(), "Je použita stará verze dat.");
    generator.cDataDic_id = "SW";
    EXPECT_FALSE(definitions.areUsable());
    EXPECT_EQ(told(), "Nebyly nalezeny data v VX_DICT.DBF odpovídající cDataDic_id  SW");
}

TEST_F(Manager, KeepsTitlesUniqueWithinOneId) {
    // Case makes no difference between titles, but a leading blank does: " Přehled" is free and
    // gets number 3.
    EXPECT_FALSE(definitions.issueId("PŘEHLED"));
    EXPECT_EQ(told(), "Sestava nebo filtr tohoto názvu již existuje...");
    EXPECT_EQ(definitions.issueId(" Přehled"), QueryId("HW", 3));

    EXPECT_FALSE(definitions.rename(stored(filterId), "Přehled"));
    EXPECT_EQ(told(), "Tento název již existuje.");
    EXPECT_TRUE(definitions.rename(stored(filterId), ""));
    EXPECT_TRUE(definitions.rename(stored(filterId), "FILTR"));
    EXPECT_THAT(titles(DefinitionKind::Filter), ElementsAre("FILTR"));

    generator.cDataDic_id = "SW";
    // Titles are compared within one id only, while the numbers run on across ids: after HW 3
    // comes SW 4.
    EXPECT_EQ(definitions.issueId("Přehled"), QueryId("SW", 4));
}

TEST_F(Manager, ProtectsTheFilterOfAllRowsButNotItsCopy) {
    // The leading blank does not take the protection away.
    ASSERT_TRUE(definitions.rename(stored(filterId), " Vše"));
    const QueryRow all = stored(filterId);
    EXPECT_FALSE(definitions.mayEdit(all));
    // Debug opens the filter for editing only; renaming and deleting stay refused. The successful
    // call adds nothing to the three messages below.
    context.globals.Debug = true;
    EXPECT_TRUE(definitions.mayEdit(all));
    EXPECT_FALSE(definitions.mayRename(all));
    EXPECT_FALSE(definitions.remove(all));
    EXPECT_EQ(told(), "Filtr Vše nelze opravovat... + Filtr Vše nelze přejmenovat... + Filtr Vše nelze zrušit...");

    definitions.copy(all, copyId, "Kopie");
    EXPECT_EQ(store.conditionRows(copyId), store.conditionRows(filterId));
    EXPECT_EQ(stored(copyId).conditionCount, 1);
    EXPECT_FALSE(definitions.remove(stored(copyId))); // "Ne" is the default answer.
    messenger.answers = {Answer::Yes};
    EXPECT_TRUE(definitions.remove(stored(copyId)));
    // Deleting the copy takes its conditions with it, and the row of the original has to remain.
    EXPECT_THAT(store.conditionRows(copyId), IsEmpty());
    EXPECT_EQ(store.conditionRows(filterId).size(), 1U);
}

TEST_F(Manager, CopiesAndDeletesAReportWithItsSetsAndLayouts) {
    saveReport({{"CISLO", Mark::Group1}, {"CENA", Mark::Sum}}, {{.fieldName = "CENA", .descending = true}});
    ASSERT_TRUE(store.updateQuery(reportId, {{"F_R_WIDTH", 132}}));
    // Two names lack their other half on purpose. HWF00002.FRX has no FRT beside it: it is not
    // copied, but goes with the deleted report. HWD00002.FRT has no FRX and is neither copied nor
    // deleted.
    for (const char* name :
         {"HW000002.FRX", "HW000002.FRT", "HW000002.LBX", "HW000002.LBT", "HWF00002.FRX", "HWD00002.FRT"}) {
        folder.write(QString("SESTAVY/") + name, name);
    }

    definitions.copy(stored(reportId), copyId, "Kopie");
    EXPECT_EQ(told(), "Sestava byla zkopírována...");
    messenger.answers = {Answer::Yes};
    EXPECT_TRUE(definitions.remove(stored(reportId)));

    EXPECT_EQ(told(), "Smazat sestavu - Přehled + Sestava byla smazána...");
    EXPECT_THAT(titles(DefinitionKind::Report), ElementsAre("Kopie"));
    EXPECT_EQ(stored(copyId).outputType(), OutputType::Browse);
    // Reads the current row of VX_LIST, so it has to follow directly on the lookup of copyId.
    EXPECT_EQ(store.table("VX_LIST").integer("F_R_WIDTH"), 132);
    EXPECT_THAT(store.setRows(copyId, SetKind::Fields),
                ElementsAre(SetRow{"HARDWARE.CISLO", Mark::Group1}, SetRow{"HARDWARE.CENA", Mark::Sum}));
    EXPECT_TRUE(store.setRows(copyId, SetKind::Sort).at(0).descending);
    EXPECT_THAT(store.setRows(reportId, SetKind::Fields), IsEmpty());
    EXPECT_THAT(layouts(), ElementsAre("HW000077.FRT", "HW000077.FRX", "HW000077.LBT", "HW000077.LBX", "HWD00002.FRT"));
    // Asked about a report that is already gone, it names the next definition. The copy has none
    // after it, so the answer there is the filter, although that is of the other kind.
    EXPECT_EQ(definitions.neighbourOf(reportId), copyId);
    EXPECT_EQ(definitions.neighbourOf(copyId), filterId);
}

TEST_F(Manager, LeavesTheLayoutsOfAReportAloneThatAnotherIdWouldName) {
    // Written in alphabetical order, because the directory listing is compared with this list as a
    // whole.
    QStringList own{"HW000002.FRT", "HW000002.FRX", "HW000002.LBT", "HW000002.LBX",
                    "HWD00002.FRT", "HWD00002.FRX", "HWF00002.FRT", "HWF00002.FRX"};
    for (const QString& name : own) {
        folder.write("SESTAVY/" + name, name.toUtf8());
    }
    const auto copyAndDelete = [&](const QueryId& id) {
        definitions.copy(stored(reportId), id, "Kopie");
        // Taken between copying and deleting. Afterwards the folder must hold the report's own
        // layouts again, each with its own name as content, so an overwritten file would show as
        // well as a missing one.
        const QStringList copied = layouts();
        messenger.answers = {Answer::Yes};
        EXPECT_TRUE(definitions.remove(stored(id)));
        EXPECT_EQ(layouts(), own);
        EXPECT_TRUE(
            std::ranges::all_of(own, [&](const QString& name) { return folder.read("SESTAVY/" + name) == name; }));
        return copied;
    };

    // 100,000 past the report the form and Detail/Summary layouts would be the report's.
    store.table("VX_ID").append({{"ID_VALUE", "0100001"}});
    // The next number would be 0100002, but its five-digit layout names HWD00002 and HWF00002 are
    // those of report 2, so 0100003 is issued.
    const QueryId issued = definitions.issueId("Kopie").value();
    EXPECT_EQ(issued.text(), "HW0100003");
    EXPECT_THAT(copyAndDelete(issued), testing::IsSupersetOf({"HW100003.FRX", "HWD00003.FRX", "HWF00003.FRX"}));

    // A store may hold such ids already. Then a layout that another report names too is neither written nor removed.
    ASSERT_TRUE(store.addQuery({.id = QueryId("HW", 200002), .title = "Stará"}));
    // 200002 and 300002 both shorten to 00002 in the HWD and HWF names and so meet report 2. Only
    // the six-digit names such as HW300002 are free for the copy.
    EXPECT_THAT(copyAndDelete({"HW", 300002}), testing::IsSupersetOf({"HW300002.FRX", "HW300002.LBX"}));
    messenger.answers = {Answer::Yes};
    EXPECT_TRUE(definitions.remove(stored({"HW", 200002})));
    EXPECT_EQ(layouts(), own);
}

TEST_F(Manager, WritesNothingPastAnotherUsersLock) {
    saveReport({{"CISLO"}});
    const QueryRow report = stored(reportId);
    const auto whileLocked = [&](const char* table, const std::function<void()>& command) {
        // The lock lasts until the lambda returns, so the whole command runs against it.
        const table::Lock held = otherUser.table(table).lockTable();
        // Replaces the list of answers each time, so a Yes that a command never asked for does not
        // add up with later ones.
        messenger.answers = {Answer::Yes};
        command();
        return told();
    };
    const auto copy = [&] { definitions.copy(report, copyId, "Kopie"); };
    EXPECT_EQ(whileLocked("VX_COND", copy), "Nelze kopírovat. Jiný uživatel používá soubor.");
    EXPECT_EQ(whileLocked("VX_LIST", copy), "Nepodařilo se zkopírovat sestavu...");
    EXPECT_EQ(whileLocked("VX_LIST", [&] { EXPECT_FALSE(definitions.add(DefinitionKind::Report, copyId, "Nová")); }),
              "Soubor je používán.");
    // True although nothing was written: the title is still Přehled below. A caller cannot take
    // the result as proof of the change.
    EXPECT_EQ(whileLocked("VX_LIST", [&] { EXPECT_TRUE(definitions.rename(report, "Jiná")); }), "Soubor je používán.");
    EXPECT_EQ(whileLocked("VX_LIST", [&] { EXPECT_FALSE(definitions.remove(report)); }),
              "Smazat sestavu - Přehled + Soubor je používán, sestava nebyla smazána...");
    EXPECT_THAT(titles(DefinitionKind::Report), ElementsAre("Přehled"));
    // This message speaks of the output items alone. The case therefore stands after the check
    // that no copy is listed.
    EXPECT_EQ(whileLocked("VX_F_SET", copy), "Výstupní položky sestavy nebyly zkopírovány...");
}

TEST_F(Manager, StopsWhenAnotherUserHasDeletedTheDefinition) {
    // Keeps the row as it was before the deletion, like a list on screen that has not been
    // refreshed.
    const QueryRow filter = stored(filterId);
    ASSERT_TRUE(otherUser.removeQuery(filterId));
    // The new filter may take over the deleted one's place in the table. Copying and deleting must
    // not mistake it for the old one, which is why its title is looked for below.
    ASSERT_TRUE(otherUser.addQuery({.id = QueryId("HW", 9), .title = "Na jeho místě", .isFilter = true}));

    definitions.copy(filter, copyId, "Kopie");
    EXPECT_EQ(told(), "Filtr mezitím smazal jiný uživatel...");
    messenger.answers = {Answer::Yes};
    EXPECT_FALSE(definitions.remove(filter));

    EXPECT_THAT(titles(DefinitionKind::Filter), ElementsAre("Na jeho místě"));
    EXPECT_THAT(store.conditionRows(copyId), IsEmpty());
}

TEST_F(Manager, GivesTwoProgramsThatCreateDefinitionsAtOnceDifferentIds) {
    constexpr int each = 40;
    // Closed before the children start, so that none of them begins with tables opened by this
    // process.
    store.session().closeAll();
    const auto creating = [&](const QString& user) {
        // The name is captured by value, because the parameter is gone by the time the returned
        // function runs.
        return [&, user] {
            Generator own(context, windows, windows, "HW");
            Definitions mine(own);
            // Each child leaves a file with its name and waits for both, so that neither begins
            // creating before the other is ready.
            folder.write(user, {});
            bool succeeded =
                support::waitUntil([&] { return files::isFile(folder.path("A")) && files::isFile(folder.path("B")); });
            for (int number = 0; number < each && succeeded; ++number) {
                const QString title = user + QString::number(number);
                // The titles carry the user's letter and a number, so none can be refused as taken
                // and only the ids are contested.
                succeeded = mine.add(DefinitionKind::Report, mine.issueId(title).value(), title);
            }
            return succeeded ? 0 : 1;
        };
    };
    support::ChildProcess first(creating("A"));
    support::ChildProcess second(creating("B"));
    ASSERT_EQ(first.wait(), 0);
    ASSERT_EQ(second.wait(), 0);

    const std::vector<QueryRow> rows = store.queries("HW");
    // The fixture's report and filter plus 40 from each child make 82. A lost or overwritten
    // definition would lower the count.
    EXPECT_EQ(rows.size(), 2U + 2 * each);
    // Compares neighbours only, so it finds a repeated id as long as the store returns the rows in
    // order of id.
    EXPECT_EQ(std::ranges::adjacent_find(rows, {}, &QueryRow::id), rows.end());
}

TEST_F(Manager, NeverLetsTwoDefinitionsHoldOneTitleWhateverProgramsChangeAtOnce) {
    constexpr int users = 6;
    const QStringList shared{"Jedna", "Dvě", "Tři"};
    store.session().closeAll();
    // Each user adds reports and copies one, under the shared titles, and renames its own to them and away again. It
    // fails when a change is refused without its text or is told along with one, and leaves the count of definitions
    // that it was told it made.
    const auto working = [&](int user) {
        return [&, user] {
            Generator own(context, windows, windows, "HW");
            Definitions mine(own);
            folder.write("READY" + QString::number(user), {});
            bool right = support::waitUntil([&] {
                return std::ranges::all_of(std::views::iota(0, users), [&](int other) {
                    return files::isFile(folder.path("READY" + QString::number(other)));
                });
            });
            std::vector<QueryId> holding; // Of the user's own, those under a shared title.
            std::vector<QueryId> spare;   // And those under titles of their own.
            // Must be called once after each attempt, since told() empties the messages. A wrong
            // or additional text clears right for good, which also ends the loop.
            const auto check = [&](bool done, const char* refusal, const char* success = "") {
                right = right && told() == (done ? success : refusal);
                return done;
            };
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            for (int step = 0; right && std::chrono::steady_clock::now() < end; ++step) {
                // With six users and three titles, users 0 and 3 both ask for Jedna at step 0, so
                // the same title is contested from the start.
                const QString title = shared[(user + step) % shared.size()];
                switch (step % 4) {
                case 0:
                case 1: {
                    const bool adds = step % 4 == 0;
                    const std::optional<QueryId> id = mine.issueId(title);
                    // An issued id does not reserve the title: another user may take it before
                    // add() runs, and that refusal has the same text as one from issueId().
                    // Without an id the condition stops before it is dereferenced.
                    bool done = id && adds && mine.add(DefinitionKind::Report, *id, title);
                    if (id && !adds) {
                        // copy() returns nothing, so its success is read from whether the new id
                        // is in the store.
                        mine.copy(own.store.query(reportId).value(), *id, title);
                        done = own.store.query(*id).has_value();
                    }
                    if (check(done, "Sestava nebo filtr tohoto názvu již existuje...",
                              adds ? "" : "Sestava byla zkopírována...")) {
                        holding.push_back(*id);
                    }
                    break;
                }
                case 2:
                    // A refused rename leaves the id in spare, so it can be tried again in a later
                    // round under another title.
                    if (!spare.empty() &&
                        check(mine.rename(own.store.query(spare.back()).value(), title), "Tento název již existuje.")) {
                        holding.push_back(spare.back());
                        spare.pop_back();
                    }
                    break;
                case 3:
                    // Gives the shared titles back, so that the others have some to take.
                    for (const QueryId& id : std::exchange(holding, {})) {
                        // The id in the title keeps it from clashing with another, so this rename
                        // may not produce any message, whether it reports success or not.
                        check(mine.rename(own.store.query(id).value(), "Volná " + id.text()), "");
                        spare.push_back(id);
                    }
                    break;
                }
                // Whoever sees the store at any moment finds each title once.
                right = right && heldOnce(own.store.queries("HW"));
            }
            // Nothing is ever deleted here, so the two lists together are all that this user was
            // told it made.
            const auto made = holding.size() + spare.size();
            folder.write("MADE" + QString::number(user), QByteArray::number(made));
            return right ? 0 : 1;
        };
    };
    std::vector<std::unique_ptr<support::ChildProcess>> processes;
    // All the processes are started before the first wait, because each of them holds back until
    // every user's READY file is there.
    for (int user = 0; user < users; ++user) {
        processes.push_back(std::make_unique<support::ChildProcess>(working(user)));
    }
    int made = 0;
    for (int user = 0; user < users; ++user) {
        EXPECT_EQ(processes[user]->wait(), 0) << user;
        made += folder.read("MADE" + QString::number(user)).toInt();
    }

    const std::vector<QueryRow> rows = store.queries("HW");
    // The fixture's own report and filter come on top of what the users counted. A surplus would
    // be a change reported as refused, a shortfall one reported as made but lost.
    EXPECT_EQ(std::ssize(rows), 2 + made);
    EXPECT_TRUE(heldOnce(rows));
}

} // namespace
} // namespace forms
