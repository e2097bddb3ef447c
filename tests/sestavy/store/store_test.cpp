/*
 * Runs the definition store and its repair on the tables that the `SmallRegister` fixture lays
 * down, and checks the rows, ids and notices that come of it. Where a second user matters, a test
 * opens another `DefinitionStore` on the same folder. Before a test handles table files directly
 * it closes the store's session, and it judges the outcome through tables opened afterwards. The
 * tests of broken-off work repeat their steps for one file operation after another and look at the
 * rows that are left.
 */
#include "platform/files/disk.h"
#include "sestavy/store/repair.h"
#include "sestavy/store/tables.h"
#include "support/damage.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/sample/small_register.h"
#include "support/sqlite_database.h"

namespace sestavy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Store = SmallRegister;
using Outcome = DefinitionStore::Issue::Outcome;

// The files are read by Python's dbfread, so the layout is judged by a reader that shares no code
// with the store. The script prints one line for each table name it gets, which is why the
// expected lines must stand in the order of `DefSoubory()`.
TEST_F(Store, HasTheFieldsThatOtherProgramsExpect) {
    const QString script = R"(
import dbfread, sys
for name in sys.argv[2:]:
    print(*(f"{f.name}:{f.type}{f.length}" for f in dbfread.DBF(f"{sys.argv[1]}/{name}.DBF").fields))
)";
    // The fourth and the last table of the list have these same fields.
    const QString dictionary = "FIELD_FILE:C5 FIELD_NAME:C40 FIELD_TYPE:C1 FIELD_LEN:N3 FIELD_DESC:C26 FIELD_CAPT:C16 "
                               "FIELD_PICT:C20 FIELD_CASE:L1 FIELD_VALD:C80 FIELD_MESG:C74 FIELD_EXPR:C65 "
                               "FIELD_PICK:L1 FIELD_ID:C9";
    EXPECT_THAT(
        support::runPython(script, QStringList{store.folder()} + DefSoubory()).trimmed().split('\n'),
        ElementsAre("F_QUERY_ID:C11 F_FIELD_ID:C9 F_FIELD:C66 F_OPER:C3 F_COMPARE:C254 F_CONNECT:C7 F_OP_CODE:C1 "
                    "F_OP_NOT:C7 F_L_BRACK:C20 F_R_BRACK:C20 F_EXPRCODE:C1",
                    "ID_VALUE:C7 FIELD_ID:C9 F_QUERY_ID:C9",
                    "F_QUERY_ID:C9 F_DESCRIP:C55 F_COND_SUM:N2 F_SET_LOCK:C16 F_QRY_TYPE:N2 F_QRY_NAME:C45 "
                    "F_BROWSE:L1 F_UNIQUE:L1 F_P_OUTPUT:N1 F_P_PORT:N1 F_P_EJECT:L1 F_P_NAME:C45 F_R_LAYOUT:N1 "
                    "F_R_WIDTH:N3 F_R_TRUNC:N1 F_OUT_TYPE:C10 F_G_LEVEL:N1 F_G_1ST:C9 F_G_2ND:C9 F_G_3RD:C9 "
                    "F_G_SUM:C9 F_G_TYPE:N1 FILTR:L1",
                    dictionary, "F_QUERY_ID:C12 FIELD_NAME:C40 DESCENDING:C1",
                    "F_QUERY_ID:C12 FIELD_NAME:C40 F_GROUP:C5", "CODE_FIELD:C20 CODE_VALUE:C24 CODE_DESC:C32",
                    dictionary));
}

// Two rows become three, so a torn save would show as a mixture, such as C and B, or as C and D
// without E. The old rows are saved outside `during`, where no fault strikes them.
TEST_F(Store, ASaveThatIsCutOffLeavesAllTheOldRowsOrAllTheNew) {
    const std::vector<SetRow> before{{"A"}, {"B"}};
    const std::vector<SetRow> after{{"C"}, {"D"}, {"E"}};
    int round = 0;
    support::atEveryFault([&](support::Fault& fault) {
        // The number grows through all rounds of both kinds of fault, so no round finds rows that
        // an earlier one left under its id.
        const QueryId id("HW", ++round);
        ASSERT_TRUE(store.saveSetRows(id, SetKind::Sort, before));
        const auto error = fault.during([&] { ASSERT_TRUE(store.saveSetRows(id, SetKind::Sort, after)); });
        // A process that died once the change was on the disk told nobody of its failure.
        const std::vector<SetRow> found = store.setRows(id, SetKind::Sort);
        EXPECT_TRUE(found == (error ? before : after) || (fault.cutOff() && found == after));
    });
}

// A key is the query's id and a row number of three digits: HW0000002 and 001. Three rows saved,
// then one, leave two blank records. The next query's three rows fill those two and append one, so
// the table ends with four records, not six.
TEST_F(Store, BlanksSurplusRowsAndTakesThemAgainBeforeItAppends) {
    const auto save = [&](const QueryId& id, const std::vector<SetRow>& rows) {
        EXPECT_TRUE(store.saveSetRows(id, SetKind::Sort, rows));
        return support::comparableRows(store.table("VX_S_SET"));
    };
    save(reportId, {{"A"}, {"B"}, {"C"}});
    EXPECT_THAT(save(reportId, {{.fieldName = "C", .descending = true}}), ElementsAre("HW0000002001|C|X", "||", "||"));
    EXPECT_THAT(save({"SW", 7}, {{"D"}, {"E"}, {"F"}}),
                ElementsAre("HW0000002001|C|X", "SW0000007001|D|", "SW0000007002|E|", "SW0000007003|F|"));

    // Neither an empty id nor a short one is the beginning of other people's keys.
    EXPECT_FALSE(store.saveSetRows({}, SetKind::Sort, {}));
    EXPECT_THAT(store.setRows(QueryId("SW"), SetKind::Sort), IsEmpty());
}

// One counter serves both prefixes and every store on the folder: SW gets 3, then HW gets 4
// through the other store. `ID_VALUE` is seven characters wide, so after 9999999 there is no
// further number and the outcome is Full.
TEST_F(Store, IssuesEachIdOnceUntilItIsFull) {
    DefinitionStore other(store.folder());
    EXPECT_EQ(store.issueQueryId("SW").id.text(), "SW0000003"); // There was no counter yet, but two queries.
    EXPECT_EQ(other.issueQueryId("HW").id.text(), "HW0000004");
    {
        // The lock lasts to the end of this block. It must be gone before the counter is filled up
        // below, or the last issue could answer Locked instead of Full.
        const table::Lock held = other.table("VX_ID").lockRow();
        EXPECT_EQ(store.issueQueryId("HW").outcome, Outcome::Locked);
    }
    other.table("VX_ID").replace("ID_VALUE", "9999999");
    EXPECT_EQ(store.issueQueryId("HW").outcome, Outcome::Full);
}

// The number counts only where the code is empty: 13 alone is Symphony12, but beside "CSV" it is
// ignored. An unknown number falls back to Report, while an unknown code gives Unknown, even
// beside a number. Blanks that pad the code do not matter.
TEST(OutputTypes, ComeFromTheCodeOrElseFromTheOlderNumber) {
    EXPECT_EQ(outputTypeOf("", 0), OutputType::Report);
    EXPECT_EQ(outputTypeOf("", 13), OutputType::Symphony12);
    EXPECT_EQ(outputTypeOf("", 99), OutputType::Report);
    EXPECT_EQ(outputTypeOf("CSV  ", 13), OutputType::Csv);
    EXPECT_EQ(outputTypeOf("FAX", 1), OutputType::Unknown);
}

TEST_F(Store, IsSortedAndIndexedAnewByTheRepair) {
    // Tables still open in the session would hide what is written to the files from here on.
    store.session().closeAll();
    folder.write("GEN_SEST/VX_LIST.CDX", "damaged");

    ASSERT_TRUE(VX_FIX(store.folder(), messenger));

    EXPECT_EQ(messenger.notices.last(), "Dokončena obnova Verbix souborů (včetně VX_CODES.DBF)\nStiskněte klávesu.");
    EXPECT_EQ(store.table("VX_LIST").text("F_QUERY_ID"), filterId.text());
    EXPECT_EQ(store.table("VX_LIST").tags(), storeTableDefinition("VX_LIST").tags);

    // A missing table, unlike a damaged index, is not made anew: the repair fails and names the
    // file.
    store.session().closeAll();
    files::removeFile(folder.path("GEN_SEST/VX_COND.DBF"));
    EXPECT_FALSE(VX_FIX(store.folder(), messenger));
    EXPECT_EQ(messenger.notices.last(), "VX_FIX() Chyba: Nenalezeny Verbix soubor: VX_COND.DBF");
}

// The counter can be worked out again from the queries, so a broken VX_ID is made anew. The other
// tables hold rows that exist nowhere else, so the repair must refuse them by name.
TEST_F(Store, TheRepairMendsTheCounterAndNamesTheTablesThatItCannotMend) {
    struct Case {
        const char* table;
        std::function<QByteArray(support::TableBytes)> damaged;
        QString notice; ///< The last of the repair when it fails, else what it says of the counter.
        bool mended = false;
    };
    // Changes one byte in a field's description. Byte 3 belongs to the name, so ID_VALUE becomes
    // ID_XALUE; byte 11 is the type, 16 the width and 17 the decimals.
    const auto description = [](support::TableBytes table, const char* field, int at, char value) {
        table.bytes[table.descriptionOf(field) + at] = value;
        return table.bytes;
    };
    const std::vector<Case> cases{
        {"VX_ID", [](const support::TableBytes&) { return QByteArray(); },
         "Tabulka VX_ID.DBF byla poškozena (chyba 15), je vytvořena znovu s počitadlem 0000002.", true},
        {"VX_ID", [&](auto table) { return description(table, "ID_VALUE", 3, 'X'); },
         "Tabulka VX_ID.DBF neměla svá pole, je vytvořena znovu s počitadlem 0000002.", true},
        {"VX_LIST", [&](auto table) { return description(table, "F_COND_SUM", 17, 99); },
         "VX_FIX() Chyba: Tabulka VX_LIST.DBF je poškozena a nelze ji obnovit (chyba 15)"},
        {"VX_LIST", [&](auto table) { return description(table, "F_COND_SUM", 11, 'C'); },
         "VX_FIX() Chyba: Tabulka VX_LIST.DBF je poškozena a nelze ji obnovit (chyba 15)"},
        {"VX_S_SET",
         [](auto table) {
             table.setHeaderSize(table.headerSize() + 1);
             return table.bytes;
         },
         "VX_FIX() Chyba: Tabulka VX_S_SET.DBF je poškozena a nelze ji obnovit (chyba 15)"},
        {"VX_F_SET", [&](auto table) { return description(table, "FIELD_NAME", 16, 1); },
         "VX_FIX() Chyba: Tabulka VX_F_SET.DBF je poškozena a nelze ji obnovit (chyba 15)"},
    };
    // Puts the counter at 3 without saving a query of that number. A counter made anew therefore
    // says 0000002, and the next id is 3 once more.
    ASSERT_EQ(store.issueQueryId("SW").id.text(), "SW0000003");
    store.session().closeAll();
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.table);
        const QString file = QString("GEN_SEST/") + damage.table + ".DBF";
        // Read in each round, because a mended table stays as the repair left it and only the
        // others are put back.
        const QByteArray sound = folder.read(file);
        folder.write(file, damage.damaged({sound}));
        messenger.notices.clear();
        EXPECT_EQ(VX_FIX(store.folder(), messenger), damage.mended);
        if (!damage.mended) {
            ASSERT_FALSE(messenger.notices.isEmpty());
            EXPECT_THAT(messenger.notices.last().toStdString(), testing::StartsWith(damage.notice.toStdString()));
            // Opening the table must fail as well, so that its damage is not read as rows by
            // somebody who never ran the repair.
            EXPECT_EQ(support::errorNumberOf([&] { (void)DefinitionStore(store.folder()).table(damage.table); }),
                      platform::NotATable);
            // Without this, the next round's repair would meet this damage too and might name the
            // wrong table.
            folder.write(file, sound);
            continue;
        }
        EXPECT_TRUE(messenger.notices.contains(damage.notice)) << messenger.notices.join('\n').toStdString();
        DefinitionStore repaired(store.folder());
        EXPECT_EQ(repaired.issueQueryId("HW").id.text(), "HW0000003");
    }
}

TEST_F(Store, LosesNoRowWhereverTheRepairIsCutOff) {
    store.session().closeAll();
    support::atEveryFault([&](support::Fault& fault) {
        // The repair stops at the first table that is missing, which keeps the rounds few.
        const support::TempFolder copy;
        for (const QString name : {"VX_DICT.DBF", "VX_DICT.CDX", "VX_LIST.DBF", "VX_LIST.CDX"}) {
            copy.write(name, folder.read("GEN_SEST/" + name));
        }
        // The result is ignored: even without a fault the repair ends in failure here, as the
        // other tables are missing. Only the rows count.
        fault.during([&] { VX_FIX(copy.path(), messenger); });
        DefinitionStore repaired(copy.path());
        EXPECT_EQ(repaired.dictionary("HW").size(), 14);
        EXPECT_EQ(repaired.query(reportId).value().title, "Přehled");
    });
}

} // namespace
} // namespace sestavy
