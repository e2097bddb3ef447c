/*
 * Checks stored filter conditions from end to end: they are saved, read back, put into words and
 * run against the small sample register. A typical test hands a Conditions list to selectedBy or
 * saveFilter and then calls restored(), which reads what that step left under filterId, so the
 * saving has to come first. What a user would be told is judged by the texts the messenger
 * collects. The last two tests need no register and check bracket repair and number formatting.
 */
#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/conditions/readable.h"
#include "sestavy/conditions/stored_filter.h"
#include "support/sample/small_register.h"

namespace sestavy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Filters : public SmallRegister {
protected:
    // Uses EXPECT because ASSERT may stand only in a function that returns void, so after a failed
    // read the caller still gets a list to compare.
    Conditions restored() {
        QString title;
        Conditions conditions;
        EXPECT_TRUE(VX_REST(store, messenger, filterId, title, conditions));
        return conditions;
    }
};

struct OperatorCase {
    const char* field;
    char code;
    QString left; ///< "%" stands for the field.
    const char* operatorText;
    // A "%" is replaced here as well: the upper bound of a range and the RTRIM operand of 'G' and
    // 'H' name the field in this part.
    QString value;
    const char* reads;
    // One digit for a row, run together: "14" means rows 1 and 4.
    const char* selects;
};

// The selections check one another. For CENA, "<= 100.40" picks 123 but "< 100.40" picks 23, so
// row 1 holds exactly 100.40. The range 20.60 to 101 gives 12 and "= 20.60" gives 2, so the lower
// bound is included. For texts, "SER" with 'A' and "ser" with 'B' split the rows into 14 and 23,
// so case does not count and a matching beginning is enough, while 'P' with its padding blanks
// picks row 1 alone.
const OperatorCase operatorCases[]{
    {"NAZEV", 'A', "% ", "= ", R"("SER" )", R"(začíná "SER" )", "14"},
    {"KOD", 'A', "% ", "= ", R"("ab" )", R"(začíná "ab" )", "14"},
    {"POZN", 'A', "% ", "= ", R"("vy" )", R"(začíná "vy" )", "4"},
    {"CENA", 'A', "% ", "= ", "20.60 ", "je rovno 20.60 ", "2"},
    {"DATUM", 'A', "% ", "= ", R"(CTOD("01.02.2020") )", "je rovno únor 1, 2020 ", "1"},
    {"AKTIV", 'A', "%", "= ", ".T. ", "je true ", "14"},
    {"NAZEV", 'B', "% ", "<> ", R"("ser" )", R"(nezačíná "ser" )", "23"},
    {"CENA", 'B', "% ", "<> ", "0.00 ", "není rovno 0.00 ", "124"},
    {"AKTIV", 'B', "%", "= ", ".F. ", "je false ", "23"},
    {"AKTIV", 'B', "%", "<> ", ".T. ", "je false ", "23"},
    {"NAZEV", 'C', "% ", "> ", R"("D" )", R"(je větší než "D" )", "14"},
    {"CAS", 'D', "% ", ">= ", R"(CTOT("15.06.2021 08:30:00") )", "je větší nebo rovno červen 15, 2021 08:30:00 ", "24"},
    {"CENA", 'E', "% ", "< ", "100.40 ", "je menší než 100.40 ", "23"},
    {"CENA", 'F', "% ", "<= ", "100.40 ", "je menší nebo rovno 100.40 ", "123"},
    {"POZN", 'G', R"("RACK" )", "$ ", "RTRIM(%) ", R"(obsahuje "RACK" )", "1"},
    {"KOD", 'H', R"("B" )", "$ ", "RTRIM(%) ", R"(neobsahuje "B" )", "134"},
    {"NAZEV", 'I', "RTRIM(%) ", "$ ", R"("Servery" )", R"(je obsažen v "Servery" )", "1"},
    {"NAZEV", 'J', "RTRIM(%) ", "$ ", R"("Servery" )", R"(není obsažen v "Servery" )", "234"},
    {"POZN", 'K', "EMPTY(%) ", "= ", ".T. ", "je prázdná položka ", "23"},
    {"NAZEV", 'L', "EMPTY(%) ", "= ", ".F. ", "není prázdná položka ", "124"},
    {"DATUM", 'M', "% ", "= ", "CTOD('  /  /  ') ", "je prázdný datum ", "3"},
    {"CAS", 'N', "% ", "<> ", "CTOT('  /  /    :  :  ') ", "není prázdný datum ", "124"},
    {"NAZEV", 'O', "% ", ">=", R"( "A" .AND. % <= "D" )", R"(je v rozmezí "A" to "D" )", "2"},
    {"CENA", 'O', "% ", ">=", " 20.60 .AND. % <= 101 ", "je v rozmezí 20.60 to 101 ", "12"},
    {"DATUM", 'O', "% ", ">=", R"( CTOD("01.01.2021") .AND. % <= CTOD("31.12.2022") )",
     "je v rozmezí 01.01.2021 to 31.12.2022 ", "24"},
    {"NAZEV", 'P', "% ", "= ", R"("server      " )", R"(přesně odpovídá "server      " )", "1"},
    {"NAZEV", 'Q', R"(INLIST(UPPER(%),"ČTEČKA, USB","X","SERVER 2") )", "", "", "odpovídá ČTEČKA, USB, X or SERVER 2 ",
     "24"},
    {"CENA", 'Q', "INLIST(%,300,20.6) ", "", "", "rovno 300 or 20.6 ", "24"},
    {"DATUM", 'Q', "INLIST(%,{01.02.2020}) ", "", "", "rovno 01.02.2020 ", "1"},
    {"NAZEV", 'S', "SOUNDEX(%) ", "= ", R"(SOUNDEX("Servr") )", R"(zní podobně "Servr" )", "14"},
    {"NAZEV", 'T', "% ", "= ", "CIS_ORGA.NAZEV ", "je rovno CIS_ORGA.NAZEV ", "13"},
    {"NAZEV", 'W', "RIGHT(RTRIM(UPPER(%)), 3) ", "= ", R"("ver" )", R"(končí "ver" )", "1"},
};

TEST_F(Filters, EveryOperatorIsStoredReadAndRunAsItSays) {
    // The row is copied because QString::replace changes the string in place and the table is
    // const.
    for (OperatorCase row : operatorCases) {
        const QString name = QString("HARDWARE.") + row.field;
        Condition written =
            condition(name, row.code, row.left.replace('%', name), row.operatorText, row.value.replace('%', name));
        // The pieces of 'H' and 'J' have the same shape as those of 'G' and 'I'; the negation lies
        // in this flag and not in the text.
        written.negated = row.code == 'H' || row.code == 'J';
        SCOPED_TRACE(VX_DBASE(written).toStdString());

        EXPECT_EQ(selectedBy({written}), row.selects);
        EXPECT_EQ(restored(), Conditions{written});
        EXPECT_EQ(VX_SAY_C(written), FieldName::of(name).description() + ' ' + row.reads);
    }
    EXPECT_THAT(messenger.texts(), IsEmpty());
}

TEST_F(Filters, KeepBracketsAndConnectors) {
    Conditions filter{condition("CISLO", 'A', "HARDWARE.CISLO ", "= ", R"("1" )"),
                      condition("CISLO", 'A', "HARDWARE.CISLO ", "= ", R"("2" )"),
                      condition("AKTIV", 'B', "HARDWARE.AKTIV", "= ", ".F. ")};
    // Without brackets .AND. binds tighter than .OR.: row 1, or row 2 if inactive, which gives 12.
    // The brackets added below make it (1 or 2) and inactive, so the active row 1 drops out.
    filter[0].connector = Connector::Or;
    filter[1].connector = Connector::And;
    EXPECT_EQ(selectedBy(filter), "12");

    filter[0].openingBrackets = filter[1].closingBrackets = 1;
    EXPECT_EQ(selectedBy(filter), "2");
    EXPECT_EQ(VX_SAY_C(restored()[0]) + VX_SAY_C(restored()[1]),
              R"(( HARDWARE - CISLO začíná "1" or HARDWARE - CISLO začíná "2" ) and )");
}

TEST_F(Filters, DescribeCodesComparedFieldsAndPictures) {
    store.table("VX_CODES").append(CodeRow{"KODY", R"("ab")", "Běžný"}.values());
    changeDictionary("KOD", {"FIELD_VALD", "/CODE KODY"});
    changeDictionary("ORG_CS", {"FIELD_PICT", "@R 9-99"});
    Conditions filter{condition("KOD", 'A', "HARDWARE.KOD ", "= ", R"("ab" )"),
                      condition("KOD", 'A', "HARDWARE.KOD ", "= ", R"("zz" )"),
                      condition("NAZEV", 'A', "HARDWARE.NAZEV ", "= ", "UPPER(CIS_ORGA.NAZEV) "),
                      condition("NAZEV", 'A', "HARDWARE.NAZEV ", "= ", "HARDWARE.NENI "),
                      condition("ORG_CS", 'A', "HARDWARE.ORG_CS ", "= ", R"("123" )")};
    // These two values are field names and not literals. The first is described by its field even
    // inside UPPER(); the second is not found and gets the text in braces.
    filter[2].source = filter[3].source = ValueSource::Field;
    saveFilter(filter);

    QStringList values;
    for (const Condition& row : restored()) {
        values << VX_SAY_C(row).section("začíná ", 1);
    }
    EXPECT_THAT(values,
                ElementsAre("Běžný ", R"("zz" )", "CIS_ORGA - NAZEV ", "{Comparison field not found!} ", "1-23 "));
    ASSERT_EQ(messenger.messages.size(), 1);
    EXPECT_EQ(messenger.messages[0].title, "Missing Lookup Code");
}

TEST_F(Filters, KeepAnInListWhereverItsBlanksFallInTheSplit) {
    // The text before the first "a" has 23 characters, so the two blanks move from places 46 and
    // 47 at length 22 to places 53 and 54 at length 29. Wherever the text is divided within that
    // span, neither blank may be lost.
    for (int length = 22; length < 30; ++length) {
        const QString list = R"(INLIST(HARDWARE.NAZEV,")" + QString(length, 'a') + R"(  b") )";
        saveFilter({condition("NAZEV", 'Q', list, "", "")});
        EXPECT_EQ(restored().at(0).left, list);
    }
}

TEST_F(Filters, AreNotWrittenAtAllWhenTheyWouldBeCutOrAreLocked) {
    Condition tooDeep = everything();
    tooDeep.openingBrackets = 11;
    const Condition tooLong = condition("NAZEV", 'Q', "INLIST(HARDWARE.NAZEV,\"" + QString(290, 'a') + "\") ", "", "");
    // An accepted save gives an empty string, so it cannot pass for a refusal. The title "Jiný"
    // would show up in the title check below if a refused save had written it.
    const auto refusal = [&](const Conditions& conditions) {
        return VX_SAVE(store, messenger, filterId, "Jiný", conditions) ? QString() : messenger.notices.last();
    };
    EXPECT_EQ(refusal({everything(), tooDeep}), "Podmínka číslo 2 je příliš dlouhá a nelze ji uložit.");
    EXPECT_EQ(refusal({tooLong}), "Podmínka číslo 1 je příliš dlouhá a nelze ji uložit.");

    DefinitionStore other(store.folder());
    table::Lock held = other.lockQuery(filterId);
    EXPECT_EQ(refusal({}), "Záznám je používán.");
    // The table lock takes the place of the query lock. It is still held during the checks below,
    // so they also show that reading gets past it.
    held = other.table("VX_COND").lockTable();
    EXPECT_EQ(refusal({}), "Soubor pro uložení dotazu je používán.");

    EXPECT_EQ(store.query(filterId)->title, "Filtr");
    EXPECT_EQ(restored(), Conditions{everything()});
}

TEST_F(Filters, ComeBackToLifeWhenSavedAfterAnotherUserDeletedThem) {
    {
        // The inner block ends the lock before the filter is saved; while it is held, a save is
        // refused.
        DefinitionStore other(store.folder());
        const table::Lock lock = other.lockQuery(filterId);
        other.table("VX_LIST").blank();
        other.table("VX_LIST").remove();
    }
    saveFilter({everything()});

    EXPECT_TRUE(store.query(filterId).value().isFilter);
    EXPECT_EQ(store.table("VX_LIST").rowCount(), 2);
}

TEST_F(Filters, LoseAStaleCountAndStopAtAFieldThatIsNoLongerOffered) {
    // Leaves the count kept with the query out of step with the rows. It is restored() that puts
    // it right, so it has to run before the count is read.
    ASSERT_TRUE(store.saveConditionRows(filterId, {}));
    EXPECT_THAT(restored(), IsEmpty());
    EXPECT_EQ(store.query(filterId)->conditionCount, 0);

    saveFilter({everything()});
    changeDictionary("CISLO", {"FIELD_PICK", false});
    EXPECT_FALSE(conditionsForRun(generator, filterId));
    EXPECT_TRUE(messenger.texts().last().endsWith("Jméno této položky je : HARDWARE.CISLO, (HARDWARE - CISLO)"));
}

TEST_F(Filters, AskForTheirMissingValuesOnEveryRunAndNeverStoreThem) {
    Conditions filter{everything(), condition("CENA", 'C', "HARDWARE.CENA ", "> ", cLaterValue),
                      condition("NAZEV", 'G', cLaterValue, "$ ", "RTRIM(HARDWARE.NAZEV) ")};
    filter[0].connector = filter[1].connector = Connector::And;
    // In a "contains" condition the text sought stands left of "$", so the answer goes into left
    // there and into value otherwise.
    windows.onAskValue = [](Condition& row) {
        (row.code == OperatorCode::Contains ? row.left = R"("rve" )" : row.value = "200 ");
        return true;
    };
    EXPECT_EQ(selectedBy(filter), "4");
    EXPECT_EQ(restored(), filter);

    windows.onAskValue = [](Condition&) { return false; };
    EXPECT_THAT(run(), IsEmpty());
    // The notices of both runs are collected: the first run asks for both values, the second stops
    // when its first question is declined.
    EXPECT_THAT(messenger.notices.filter("Vložte"),
                ElementsAre("Vložte chybějící hodnotu 1 z 2.", "Vložte chybějící hodnotu 2 z 2.",
                            "Vložte chybějící hodnotu 1 z 2."));
}

TEST_F(Filters, AreEditedWithTheFieldsThatConditionsMayUse) {
    // Counts the calls, because checks inside a callback that did not run would pass unnoticed.
    int opened = 0;
    windows.onEdit = [&](ConditionContext& edited) {
        ++opened;
        EXPECT_EQ(edited.cQueryTitle, "Filtr");
        EXPECT_EQ(edited.aQuery_fld.front().name, "CIS_ORGA.CISLO");
        EXPECT_EQ(fieldNamed(edited.aQuery_fld, "HARDWARE.DPH"), nullptr);
        EXPECT_THAT(edited.comparableFields(FieldKind::Number), IsEmpty());
        EXPECT_EQ(edited.comparableFields(FieldKind::Text).at(1).operand, "UPPER(HARDWARE.NAZEV) ");
        EXPECT_EQ(edited.comparableFields(FieldKind::Text).at(2).operand, "HARDWARE.KOD ");
    };
    VX_QUERY(generator, filterId);
    EXPECT_EQ(opened, 1);
}

TEST_F(Filters, RefuseAnInconsistentDictionary) {
    const DictionaryField sound = field("NAZEV");
    const std::pair<table::Assignment, const char*> faults[]{
        {{"FIELD_DESC", ""}, "chybí popis položky pro položku : HARDWARE.NAZEV "},
        {{"FIELD_TYPE", "X"}, "neznámý datový typ : X "},
        {{"FIELD_LEN", 0}, "není zadána délka"},
        {{"FIELD_VALD", "gv > 0"}, "bez chybového hlášení"},
        {{"FIELD_VALD", "/F"}, "bez funkčního jména"},
        {{"FIELD_NAME", "HARDWARE.KOD"}, "kopii jména položky: HARDWARE.KOD"}};
    for (const auto& [change, complaint] : faults) {
        changeDictionary("NAZEV", change);
        EXPECT_THAT(VX_LOAD(store, messenger, "HW"), IsEmpty());
        EXPECT_TRUE(messenger.texts().last().contains(complaint)) << complaint;
        // Finds the row by id, since the last fault changes its name. The sound values must be
        // back before the next round, which looks the field up as NAZEV and breaks one thing at a
        // time.
        ASSERT_TRUE(store.fieldWithId(sound.id));
        store.table("VX_DICT").replace(sound.values());
    }
}

/// "x" is a condition and "O" a "between", each with its brackets.
QString repaired(const QString& rows) {
    Conditions filter;
    for (const QString& row : rows.split(' ', Qt::SkipEmptyParts)) {
        filter.push_back({.code = row.contains('O') ? OperatorCode::Between : OperatorCode::Equal,
                          .left = row.contains('O') ? "O" : "x",
                          .openingBrackets = static_cast<int>(row.count('(')),
                          .closingBrackets = static_cast<int>(row.count(')'))});
    }
    // The result tells whether the filter had brackets before the repair: "(x)" gives true
    // although it ends as plain "x".
    EXPECT_EQ(VX_CHK_B(filter), rows.contains('(') || rows.contains(')'));
    QStringList result;
    for (const Condition& row : filter) {
        result << VX_DBASE(row).remove(' ');
    }
    return result.join(' ');
}

TEST(Brackets, AreRepairedUntilTheyBalance) {
    // A pair round a single condition is dropped, but round a range it stays. A surplus bracket
    // may cost more than itself: "((x x)" loses all three, "(x x))" just the last. Two that face
    // the wrong way become a pair, as in "x) (x".
    const std::pair<const char*, const char*> cases[]{{"", ""},
                                                      {"x x", "x x"},
                                                      {"x) (x", "(x x)"},
                                                      {"(x)", "x"},
                                                      {"x (O)", "x (O)"},
                                                      {"((x x)", "x x"},
                                                      {"(x x))", "(x x)"},
                                                      {"x) x (x x) (x", "x x (x x) x"},
                                                      {"(x x) (x (x x)", "(x x) x (x x)"},
                                                      {"(x x) x) (x x)", "(x x) x (x x)"}};
    for (const auto& [before, after] : cases) {
        EXPECT_EQ(repaired(before), after) << before;
    }
}

TEST(Numbers, AreWrittenForAFilterWithoutSeparatorsOrCurrency) {
    EXPECT_EQ(VX_TRANS(12.5, "", 2), "12.50");
    // The picture decides the decimals before the last argument does: "999,999.9" has one, so
    // -1234.5 keeps one digit although 2 is passed. Without a picture 12.5 becomes 12.50.
    EXPECT_EQ(VX_TRANS(-1234.5, "999,999.9", 2), "-1234.5");
    EXPECT_EQ(VX_TRANS(1234.5, "$9,999.99", 2), "1234.50");
}

} // namespace
} // namespace sestavy
