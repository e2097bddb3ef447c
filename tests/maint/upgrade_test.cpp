/*
 * Tests the upgrade of a report store from each older program version to the present one. A test
 * describes the store in image, and upgradeFrom writes it to disk, sets the version that it claims
 * to have, upgrades it and reads it back, so that image then holds the result. The cases cover
 * which steps a version passes, how new codes and ids are numbered, how stored queries follow
 * renamed tables, and what is left after a failure.
 */
#include "maint/upgrade/gates.h"
#include "maint/upgrade/store_upgrade.h"
#include "old_store.h"
#include "platform/files/disk.h"
#include "sestavy/store/definition_store.h"

#include <QSet>

namespace {

using sestavy::DictionaryField;
using sestavy::FieldKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

// Calls of upgradeFrom build on each other: the second one saves what the first has read back,
// unless the test sets image anew in between.
class StoreUpgrade : public support::OldStore {
protected:
    // Returns what upgradeStore returned. The store is read back after a failure as well, so a
    // test can check that nothing was changed.
    bool upgradeFrom(const QString& version) {
        save();
        root.context.settings.set("i_verze", version);
        const bool done = maint::upgradeStore(root.context, [this](qint64 step, const QString& title, qint64 total) {
            // The title is put in last, so that a percent sign in it can't be taken for a place
            // marker.
            progress << QString("%1/%2 %3").arg(step).arg(total).arg(title);
        });
        reload();
        return done;
    }

    // One line for each notice, such as "40/40 UPGRADE SESTAV   ... Konec ...". It grows over
    // several upgrades unless a test clears it.
    QStringList progress;
};

// The steps and the number of listed fields together tell neighbouring versions apart: 8.00 and
// 8.01 both take 5 steps but list 224 and 223 fields, while 8.01 and 8.02 both list 223 but take 5
// and 4 steps.
TEST_F(StoreUpgrade, EachVersionPassesTheGatesAboveIt) {
    const struct {
        const char* version;
        int steps;
        int finalFields;
        const char* defaultFilters;
    } cases[]{
        {"6.05", 11, 476, "CE CI CL CA PL PV SS"},
        {"6.05h", 11, 457, "CE CI CL CA PL PV SS"},
        {"7.00", 10, 393, "CE CI CL CA PL PV SS"},
        {"7.03", 9, 389, "CI CL CA PL PV SS"},
        {"7.04", 8, 378, "CI CL CA PL PV SS"},
        {"7.04a", 7, 366, "CI CL CA PL PV SS"},
        {"7.05", 6, 294, "CL CA PL PV SS"},
        {"8.00", 5, 224, "CA PL PV SS"},
        {"8.01", 5, 223, "CA PL PV SS"},
        {"8.02", 4, 223, "PL PV SS"},
        {"8.02b", 4, 220, "PL PV SS"},
        {"8.03", 3, 89, "SS"},
        {"8.03e", 2, 50, "SS"},
        {"8.03f", 1, 19, ""},
    };
    for (const auto& [version, steps, finalFields, defaultFilters] : cases) {
        SCOPED_TRACE(version);
        qsizetype listed = 0;
        for (const maint::Gate& gate : maint::gatesAbove(version)) {
            for (const maint::FieldRun& run : gate.finalFields) {
                // A run stands for each of its fields in each of its tables, so 2 tables with 3
                // fields count as 6.
                listed += run.tables.size() * run.fields.size();
            }
        }
        EXPECT_EQ(listed, finalFields);

        // The upgrade before has filled image, so each version starts from the same two fields
        // again. The query counter stands at 50, which makes 51 the first new id.
        image = {dictionaryOf({"CY001 CIS_OSHW.NAZEV", "HW001 HARDWARE.CISLO"}), {}, {}, {}, {}, {{"0000050"}}};
        progress.clear();
        ASSERT_TRUE(upgradeFrom(version));
        // Three notices come on top of the steps, and the total is 30 plus 10 for each step: 8.03f
        // with its 1 step gives 4 notices and ends at 40/40, 6.05 with 11 gives 14 and ends at
        // 140/140.
        EXPECT_EQ(progress.size(), steps + 3);
        EXPECT_EQ(progress.back(), QString("%1/%1 UPGRADE SESTAV   ... Konec ...").arg(30 + 10 * steps));

        QStringList ids;
        sestavy::DefinitionStore upgraded(store);
        // The groups are numbered through in the order of the list: from 8.02 they are PL0000051,
        // PV0000052 and SS0000053. From 8.03f the list is empty, and skipping empty parts keeps
        // the loop from running once with no group.
        for (const QString& group : QString(defaultFilters).split(' ', Qt::SkipEmptyParts)) {
            const sestavy::QueryId id(group, 51 + static_cast<int>(ids.size()));
            const DictionaryField key = upgraded.dictionary(group).at(0);
            EXPECT_EQ(upgraded.query(id).value().title, "Vše");
            EXPECT_EQ(upgraded.conditionRows(id).at(0).fieldId, key.id);
            // The filter takes the first field of its group and asks that it is not empty, so it
            // lets every record with a filled key through.
            EXPECT_THAT(conditionsOf(id.text()), ElementsAre("EMPTY(" + key.name + ")|=|.F."));
            ids << id.text();
        }
        // This also proves that no other query was added.
        EXPECT_EQ(queryIds(), ids);
        // The counter ends at the id given last, so at 53 from 8.02 and still at 50 from 8.03f.
        EXPECT_EQ(image.counter.at(0).value.toInt(), 50 + ids.size());
    }
}

TEST_F(StoreUpgrade, GivesADefaultFilterNeitherTheIdOfADefinitionNorOneThatNamesItsLayouts) {
    // The counter is behind: SS0000051 is held, and SS0000052 would name the layouts of SS0100052.
    image.dictionary = dictionaryOf({"CY001 CIS_OSHW.NAZEV", "HW001 HARDWARE.CISLO"});
    addFilter("SS0000051", {"SOFTWARE.NAZEV|=|'A'"});
    addReport("SS0100052", {"SOFTWARE.NAZEV"});
    // From 8.03e only the group SS gets a default filter, so exactly one new id is to be expected.
    ASSERT_TRUE(upgradeFrom("8.03e"));

    EXPECT_THAT(queryIds(), UnorderedElementsAre("SS0000051", "SS0100052", "SS0000053"));
    EXPECT_THAT(conditionsOf("SS0000051"), ElementsAre("SOFTWARE.NAZEV|=|'A'"));
    // The new store's counter then stands above every id in its rows, as after any change of the whole store.
    EXPECT_EQ(image.counter.at(0).value, "0100052");
}

TEST_F(StoreUpgrade, LeavesThePresentVersionAndLaterOnesAlone) {
    // An upgrade that did run would show in both checks below: it would add fields to the empty
    // dictionary and report its steps.
    EXPECT_TRUE(upgradeFrom("8.04") && upgradeFrom("8.04a"));
    EXPECT_THAT(image.dictionary, IsEmpty());
    EXPECT_THAT(progress, IsEmpty());
}

// The codes count within a group, as in CA002, while the nine-digit ids count through the whole
// dictionary.
TEST_F(StoreUpgrade, NumbersNewGroupsInTheOrderOfTheirListsAndNeverRepeatsACode) {
    // The 7 is the id of the first row, so these three hold 7, 8 and 9. CA001 is taken as well,
    // and the new fields of CA have to start at CA002.
    image.dictionary = dictionaryOf({"CY002 CIS_SYST.NAZEV", "CY001 CIS_SYST.KOD", "CA001 CIS_APLI.STARE"}, 7);
    ASSERT_TRUE(upgradeFrom("6.05"));

    // The codes follow the list of the new group: KOD comes first, although the dictionary above
    // has NAZEV before it.
    EXPECT_THAT(rowsOf("CE"), ElementsAre("CE001 CIS_OSSW.KOD", "CE002 CIS_OSSW.NAZEV"));
    // These are samples. As the codes of a group run on without a gap, one field more or less
    // early in a list would shift the later ones, such as SS157.
    EXPECT_THAT(rowsOf(""),
                IsSupersetOf({"CA002 CIS_APLI.NAZEV",     "CA011 CIS_OSOB.POZNAMKA", "CI012 CIS_SERV.SCHVALIL",
                              "CL004 HARDWARE.CISLO",     "CL035 SITE.FAKTURA",      "CL037 PRIS_VOL.CISLO",
                              "CO004 APLI_PRI.DATUM",     "CO012 CIS_ORGA.POZNAMKA", "DO012 DOK_PR.KUSY",
                              "DO016 DOK_PRV.CISLO",      "FI002 OPR_SW.CISLO",      "FI031 OPR_LN.AKTUAL_NAM",
                              "HW001 OPR_HW.AKTUAL",      "PL027 DOK_PRL.CISLO",     "PL096 CIS_OSOB.OS_CISLO",
                              "PL101 SITE.INTER_FA",      "PL134 SITE.CISVOLNY",     "PO006 POZAREKL.VYRIZENO",
                              "PV045 OPR_PV.CISLO",       "PV073 OPR_PV.TYP_SERVC",  "PV092 OPR_PV.CMPUNP",
                              "SS048 HARDWARE.CISTYSTAV", "SS088 SW_SOUB.CISLO",     "SS157 SITE.VERZE"}));
    // The first field that is added takes the id after 9, hence 000000010.
    EXPECT_EQ(field("FI", "OPR_PR.CISLO"), (DictionaryField{.file = "FI001",
                                                            .name = "OPR_PR.CISLO",
                                                            .type = FieldKind::Text,
                                                            .length = 8,
                                                            .description = "OPR_PR - CISLO",
                                                            .caption = "Číslo",
                                                            .id = "000000010"}));
    EXPECT_EQ(field("PL", "OPR_PL.CMPIZO").caption, "Číslo měř.přístr");
    EXPECT_EQ(field("PV", "PRIS_VOL.IP").caption, "TCP/IP adresa");

    QSet<QString> codesAndIds;
    for (const DictionaryField& row : image.dictionary) {
        codesAndIds << row.file << row.id;
    }
    // Each row puts in its code and its id. The set reaches twice the number of rows only if no
    // code and no id occurs twice.
    EXPECT_EQ(codesAndIds.size(), 2 * std::ssize(image.dictionary));

    // As when the host was killed before it had stored its new version.
    const QStringList rows = rowsOf("") + queryIds() + conditionsOf("");
    // The store is already upgraded but claims to be 6.05 again, so all steps run over it once
    // more. They must neither add a field or a default filter twice nor rename anything further.
    ASSERT_TRUE(upgradeFrom("6.05"));
    EXPECT_EQ(rowsOf("") + queryIds() + conditionsOf(""), rows);
}

TEST_F(StoreUpgrade, DropsFieldsForGoodAndWidensOthers) {
    image.dictionary = dictionaryOf({"HW001 HARDWARE.FAK_JED", "HW002 HARDWARE.VC", "HW003 HARDWARE.VC2",
                                     "HW004 HARDWARE.POZNAMKA", "HW005 OPRAVY.PRIZNAKY", "PR001 PRISLUSE.PORT",
                                     "FI001 POZADAV.CISLO", "PO001 POZADAV.CISLO", "PO002 FIRMY.NAZEV"});
    ASSERT_TRUE(upgradeFrom("6.05"));

    // The second name is the one that OPRAVY.PRIZNAKY of the group HW would have after the
    // renaming. The third is not in the dictionary above, so it must not come in with the new
    // fields either.
    for (const char* gone : {"HARDWARE.FAK_JED", "OPR_HW.PRIZNAKY", "POZADAV.INTER_FA"}) {
        EXPECT_THAT(rowsOf(""), Not(Contains(support::Says(gone))));
    }
    EXPECT_THAT(rowsOf("FI"), Not(Contains(support::Says("POZADAV."))));
    EXPECT_THAT(rowsOf("PO"), Not(Contains(support::Says("FIRMY."))));
    EXPECT_EQ(field("HW", "HARDWARE.VC").length, 40);
    // VC2 stays at 8 beside the widened VC, so a field is matched by its whole name and not by its
    // beginning.
    EXPECT_EQ(field("HW", "HARDWARE.VC2").length, 8);
    EXPECT_EQ(field("PR", "PRISLUSE.PORT").length, 30);
    EXPECT_EQ(field("HW", "HARDWARE.POZNAMKA").type, FieldKind::Memo);
    EXPECT_EQ(field("HW", "HARDWARE.POZNAMKA").length, 0);
}

// A new code follows the highest one of its group, even where lower ones are free: HW goes on from
// 002 to 003, and SW from 007 to 008.
TEST_F(StoreUpgrade, TheFinalPassAddsWhatNoGroupHasToEachGroupOfItsTable) {
    image.dictionary =
        dictionaryOf({"SW007 SOFTWARE.CISLO", "HW002 SOFTWARE.CISLO", "PV001 PRIS_VOL.IP", "DO001 PRIS_VOL.CISLO"});
    ASSERT_TRUE(upgradeFrom("8.03f"));

    // DO keeps its single row although it has a field of PRIS_VOL, because PV already holds
    // PRIS_VOL.IP.
    EXPECT_THAT(rowsOf("HW") + rowsOf("SW") + rowsOf("DO"),
                ElementsAre("HW002 SOFTWARE.CISLO", "HW003 SOFTWARE.PC_VOLNE", "SW007 SOFTWARE.CISLO",
                            "SW008 SOFTWARE.PC_VOLNE", "DO001 PRIS_VOL.CISLO"));
    // Six complaint fields came before them, and no group knows the requests.
    EXPECT_EQ(field("HW", "SOFTWARE.PC_VOLNE").id, "000000011");
    EXPECT_EQ(field("SW", "SOFTWARE.PC_VOLNE").id, "000000012");
    // These are the 4 rows from above, the 6 complaint fields with the ids 5 to 10, and PC_VOLNE
    // once for HW and once for SW.
    EXPECT_EQ(image.dictionary.size(), 12);
}

// The new name depends on the group of the query: OPRAVY becomes OPR_SW in a filter of SW, OPR_PR
// in a report of PR and OPR_LN in the dictionary of SI.
TEST_F(StoreUpgrade, StoredQueriesFollowRenamedTablesAndKeepTheirValues) {
    image.dictionary = dictionaryOf({"SI001 OPRAVY.DNY_OPRAVY", "DO001 OPRAVY.CENA", "HW001 CIS_VOLNY.CISLO"});
    // Text in quotes must stay as it is, and a single quote within double quotes does not open
    // another text, so the OPRAVY after it is still renamed. A longer name that ends in OPRAVY and
    // one in small letters stay too.
    addFilter("SW0000001", {"OPRAVY.DATUM|>=| OPRAVY.UKONCENI .AND. OPRAVY.DATUM <= DATE()",
                            R"(HARDWARE.POUZITI|=|"OPRAVY")", R"("OPRAVY.X'"|$|RTRIM(OPRAVY.PORUCHA))",
                            "STARE_OPRAVY.A|=|opravy.a", "EMPTY(CIS_VOLNY.CISLO)|=|.F.", "CIS_VOLNY.CISLO|=|1"});
    // The list is cut within a value.
    addFilter("DO0000002", {R"(INLIST(UPPER(DOKU_PRI.NAZEV),"FAKTURA","SMLOUVA O ||DOKU_PRI.DOC"))"});
    addReport("PR0000003", {"OPRAVY.CENA", "CIS_SYST.NAZEV"}, {"DOKU_PRI.KUSY"});
    ASSERT_TRUE(upgradeFrom("6.05"));

    // Only the table part changes; the field DNY_OPRAVY keeps its name although it contains that
    // of the table.
    EXPECT_EQ(field("SI", "OPR_LN.DNY_OPRAVY").description, "OPR_LN - DNY_OPRAVY");
    EXPECT_EQ(field("DO", "OPRAVY.CENA").file, "DO001");
    EXPECT_EQ(field("HW", "CIS_VOLN.CISLO").description, "CIS_VOLN - CISLO");
    EXPECT_THAT(conditionsOf("SW0000001"),
                ElementsAre("OPR_SW.DATUM|>=| OPR_SW.UKONCENI .AND. OPR_SW.DATUM <= DATE()",
                            R"(HARDWARE.POUZITI|=|"OPRAVY")", R"("OPRAVY.X'"|$|RTRIM(OPR_SW.PORUCHA))",
                            "STARE_OPRAVY.A|=|opravy.a", "EMPTY(CIS_VOLN.CISLO)|=|.F.", "CIS_VOLNY.CISLO|=|1"));
    // The first part of the condition is 50 characters long and stays so. DOK_HW is two characters
    // shorter than DOKU_PRI, so the "DO" after the cut moves up into it. The text in quotes runs
    // on across the cut, which is why the name in it is not replaced.
    EXPECT_THAT(conditionsOf("DO0000002"),
                ElementsAre(R"(INLIST(UPPER(DOK_HW.NAZEV),"FAKTURA","SMLOUVA O DO||KU_PRI.DOC"))"));
    EXPECT_THAT(rowsOf(image.fieldSets) + rowsOf(image.sortSets),
                ElementsAre("PR0000003001 OPR_PR.CENA", "PR0000003002 CIS_OSHW.NAZEV", "PR0000003001 DOK_PR.KUSY X"));
}

TEST_F(StoreUpgrade, TakesAStagedDeliveryOverOnlyFromOldVersions) {
    files::removeFile(maint::deliveryIn(store));
    ASSERT_TRUE(upgradeFrom("7.03"));
    EXPECT_THAT(maint::readDelivery(store), IsEmpty());

    // Above 7.03 nothing makes one, and the renaming steps must not need it.
    files::removeFile(maint::deliveryIn(store));
    ASSERT_TRUE(upgradeFrom("7.04"));
    EXPECT_FALSE(files::isFile(maint::deliveryIn(store)));

    const QString staging = root.folder.path("UDR_SEST");
    // The store gets an empty delivery of its own, so that the check below would notice if the
    // staged one were taken over.
    maint::writeDelivery(store, {});
    deliver("UDR_SEST", {"CL001 CIS_VOLNY.CISLO"}, "8.01");
    ASSERT_TRUE(upgradeFrom("7.04"));
    EXPECT_THAT(maint::readDelivery(store), IsEmpty());
    // Row 0 holds the version of the delivery and the fields start at row 1. The staged delivery
    // stays where it is, but its fields are renamed.
    EXPECT_EQ(maint::readDelivery(staging).at(1).name, "CIS_VOLN.CISLO");

    // It has to be written again, because the upgrade before has already renamed its field.
    deliver("UDR_SEST", {"CL001 CIS_VOLNY.CISLO"}, "8.01");
    root.folder.write("UDR_SEST/CTIMNE.TXT", "novinky");
    ASSERT_TRUE(upgradeFrom("7.03"));
    EXPECT_EQ(maint::readDelivery(store).at(0).file, "8.01");
    EXPECT_EQ(maint::readDelivery(store).at(1).name, "CIS_VOLN.CISLO");
    EXPECT_EQ(root.folder.read("GEN_SEST/CTIMNE.TXT"), "novinky");
    // Taking the delivery over moves it together with its text file, and nothing is left in the
    // staging folder.
    EXPECT_THAT(files::listFiles(staging), IsEmpty());
}

TEST_F(StoreUpgrade, AFullCounterFailsItAndChangesNothing) {
    // Each store runs out of another number. PO997 leaves two codes of three digits, the id
    // 999999990 leaves nine ids, and the query counter at 9999999 leaves none for a default
    // filter.
    const maint::StoreImage fullStores[]{
        {.dictionary = dictionaryOf({"PO997 POZADAV.CISLO"})},
        {.dictionary = dictionaryOf({"HW001 HARDWARE.CISLO"}, 999'999'990)},
        {.dictionary = dictionaryOf({"HW001 HARDWARE.CISLO"}), .counter{{"9999999"}}},
    };
    deliver("UDR_SEST", {});
    for (const maint::StoreImage& full : fullStores) {
        image = full;
        EXPECT_FALSE(upgradeFrom("7.03"));
        EXPECT_EQ(image.dictionary, full.dictionary);
        EXPECT_THAT(queryIds(), IsEmpty());
        // From 7.03 a successful upgrade empties this folder, so a failed one must not have taken
        // the delivery over.
        EXPECT_THAT(files::listFiles(root.folder.path("UDR_SEST")), ElementsAre("VX_U_DIC.DBF"));
    }
    // The messenger has collected the texts of all three upgrades, so one check covers them.
    EXPECT_THAT(root.messenger.texts(), testing::Each(support::Says("Chyba číslo    :   39")));
}

TEST_F(StoreUpgrade, AnyFaultLeavesTheOldStoreOrTheNewOneAndTheHostIsToldWhich) {
    image.dictionary = dictionaryOf({"SW001 SOFTWARE.PC_ZBYVA"});
    // The copies below are made from the files, so the image has to be on disk before the first of
    // them.
    save();
    const auto upgrade = [](support::TinyRoot& copy) {
        copy.context.settings.set("i_verze", "8.03f");
        return maint::upgradeStore(copy.context);
    };
    // An upgrade without a fault gives the rows that a finished one must have, and proves that
    // this store can be upgraded at all.
    support::TinyRoot upgraded(&root);
    ASSERT_TRUE(upgrade(upgraded));
    const QStringList oldStore = root.storeRows();
    const QStringList newStore = upgraded.storeRows();

    support::atEveryFault([&](support::Fault& fault) {
        // Each fault gets a fresh copy, so that the damage of one can't reach the next.
        support::TinyRoot copy(&root);
        const bool done = copy.runUnder(fault, [&] { return upgrade(copy); });
        copy.restart();
        // A program that died after the commit point told nobody, and its change stands.
        const QStringList found = copy.storeRows();
        // After success the new store must be there, and after a reported failure the old one.
        // Only a program that was cut off may have left the new store without having said so.
        EXPECT_TRUE(found == (done ? newStore : oldStore) || (fault.cutOff() && found == newStore))
            << found.join('\n').toStdString();
    });
}

} // namespace
