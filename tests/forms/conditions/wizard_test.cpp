/*
 * Takes the wizard through its steps without a window: a field, an operator and a value go in, and
 * the finished condition is compared as an expression or by the computers it selects. The wizard
 * works on one row of the fixture's ConditionContext, and its messages collect in the messenger.
 * start() builds a new condition up to its operator, finish() enters the values and ends it, and
 * reopen() reads a filter back from the store to show that it can be edited again. Changes to the
 * dictionary take effect when open() loads the fields anew.
 */
#include "forms/conditions/wizard/wizard.h"

#include "forms/conditions/wizard/operators.h"
#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/conditions/stored_filter.h"
#include "support/sample/small_register.h"
#include "support/testing.h"

namespace forms {
namespace {

using namespace sestavy;
using Step = Wizard::Step;
using State = Wizard::State;
using Values = std::vector<text::Value>;
using testing::ElementsAre;

// These are the dates of computers 1 and 2. Computer 3 has an empty date and computer 4 a later
// one, so comparisons with them tell the four rows apart.
const QDate first(2020, 2, 1);
const QDate second(2021, 6, 15);

QDateTime at(QDate date) {
    return {date, QTime(8, 30)};
}

class ConditionWizard : public SmallRegister {
protected:
    // Loads the fields each time, so a test must change the dictionary before this call. Messages
    // so far are dropped, which leaves just those of the new wizard for finish() to return. The
    // previous wizard is destroyed, so a reference to it must not be kept.
    Wizard& open(WizardTask task, std::size_t row = 0) {
        conditions.aQuery_fld = VX_LOAD(store, messenger, "HW");
        messenger.messages.clear();
        return wizard.emplace(conditions, row, task);
    }
    /// On the stored filter, or else on this condition.
    Wizard& reopen(WizardTask task = WizardTask::Edit, const std::optional<Condition>& condition = {}) {
        if (condition) {
            saveFilter({*condition});
        }
        // The condition comes back from the store and not from memory, so what is lost in saving
        // shows up here.
        EXPECT_TRUE(VX_REST(store, messenger, filterId, conditions.cQueryTitle, conditions.aCondition));
        return open(task);
    }
    void takeField(const QString& name) {
        wizard->goTo(Step::Field);
        wizard->selectField(forConditions(field(name)));
        wizard->goTo(Step::Operator);
    }
    void takeOperator(char code) {
        wizard->goTo(Step::Operator);
        wizard->chooseOperator(static_cast<OperatorCode>(code));
    }
    /// A new condition, as far as its values.
    Wizard& start(const QString& name, char code) {
        conditions.aCondition = {Condition()};
        open(WizardTask::Add);
        takeField(name);
        takeOperator(code);
        return *wizard;
    }
    /// The condition as an expression without its table, or else the message that refused it.
    QString finish(const Values& values = {}) {
        // Without values nothing is entered, and the wizard finishes on what its draft already
        // holds: a restored value, or the 0.00 of a new number.
        if (!values.empty()) {
            wizard->enter(values);
        }
        // A wizard that has cancelled itself must not be finished again; its messages are returned
        // instead.
        if (wizard->state() == State::Open) {
            wizard->finish();
        }
        return wizard->state() == State::Done ? filterString(conditions.aCondition).remove("HARDWARE.").trimmed()
                                              : messenger.texts().join(" + ");
    }

    ConditionContext conditions{generator, filterId, "Filtr"};
    std::optional<Wizard> wizard;
};

struct Case {
    const char* field;
    char code;
    Values values;
    const char* expression;
    const char* selected; ///< The numbers of the computers.
};

// Computers are numbered 1 to 4, and "14" means that rows 1 and 4 match. Some values are changed
// on the way into the expression: W drops the blanks before "usb" and compares 3 characters, P
// fills "Server" up to 12, and Q leaves out empty texts and zeros, so {0, 300, 20.6} lists two
// numbers. The pair {100.404, 3} keeps its three decimals where other prices get two.
std::vector<Case> everyOperator() {
    return {
        {"NAZEV", 'A', {"serv"}, R"(NAZEV = "serv")", "14"},
        {"NAZEV", 'B', {"serv"}, R"(NAZEV <> "serv")", "23"},
        {"NAZEV", 'W', {"  usb"}, R"(RIGHT(RTRIM(UPPER(NAZEV)), 3) = "usb")", "2"},
        {"NAZEV", 'P', {"Server"}, R"(NAZEV = "Server      ")", "1"},
        {"NAZEV", 'S', {"Sarvar"}, R"(SOUNDEX(NAZEV) = SOUNDEX("Sarvar"))", "14"},
        {"NAZEV", 'C', {"D"}, R"(NAZEV > "D")", "14"},
        {"NAZEV", 'D', {"Č"}, R"(NAZEV >= "Č")", "124"},
        {"NAZEV", 'E', {"Č"}, R"(NAZEV < "Č")", "3"},
        {"NAZEV", 'F', {"Č"}, R"(NAZEV <= "Č")", "23"},
        {"NAZEV", 'O', {"C", "D"}, R"(( NAZEV >= "C" .AND. NAZEV <= "D" ))", "2"},
        {"NAZEV", 'Q', {"", "Čtečka, USB", "", "server 2"}, R"(INLIST(UPPER(NAZEV),"Čtečka, USB","server 2"))", "24"},
        {"NAZEV", 'G', {"RV"}, R"("RV" $ RTRIM(NAZEV))", "14"},
        {"NAZEV", 'H', {"RV"}, R"(.NOT. "RV" $ RTRIM(NAZEV))", "23"},
        {"NAZEV", 'I', {"nový server"}, R"(RTRIM(NAZEV) $ "nový server")", "1"},
        {"NAZEV", 'J', {"nový server"}, R"(.NOT. RTRIM(NAZEV) $ "nový server")", "234"},
        {"NAZEV", 'K', {}, "EMPTY(NAZEV) = .T.", "3"},
        {"NAZEV", 'L', {}, "EMPTY(NAZEV) = .F.", "124"},
        {"KOD", 'W', {"B"}, R"(RIGHT(RTRIM(KOD), 1) = "B")", "2"},
        {"KOD", 'Q', {"AB", "abc"}, R"(INLIST(KOD,"AB","abc"))", "24"},
        {"POZN", 'A', {"v r"}, R"(POZN = "v r")", "1"},
        {"POZN", 'B', {"v r"}, R"(POZN <> "v r")", "234"},
        {"POZN", 'W', {"dit"}, R"(RIGHT(RTRIM(UPPER(POZN)), 3) = "dit")", "4"},
        {"POZN", 'G', {"rack"}, R"("rack" $ RTRIM(POZN))", "1"},
        {"POZN", 'H', {"rack"}, R"(.NOT. "rack" $ RTRIM(POZN))", "234"},
        {"POZN", 'K', {}, "EMPTY(POZN) = .T.", "23"},
        {"POZN", 'L', {}, "EMPTY(POZN) = .F.", "14"},
        {"CENA", 'A', {}, "CENA = 0.00", "3"},
        {"CENA", 'B', {20.6}, "CENA <> 20.60", "134"},
        {"CENA", 'C', {100.4}, "CENA > 100.40", "4"},
        {"CENA", 'D', {{100.404, 3}}, "CENA >= 100.404", "4"},
        {"CENA", 'E', {20.6}, "CENA < 20.60", "3"},
        {"CENA", 'F', {20.6}, "CENA <= 20.60", "23"},
        {"CENA", 'O', {-5, 20.6}, "( CENA >= -5.00 .AND. CENA <= 20.60 )", "23"},
        {"CENA", 'Q', {0, 300, 20.6}, "INLIST(CENA,300.00,20.60)", "24"},
        {"DATUM", 'A', {second}, R"(DATUM = CTOD("15.06.2021"))", "2"},
        {"DATUM", 'B', {second}, R"(DATUM <> CTOD("15.06.2021"))", "134"},
        {"DATUM", 'C', {second}, R"(DATUM > CTOD("15.06.2021"))", "4"},
        {"DATUM", 'D', {second}, R"(DATUM >= CTOD("15.06.2021"))", "24"},
        {"DATUM", 'E', {second}, R"(DATUM < CTOD("15.06.2021"))", "13"},
        {"DATUM", 'F', {second}, R"(DATUM <= CTOD("15.06.2021"))", "123"},
        {"DATUM", 'O', {first, second}, R"(( DATUM >= CTOD("01.02.2020") .AND. DATUM <= CTOD("15.06.2021") ))", "12"},
        {"DATUM", 'Q', {first, second}, "INLIST(DATUM,{01.02.2020},{15.06.2021})", "12"},
        {"DATUM", 'M', {}, "DATUM = CTOD('  /  /  ')", "3"},
        {"DATUM", 'N', {}, "DATUM <> CTOD('  /  /  ')", "124"},
        {"CAS", 'A', {at(second)}, R"(CAS = CTOT("15.06.2021 08:30:00"))", "2"},
        {"CAS", 'B', {at(second)}, R"(CAS <> CTOT("15.06.2021 08:30:00"))", "134"},
        {"CAS", 'C', {at(second)}, R"(CAS > CTOT("15.06.2021 08:30:00"))", "4"},
        {"CAS", 'D', {at(second)}, R"(CAS >= CTOT("15.06.2021 08:30:00"))", "24"},
        {"CAS", 'E', {at(second)}, R"(CAS < CTOT("15.06.2021 08:30:00"))", "13"},
        {"CAS", 'F', {at(second)}, R"(CAS <= CTOT("15.06.2021 08:30:00"))", "123"},
        {"CAS",
         'O',
         {at(first), at(second)},
         R"(( CAS >= CTOT("01.02.2020 08:30:00") .AND. CAS <= CTOT("15.06.2021 08:30:00") ))",
         "12"},
        {"CAS", 'Q', {at(first), at(second)}, "INLIST(CAS,{01.02.2020 08:30:00},{15.06.2021 08:30:00})", "12"},
        {"CAS", 'M', {}, "CAS = CTOT('  /  /    :  :  ')", "3"},
        {"CAS", 'N', {}, "CAS <> CTOT('  /  /    :  :  ')", "124"},
        {"AKTIV", 'A', {}, "AKTIV = .T.", "14"},
        {"AKTIV", 'B', {}, "AKTIV = .F.", "23"},
    };
}

TEST_F(ConditionWizard, WritesEveryOperatorSoThatItSelectsItsRowsAndSurvivesAnEdit) {
    for (const Case& each : everyOperator()) {
        SCOPED_TRACE(each.expression);
        start(each.field, each.code);
        ASSERT_EQ(finish(each.values), each.expression);
        EXPECT_EQ(selectedBy(conditions.aCondition), each.selected);
        // The stored rows are noted before the edit, so that an edit which changes nothing can be
        // shown to store the same rows again.
        const std::vector<ConditionRow> stored = store.conditionRows(filterId);

        reopen().goTo(Step::Operator);
        EXPECT_TRUE(wizard->isComplete());
        EXPECT_EQ(finish(), each.expression);
        saveFilter(conditions.aCondition);
        EXPECT_EQ(store.conditionRows(filterId), stored);
    }
}

TEST_F(ConditionWizard, StartsOnTheMainTableAndOffersEachTypeItsOperators) {
    // With AKTIV withheld from the choice, the wizard starts on CAS.
    changeDictionary("AKTIV", {"FIELD_PICK", false});
    open(WizardTask::Add);
    EXPECT_THAT(wizard->polSoub(), ElementsAre("HARDWARE", "CIS_ORGA"));
    EXPECT_EQ(wizard->preview().field.name, "HARDWARE.CAS");
    takeField("NAZEV");
    EXPECT_FALSE(wizard->draft().hasValue());

    // The letters are joined in the order of the groups, so the strings below check the order of
    // the options as well as their presence.
    const auto offered = [](const DictionaryField& field) {
        QString letters;
        for (const auto& group : operatorGroups(field)) {
            for (const OperatorOption& option : group) {
                letters += letterOf(option.code);
                EXPECT_TRUE(isOffered(option.code, field.type));
            }
        }
        return letters;
    };
    EXPECT_EQ(offered(field("NAZEV")), "ABWPSCDEFOQGHIJKL");
    EXPECT_EQ(offered(field("POZN")), "ABWGHKL");
    EXPECT_EQ(offered(field("CENA")), "ABCDEFOQ");
    EXPECT_EQ(offered(field("CAS")), "ABCDEFOQMN");
    EXPECT_EQ(offered({.type = FieldKind::Text, .rule = "/code STAV"}), "ABWPSCDEFKL");
}

TEST_F(ConditionWizard, KeepsOfAValueWhatTheNextOperatorCanUse) {
    // Each case gives the field, the first operator with its values, the next operator and what is
    // left. A single text passes from H to A, but the texts of a range or a list are dropped. A
    // range of numbers keeps its lower bound: 1 and 2 under O become 1.00 under C.
    const std::tuple<const char*, char, Values, char, const char*> cases[]{
        {"NAZEV", 'H', {"a"}, 'A', R"(NAZEV = "a")"}, {"NAZEV", 'S', {"Novak"}, 'I', R"(RTRIM(NAZEV) $ "Novak")"},
        {"NAZEV", 'O', {"a", "b"}, 'C', "NAZEV >"},   {"NAZEV", 'Q', {"a"}, 'A', "NAZEV ="},
        {"NAZEV", 'K', {}, 'A', "NAZEV ="},           {"CENA", 'O', {1, 2}, 'C', "CENA > 1.00"},
    };
    for (const auto& [name, code, values, next, expression] : cases) {
        start(name, code);
        finish(values);
        reopen(WizardTask::Edit, conditions.aCondition.front());
        takeOperator(next);
        // The draft is read directly, because finish() would refuse the conditions that have lost
        // their value.
        EXPECT_EQ(VX_DBASE(wizard->draft().condition()).remove("HARDWARE.").trimmed(), expression);
    }

    start("NAZEV", 'G').enter({""});
    takeOperator('B');
    EXPECT_EQ(finish({"a"}), R"(NAZEV <> "a")");
}

TEST_F(ConditionWizard, KeepsTheOperatorOnlyForAFieldOfTheSameType) {
    start("NAZEV", 'H').enter({"a"});
    takeField("KOD");
    EXPECT_EQ(finish(), R"(.NOT. "a" $ RTRIM(KOD))");
    open(WizardTask::Edit);
    // Text to number loses both operator and value, which gives = and 0.00. From date to text,
    // below, the operator C is lost too, but the date stays as the text "01.02.2020".
    takeField("CENA");
    EXPECT_EQ(finish(), "CENA = 0.00");

    start("DATUM", 'C').enter({first});
    takeField("NAZEV");
    EXPECT_EQ(finish(), R"(NAZEV = "01.02.2020")");

    // Field and operator change in a draft, so cancelling must leave the row as it was.
    const Conditions before = conditions.aCondition;
    open(WizardTask::Edit);
    takeField("AKTIV");
    wizard->cancel();
    EXPECT_EQ(conditions.aCondition, before);
}

TEST_F(ConditionWizard, RefusesWhatCannotBeComparedOrStored) {
    const QString quote = "Nemůžete použít znak dvojitých uvozovek v porovnávací hodnotě";
    const QString none = "Před uložením a ukončením musíte zadat porovnávací hodnotu.";
    const QString order = "Hodnota OD musí být menší než hodnota DO ";
    // Empty dates and zeros in a list count as no value. A double quote would end the text literal
    // early, so it is refused wherever it stands, even in the second value of a range or list.
    // Bounds must differ, hence the refusal of 0 and 0, and texts follow Czech order, where CH
    // comes after H and so after D.
    const std::tuple<const char*, char, Values, QString> cases[]{
        {"NAZEV", 'A', {""}, none},
        {"DATUM", 'A', {QDate()}, none},
        {"CENA", 'Q', {0, 0}, none},
        {"NAZEV", 'A', {R"(a" .OR. "")"}, quote},
        {"NAZEV", 'Q', {"a", "17\""}, quote},
        {"POZN", 'G', {"17\""}, quote},
        {"NAZEV", 'O', {"a", "b\""}, quote},
        {"DATUM", 'O', {first, QDate()}, "Před uložením a ukončením musíte zadat hodnoty OD a DO"},
        {"DATUM", 'O', {second, first}, order},
        {"NAZEV", 'O', {"CH", "D"}, order},
        {"CENA", 'O', {0, 0}, order},
        {"NAZEV", 'G', {QString(65, 'x')}, "Podmínka je příliš dlouhá a nelze ji uložit."},
        {"CAS", 'Q', Values(13, at(first)),
         "Seznam hodnot je příliš dlouhý a nelze jej uložit. Rozdělte jej do více podmínek."},
    };
    for (const auto& [name, code, values, message] : cases) {
        start(name, code);
        EXPECT_EQ(finish(values), message) << name << ' ' << code;
        EXPECT_EQ(wizard->state(), State::Open);
    }
    // After a refusal the first call leads to the value, and it takes a second one to reach the
    // operator.
    wizard->goTo(Step::Operator);
    EXPECT_EQ(wizard->step(), Step::Value);
    wizard->goTo(Step::Operator);
    EXPECT_EQ(wizard->step(), Step::Operator);
}

TEST_F(ConditionWizard, WarnsOfAFilterThatGrowsTooLongButKeepsTheCondition) {
    const QString value = '"' + QString(180, 'x') + "\" ";
    // Nine long conditions and an empty tenth are set up afresh on each call, so the size returned
    // depends on the given length alone.
    const auto addTenth = [&](qsizetype length) {
        conditions.aCondition = Conditions(9, condition("NAZEV", 'A', "HARDWARE.NAZEV ", "= ", value));
        for (Condition& row : conditions.aCondition) {
            row.connector = Connector::And;
        }
        conditions.aCondition.emplace_back();
        open(WizardTask::Add, 9);
        takeField("NAZEV");
        takeOperator('A');
        wizard->enter({QString(length, 'y')});
        wizard->finish();
        EXPECT_EQ(wizard->state(), State::Done);
        return filterString(conditions.aCondition).size();
    };
    // Each further character makes the filter one longer, so the room left is added to the length
    // of 1 already used. If one character gave 2000, fitting would be 1 + 2040 - 2000 = 41, and 41
    // characters would give exactly 2040.
    const qsizetype fitting = 1 + nQuery_max - addTenth(1);
    EXPECT_EQ(addTenth(fitting), nQuery_max);
    EXPECT_THAT(messenger.texts(), testing::IsEmpty());
    // One over the limit brings a warning, but the wizard is still Done and the long value stays
    // in the row.
    EXPECT_EQ(addTenth(fitting + 1), nQuery_max + 1);
    EXPECT_THAT(messenger.texts(), ElementsAre(support::Says("Příkazy ve Vašich podmínkách mají délku 2041 Znaků.  "
                                                             "To je 1 znaků přes dovolené maximum 2040 znaků.")));
    EXPECT_EQ(conditions.aCondition.back().value, '"' + QString(fitting + 1, 'y') + "\" ");
}

TEST_F(ConditionWizard, FollowsTheFieldsLengthPictureAndRule) {
    changeDictionary("NAZEV", {"FIELD_LEN", 60});
    start("NAZEV", 'P');
    EXPECT_EQ(finish({"a"}), "NAZEV = \"a" + QString(59, ' ') + '"');

    // The picture has one decimal, so 1234 is written as 1234.0. The rule gv >= 0 refuses -1, and
    // the field's own message is shown in place of the general one.
    changeDictionary("CENA", {"FIELD_PICT", "9,999.9"});
    changeDictionary("CENA", {"FIELD_VALD", "gv >= 0"});
    changeDictionary("CENA", {"FIELD_MESG", "Záporná cena"});
    start("CENA", 'C');
    EXPECT_EQ(finish({1234}), "CENA > 1234.0");
    start("CENA", 'C');
    EXPECT_EQ(finish({-1}), "Záporná cena");
    // Answering Cancel gives up the refused -1, and the condition ends with zero in the field's
    // picture.
    messenger.answers = {platform::Answer::Cancel};
    EXPECT_EQ(finish({-1}), "CENA > 0.0");

    // This rule yields a number and not a yes or no, so even 1 is refused, with the general
    // message.
    changeDictionary("CENA", {"FIELD_VALD", "gv + 1"});
    start("CENA", 'C');
    EXPECT_TRUE(finish({1}).startsWith("Hodnota neodpovídá dané položce!"));
}

TEST_F(ConditionWizard, TakesCodesFromTheirList) {
    changeDictionary("ZAVOD", {"FIELD_VALD", "/CODE ZAVODY"});
    start("ZAVOD", 'A');
    EXPECT_TRUE(messenger.texts().last().startsWith("No codes were found"));
    EXPECT_EQ(wizard->draft().source, ValueSource::Typed);

    for (const CodeRow& code : {CodeRow{"ZAVODY", R"("A")", "Brno"}, CodeRow{"ZAVODY", R"("B")", "Praha"}}) {
        store.table("VX_CODES").append(code.values());
    }
    // Choices count from 0, so this takes the second code, "B". Its description, Praha, is found
    // again from the stored value after reopening.
    start("ZAVOD", 'B').pick(1);
    EXPECT_EQ(finish(), R"(ZAVOD <> "B")");
    EXPECT_EQ(selectedBy(conditions.aCondition), "134");
    reopen().goTo(Step::Value);
    EXPECT_EQ(wizard->draft().operandDescription, "Praha");
    // KOD has no code list, so the source falls back to typing, while the value "B" is kept.
    takeField("KOD");
    EXPECT_EQ(wizard->draft().source, ValueSource::Typed);
    EXPECT_EQ(finish(), R"(KOD <> "B")");
}

TEST_F(ConditionWizard, ComparesWithAnotherFieldOfTheSameType) {
    EXPECT_FALSE(start("CENA", 'A').mayCompareToField());
    EXPECT_FALSE(start("NAZEV", 'G').mayCompareToField());
    start("NAZEV", 'A').toggleSource(ValueSource::Field);
    // Choice 1 is NAZEV itself, which is refused while the wizard stays open, so choice 6 can
    // follow at once.
    wizard->pick(1);
    EXPECT_EQ(finish(), "Nelze porovnat položku se shodnou položkou");
    wizard->pick(6);
    EXPECT_EQ(finish(), "NAZEV = UPPER(CIS_ORGA.NAZEV)");

    reopen(WizardTask::Edit, conditions.aCondition.front()).goTo(Step::Value);
    EXPECT_EQ(wizard->choice(), 6U);
    // W cannot compare with a field, so the field is dropped and a new value is asked for.
    takeOperator('W');
    EXPECT_EQ(messenger.messages.at(0).title, "Musíte vybrat novou porovnávací hodnotu");
    EXPECT_FALSE(wizard->draft().hasValue());

    changeDictionary("CIS_ORGA.NAZEV", {"FIELD_PICK", false});
    reopen().goTo(Step::Value);
    EXPECT_EQ(wizard->state(), State::Cancelled);
}

TEST_F(ConditionWizard, TakesOneOperandAsAnExpression) {
    EXPECT_FALSE(start("CENA", 'C').mayUseExpression());
    changeDictionary("CENA", {"FIELD_VALD", "/EXPR"});
    EXPECT_TRUE(start("CENA", 'C').mayUseExpression());
    wizard->toggleSource(ValueSource::Expression);
    EXPECT_EQ(wizard->draft().operand, "0.00");
    // An operand must stay one operand. The first text would pass as "(1) .OR. (.T.)" if it were
    // merely tried inside brackets, the second and third reach beyond the comparison, and the last
    // is incomplete.
    for (const char* stray : {"1) .OR. (.T.", "1 .OR. .T.", "1 ORDER BY 1", "1 +"}) {
        messenger.messages.clear();
        EXPECT_EQ(finish({stray}), "Výraz není správně zapsán.") << stray;
    }
    // The product is stored as written and worked out in the query: 150 lies between the price
    // 100.40 of computer 1 and the 300.00 of computer 4.
    EXPECT_EQ(finish({"50 * 3"}), "CENA > 50 * 3");
    EXPECT_EQ(selectedBy(conditions.aCondition), "4");
    reopen().goTo(Step::Operator);
    EXPECT_EQ(finish(), "CENA > 50 * 3");
}

TEST_F(ConditionWizard, AsksForAValueThatWasLeftForTheRun) {
    // For G the value stands on the left of the condition, for Q and C on the right. In both
    // places the mark must be recognised as a missing value and replaced by what is entered.
    reopen(WizardTask::AskValue, condition("NAZEV", 'G', cLaterValue, "$ ", "RTRIM(HARDWARE.NAZEV) "));
    EXPECT_EQ(wizard->step(), Step::Value);
    EXPECT_FALSE(wizard->draft().hasValue());
    wizard->goTo(Step::Field); // A look at the first step must not cost the operator.
    wizard->goTo(Step::Value);
    EXPECT_EQ(finish({"a"}), R"("a" $ RTRIM(NAZEV))");

    reopen(WizardTask::AskValue, condition("CENA", 'Q', "HARDWARE.CENA ", "", cLaterValue));
    EXPECT_EQ(finish({5, 7}), "INLIST(CENA,5.00,7.00)");
    // In a single comparison zero is a value like any other, unlike in a list.
    reopen(WizardTask::AskValue, condition("CENA", 'C', "HARDWARE.CENA ", "> ", cLaterValue));
    EXPECT_EQ(finish({0}), "CENA > 0.00");
}

TEST_F(ConditionWizard, GivesUpOnARowThatItCannotShow) {
    const Condition legacy = condition("NAZEV", 'T', "HARDWARE.NAZEV ", "= ", "HARDWARE.KOD ");
    // T is no known operator for a text field, so the row cannot be finished as it stands.
    // Choosing B makes it usable again and keeps HARDWARE.KOD as the other side.
    reopen(WizardTask::Edit, legacy).goTo(Step::Operator);
    EXPECT_EQ(finish(), "Neznámý operátor pro položku typu Char na výstupu: T");
    reopen();
    takeOperator('B');
    EXPECT_EQ(finish(), "NAZEV <> KOD");

    reopen(WizardTask::Edit, condition("CENA", 'Z', "HARDWARE.CENA ", "= ", "1 ")).goTo(Step::Operator);
    EXPECT_EQ(finish(), "Unrecognized operator code for N field upon entry: Z");
    changeDictionary("CENA", {"FIELD_PICK", false});
    EXPECT_EQ(open(WizardTask::Edit).state(), State::Cancelled);

    for (const auto& [name, code] : {std::pair{"NAZEV", 'K'}, {"KOD", 'W'}}) {
        start(name, 'A').enter({"a"});
        // The field is renamed in the dictionary while the wizard is open. The operator letter
        // makes the new names differ, GONEK and GONEW, and in both cases the wizard has to cancel.
        changeDictionary(name, {"FIELD_ID", QString("GONE") + code});
        takeOperator(code);
        finish();
        EXPECT_EQ(wizard->state(), State::Cancelled) << code;
    }
}

} // namespace
} // namespace forms
