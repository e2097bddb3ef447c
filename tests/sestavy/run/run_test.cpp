/*
 * Runs whole reports over the small sample register and compares the rows, messages and stored
 * definitions with the expected ones. A test saves a report and often a filter, may change the
 * dictionary or the settings, and hooks the scripted windows; run() or VX_SQL then leads through
 * the set-up to runReport and the output. Definitions and hooks must be in place before that call.
 * Rows come back as text with "|" between the fields, and the messenger gathers its messages over
 * all runs of a test.
 */
#include "platform/files/disk.h"
#include "sestavy/run/detail_summary.h"
#include "sestavy/run/layout_output.h"
#include "sestavy/run/picking.h"
#include "sestavy/run/run_error.h"
#include "support/sample/small_register.h"
#include "support/sqlite_database.h"

namespace sestavy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Runs = SmallRegister;

TEST_F(Runs, SortByOutputFieldsExpressionsAndFieldsThatAreNotShown) {
    // DPH is computed by a dictionary expression, here twice the price: 300 gives 600 for record
    // 4, which therefore comes first.
    saveReport({{"CISLO"}, {"DPH"}}, {{.fieldName = "DPH", .descending = true}});
    EXPECT_THAT(run(), ElementsAre("4|600", "1|200.8", "2|41.2", "3|0"));

    // Neither sort field is in the output. Records 1 and 4 are the active ones, and the name then
    // orders each pair.
    saveReport({{"CISLO"}}, {{.fieldName = "AKTIV", .descending = true}, {"NAZEV"}});
    EXPECT_THAT(run(), ElementsAre("1", "4", "3", "2"));

    saveReport({{"ZAVOD"}});
    // Three records lie in plant A and one in B, so dropping repeated rows leaves two.
    store.updateQuery(reportId, {{"F_UNIQUE", true}});
    EXPECT_THAT(run(), ElementsAre("A", "B"));
}

TEST_F(Runs, GroupAndSayThatTheyThenSortByTheGroups) {
    // The mark of a field that has left the dictionary goes with it. The third level has no second, and is ignored.
    saveReport({{"NENI", Mark::Group2},
                {"CENA", Mark::Sum},
                {"ZAVOD", Mark::Group1},
                {"CISLO", Mark::Count},
                {"KOD", Mark::Group3}});
    // Plant A adds up 100.4, 0 and 300 to 400.4 over three records. Were KOD still a group, these
    // could fall into several rows.
    EXPECT_THAT(run(), ElementsAre("400.4|A|3|abc", "20.6|B|1|AB"));
    EXPECT_THAT(messenger.texts(), ElementsAre("Třídicí položka nebyla vybrána. Záznamy budou setříděny podle položky "
                                               "skupiny :\n  \n HARDWARE - ZAVOD"));
}

TEST_F(Runs, KeepRowsWithAnEmptyLinkInEveryPlantAndLeaveTheLookupTableAlone) {
    const QByteArray units = folder.read("DATA/CIS_ORGA.DBF");
    context.globals.variant = host::Variant::Torvelin;
    saveReport({{"CISLO"}, {"CIS_ORGA.NAZEV"}});
    // Record 3 has no unit, and a plain join would lose it; a blank unit row keeps it in the list.
    EXPECT_THAT(run(), ElementsAre("1|Účtárna", "2|Server", "3|", "4|Sklad"));

    context.settings.set("i_CenOrga", true);
    // With this setting the plants are no longer compared, so a unit number used in both plants
    // matches twice, as records 1 and 2 show.
    EXPECT_THAT(run(), ElementsAre("1|Účtárna", "1|Server", "2|Účtárna", "2|Server", "3|", "4|Sklad"));

    // Alone, the lookup table has no blank row to show.
    saveFilter({condition("CIS_ORGA.NAZEV", 'B', "CIS_ORGA.NAZEV ", "<> ", R"("S" )")});
    saveReport({{"CIS_ORGA.NAZEV"}});
    EXPECT_THAT(run(), ElementsAre("Účtárna"));
    EXPECT_EQ(folder.read("DATA/CIS_ORGA.DBF"), units);
}

TEST_F(Runs, DoNotRepeatRowsWhenTheLookupTableHasABlankRowOfItsOwn) {
    // The new row has an empty number and so matches the empty link of record 3. A second blank
    // row beside it would list that record twice.
    table::DataSession().open(folder.path("DATA/CIS_ORGA")).append({{"NAZEV", "Nezařazeno"}});
    context.globals.variant = host::Variant::Torvelin;
    saveReport({{"CISLO"}, {"CIS_ORGA.NAZEV"}});
    EXPECT_THAT(run(), ElementsAre("1|Účtárna", "2|Server", "3|Nezařazeno", "4|Sklad"));
}

TEST_F(Runs, JoinTheTableOfAComparedFieldButNotOneThatIsOnlySortedBy) {
    Condition namedAsItsUnit = condition("NAZEV", 'A', "HARDWARE.NAZEV ", "= ", "UPPER(CIS_ORGA.NAZEV) ");
    // The unit table appears only on the value side of the comparison, and has to be joined for
    // that alone.
    namedAsItsUnit.source = ValueSource::Field;
    EXPECT_EQ(selectedBy({namedAsItsUnit}), "13");

    saveFilter({everything()});
    // Sorting does not bring its table into the join, so the run stops with a message instead of
    // pairing each record with each unit.
    saveReport({{"CISLO"}}, {{"CIS_ORGA.NAZEV"}});
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_EQ(messenger.messages.back().title, "Missing Join String (join_str)");

    // With the file gone as well, the missing table is what gets reported, not the missing join.
    files::removeFile(folder.path("DATA/CIS_ORGA.DBF"));
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_EQ(messenger.messages.back().title, "Cannot Find Table");
}

TEST_F(Runs, LetNoStoredTextAddAClauseOrEscapeTheJoin) {
    context.globals.variant = host::Variant::Torvelin;
    saveReport({{"CISLO"}, {"CIS_ORGA.NAZEV"}, {"DPH"}});
    const auto runWith = [&](const QString& value) {
        saveFilter({condition("CENA", 'C', "HARDWARE.CENA ", "> ", value)});
        return run();
    };
    // The filter stands in brackets, so the added OR only picks prices: 300 is above 200 and 100.4
    // is named. Outside brackets it would bypass the join and pair record 1 with each unit.
    EXPECT_THAT(runWith("200 OR HARDWARE.CENA = 100.4 "), ElementsAre("1|Účtárna|200.8", "4|Sklad|600"));
    EXPECT_THAT(runWith("0) OR (1 = 1 "), IsEmpty());
    EXPECT_THAT(runWith("0 GROUP BY 1 "), IsEmpty());
    // One output field may not turn into two columns.
    changeDictionary("DPH", {"FIELD_EXPR", "1 AS A, HARDWARE.KOD AS B"});
    EXPECT_THAT(runWith("0 "), IsEmpty());
    EXPECT_EQ(messenger.texts().filter("The SQL SELECT statement").size(), 3);

    // This expression gives its column no name with AS, and is answered by a notice of its own
    // rather than by the message about the statement.
    changeDictionary("DPH", {"FIELD_EXPR", "HARDWARE.CENA"});
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_EQ(messenger.notices.last(), "Chyba ve vloženém výrazu do výstupní položky.");
}

TEST_F(Runs, ListTheirStatementInDebugMode) {
    generator.lDebug_mode = true;
    saveReport({{"CIS_ORGA.NAZEV", Mark::Group1}, {"CENA", Mark::Max}});
    run();
    QStringList lines = windows.text.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith("-----"); });
    EXPECT_THAT(lines,
                ElementsAre("SQL Components of: Přehled", "CIS_ORGA.NAZEV, MAX(HARDWARE.CENA)", "CIS_ORGA, HARDWARE",
                            "EMPTY(HARDWARE.CISLO) = .F. ", "HARDWARE.ORG_CS = CIS_ORGA.CISLO", "1 ASC", "GROUP BY 1"));
}

TEST_F(Runs, NeedAFilterAndFields) {
    EXPECT_FALSE(VX_SQL(generator, reportId, filterId)); // The picker is cancelled.
    // Confirming the picker with nothing chosen also ends the run, but with a message; the cancel
    // before it was silent, which is why four calls leave three messages.
    windows.onPick = [](Pick&) { return true; };
    EXPECT_FALSE(VX_SQL(generator, reportId, filterId));
    EXPECT_FALSE(VX_SQL(generator, {"HW", 9}, filterId));

    saveReport({{"CISLO"}});
    saveFilter({});
    windows.onSetup = [](RunContext& run) {
        EXPECT_THAT(run.aCond_list(), ElementsAre("Je potřeba nastavit filtr"));
        // An empty filter does not keep the set-up from opening. Only the run is given up, and
        // VX_SQL still returns true.
        EXPECT_EQ(runReport(run), RunOutcome::Abandoned);
    };
    EXPECT_TRUE(VX_SQL(generator, reportId, filterId));
    EXPECT_THAT(messenger.texts(),
                ElementsAre("Přerušený dotaz. Položky nebyly vybrány. ",
                            "Dotaz nebyl nalezen v ukládacím souboru dotazů jmenem VX_LIST.DBF s id dotazu : HW0000009",
                            "Před spuštěním dotazu musíte sestavit filtry."));
}

TEST_F(Runs, StoreWhatIsPicked) {
    saveReport({{"CISLO"}}, {{"CENA"}});
    windows.onPick = [&](Pick& pick) {
        const auto offers = [&](const char* name) { return std::ranges::count(pick.available, field(name)) == 1; };
        // CENA is sorted by already, so it is not offered again, and POZN is not offered for
        // sorting at all.
        EXPECT_FALSE(offers("CENA") || offers("POZN"));
        EXPECT_TRUE(offers("CISLO"));
        // Put in front, the plant outranks the stored price: B comes first with record 2, then A
        // by price with 3, 1 and 4.
        pick.chosen.insert(pick.chosen.begin(), {.field = field("ZAVOD"), .descending = true});
        return true;
    };
    windows.onSetup = [](RunContext& run) {
        EXPECT_TRUE(VX_PICK(run, SetKind::Sort));
        runReport(run);
        EXPECT_EQ(run.aSort_desc().first(), "HARDWARE - ZAVOD           DOWN");
    };
    EXPECT_THAT(run(), ElementsAre("2", "3", "1", "4"));
}

TEST_F(Runs, UseAPickUnsavedWithItsOwnCaptionsWhenAnotherUserEnteredThePicker) {
    changeDictionary("CENA", {"FIELD_PICT", "999.9"});
    changeDictionary("CENA", {"FIELD_CAPT", R"(Cena "bez")"});
    changeDictionary("KOD", {"FIELD_PICT", "!!!!"});
    store.updateQuery(reportId, {{"F_OUT_TYPE", "BROWSE"}});
    windows.onPick = [&](Pick& pick) {
        pick.chosen = {{field("CENA"), Mark::Sum}, {field("KOD"), Mark::Count}};
        // A second store on the same folder plays the other user, who changes the query's lock
        // while the picker is open.
        return static_cast<bool>(
            DefinitionStore(store.folder()).updateQuery(reportId, {{"F_SET_LOCK", "someone else"}}));
    };
    std::vector<BrowseColumn> columns;
    windows.onBrowse = [&](table::Cursor&, const auto& shown) { columns = shown; };

    VX_SQL(generator, reportId, filterId);

    EXPECT_EQ(messenger.messages.at(0).title, "Another User Changed Your Field Set");
    // A column is named by its mark and field. Double quotes in a caption become single ones, and
    // the picture goes with the sum but not with the count. KOD has no caption of its own here and
    // shows its description.
    EXPECT_THAT(columns, ElementsAre(BrowseColumn{"SUM_CENA", "Cena 'bez'", "999.9"},
                                     BrowseColumn{"CNT_KOD", "HARDWARE - KOD", ""}));
    // The pick served this run but must not overwrite what the other user may be changing.
    EXPECT_THAT(store.setRows(reportId, SetKind::Fields), IsEmpty());
}

TEST_F(Runs, StoreAnUnsavedPickWhenItIsConfirmedAgain) {
    saveReport({{"CISLO"}});
    windows.onPick = [](Pick&) { return true; };
    windows.onSetup = [&](RunContext& run) {
        // The field is added to the run's list alone, behind the store's back. The picker then
        // changes nothing, yet confirming it must write both fields.
        run.aFld_list.push_back({field("CENA")});
        EXPECT_TRUE(VX_PICK(run, SetKind::Fields));
    };
    run();
    EXPECT_EQ(store.setRows(reportId, SetKind::Fields).size(), 2U);
}

TEST_F(Runs, SumUpASetUpWhoseFieldsAreGoneWithoutAMessage) {
    saveReport({{"CISLO"}}, {}, OutputType::DetailSummary);
    // ZAVOD is in the dictionary but not among the report's fields, 999 is no field of the sample,
    // and the total is left blank. Each gap gets its own line of text in place of a message.
    store.updateQuery(reportId, DetailSummary{2, {field("ZAVOD").id, fieldIdOf(999)}, {}, TotalKind::Sum}.values());
    windows.onSetup = [](RunContext& run) {
        EXPECT_THAT(VX_FRX_R(run),
                    ElementsAre("  Suma: Chybí summary položka!", "_______________________",
                                "Skupina: Chybí položka první skupiny!", "       Chybí položka druhé skupiny!", ""));
    };
    run();
    EXPECT_THAT(messenger.texts(), IsEmpty());
}

TEST_F(Runs, GiveAFieldEitherAGroupOrASummaryMark) {
    windows.onMark = [](Mark preset) { return preset; };
    SetEntry entry{field("CENA")};
    // The scripted window confirms whatever mark is preset: for false a count, as the text below
    // shows. The call with true asks for a group, and is refused because the entry already carries
    // the count.
    EXPECT_TRUE(VX_GROUP(generator, entry, false));
    EXPECT_FALSE(VX_GROUP(generator, entry, true));
    EXPECT_EQ(entry.text(SetKind::Fields), "HARDWARE - CENA            (CNT)");
    EXPECT_THAT(messenger.texts(), ElementsAre("Položka označená pro výpočet nemůže určovat skupinu... "));
}

TEST_F(Runs, CanLoseTheirMarksForGood) {
    saveReport({{"ZAVOD", Mark::Group1}, {"CENA", Mark::Sum}});
    windows.onSetup = [](RunContext& run) {
        // Without its group the report lists all four records, and the marks are gone from the
        // store too, not just from this run.
        clearMarks(run);
        runReport(run);
    };
    EXPECT_EQ(run().size(), 4);
    EXPECT_THAT(store.setRows(reportId, SetKind::Fields),
                ElementsAre(SetRow{"HARDWARE.ZAVOD"}, SetRow{"HARDWARE.CENA"}));
}

TEST_F(Runs, SetUpADetailSummaryOnTheSpotAndSortByItsGroups) {
    saveReport({{"CISLO"}, {"CENA"}, {"ZAVOD"}, {"AKTIV"}}, {{"CENA"}}, OutputType::DetailSummary);
    // Nothing answers the set-up of the detail summary yet, so the run ends with the message and
    // prints nothing.
    run();
    EXPECT_THAT(messenger.texts(), ElementsAre("Detail/Summary-sestava nebyla vygenerována!"));

    const DetailSummary setUp{2, {field("ZAVOD").id, field("AKTIV").id}, field("CENA").id, TotalKind::Average};
    windows.onDetailSummary = [&](RunContext& run) { return run.store(setUp.values()); };
    QStringList rows;
    windows.onPrint = [&](RunContext& run, table::Cursor& result) {
        rows = support::comparableRows(result);
        EXPECT_THAT(VX_FRX_R(run), ElementsAre("Průměr: HARDWARE - CENA", "        _______________________",
                                               "Skupina: HARDWARE - ZAVOD", "       HARDWARE - AKTIV", ""));
    };
    run();
    // The groups sort ahead of the report's own order: plant first, then AKTIV, and only then the
    // price, which puts 100.4 before 300.
    EXPECT_THAT(rows, ElementsAre("3|0|A|0", "1|100.4|A|1", "4|300|A|1", "2|20.6|B|0"));
    EXPECT_TRUE(files::isFile(folder.path("SESTAVY/HWD00002.FRX")));

    // A group field that is only sorted by is no column of the result.
    saveReport({{"CISLO"}, {"CENA"}, {"ZAVOD"}}, {{"AKTIV"}}, OutputType::DetailSummary);
    run();
    EXPECT_EQ(messenger.messages.back().title, "Missing Field");
    // The one print is that of the earlier run; this one stopped at the missing column.
    EXPECT_EQ(windows.shown.count("print"), 1);
}

TEST_F(Runs, ExplainAFailureOfPrinting) {
    saveReport({{"CISLO"}}, {}, OutputType::FormReport);
    windows.onPrint = [](RunContext& run, table::Cursor&) {
        const auto levelOf = [&](platform::ErrorNumber number) {
            // The same task gives a different level by the kind of error. The name carried by the
            // error, CENA, ends up in the first message.
            return VX_ERROR(run, Task::Print, [&] { throw platform::Error(number, "CENA"); });
        };
        EXPECT_EQ(levelOf(platform::UnknownName), ErrorLevel::MissingField);
        EXPECT_EQ(levelOf(platform::CannotWrite), ErrorLevel::PrintFailed);
    };
    run();
    EXPECT_TRUE(messenger.messages.at(0).text.contains("řádková sestava obsahuje položku jména CENA která"));
    EXPECT_EQ(messenger.messages.at(1).title, "Cannot Generate Report");
}

TEST_F(Runs, AskBeforeTheyGiveUpALayoutThatNoLongerFits) {
    saveReport({{"CISLO"}, {"CENA"}}, {}, OutputType::Report);
    run();
    const QByteArray layout = folder.read("SESTAVY/HW000002.FRX");
    // The stored layout still places CENA, which the report no longer has.
    saveReport({{"CISLO"}}, {}, OutputType::Report);
    bool agree = false;
    windows.onRegenerate = [&](const QStringList& missed) {
        EXPECT_THAT(missed, ElementsAre("HARDWARE - CENA"));
        // Answers false the first time and true from then on, so one hook serves the refusal and
        // the consent.
        return std::exchange(agree, true);
    };

    run();
    EXPECT_EQ(folder.read("SESTAVY/HW000002.FRX"), layout);
    run();
    EXPECT_NE(folder.read("SESTAVY/HW000002.FRX"), layout);
    // The refused run shows its set-up but no print, so five windows open in three runs.
    EXPECT_THAT(windows.shown, ElementsAre("setup", "print", "setup", "setup", "print"));
}

} // namespace
} // namespace sestavy
