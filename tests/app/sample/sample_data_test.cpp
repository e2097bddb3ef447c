/*
 * Holds the rows of the sample root against each other. valuesOf turns a table into a list of
 * texts, and the tests compare such lists: links with the keys they point to, keys with
 * themselves, the highest number with the series counter. The last test builds two roots and
 * compares a table file.
 */
#include "app/sample/schema.h"
#include "sestavy/joins/join_term.h"
#include "support/sample/both_variants.h"

namespace {

/// The values of an expression in the rows that are not deleted.
QStringList valuesOf(table::Cursor& cursor, const QString& expression) {
    QStringList values;
    // first() is false when there is no row to see, which gives an empty list. The walk moves the
    // cursor, so a caller cannot rely on its old row.
    for (bool found = cursor.first(); found; found = cursor.next()) {
        values << cursor.evaluate(expression).toString();
    }
    return values;
}

SUITE_IN_BOTH_VARIANTS(SampleData);

TEST_P(SampleData, ALinkIsEmptyOrFindsItsRowInItsOwnPlant) {
    const auto links = sestavy::parseJoinString(
        "HARDWARE.OSOBA = CIS_OSOB.OSOBA .AND. HARDWARE.ORG_CS = CIS_ORGA.CISLO .AND. "
        "HARDWARE.MISTO_CS = CIS_UMIS.CISLO .AND. HARDWARE.DODAVATEL = FIRMY.NAZEV .AND. HARDWARE.SITE = SITE.CISLO "
        ".AND. "
        "HARDWARE.OS = CIS_OSHW.NAZEV .AND. HARDWARE.POUZITI = CIS_HPOU.NAZEV .AND. PRISLUSE.PRIRAD = HARDWARE.CISLO "
        ".AND. "
        "PRISLUSE.TYP = CIS_PTYP.CISLO .AND. SOFT_PRI.CISLO = HARDWARE.CISLO .AND. SOFT_PRI.SOFTWARE = SOFTWARE.CISLO "
        ".AND. "
        "SOFTWARE.NAZEV = CIS_SOFT.NAZEV .AND. DOK_HW.CISLO = DOKUMENT.CISLO .AND. DOK_HW.VAZBA = HARDWARE.CISLO .AND. "
        "OPR_HW.CISLO = HARDWARE.CISLO .AND. POZADAV.VAZBA = HARDWARE.CISLO .AND. POZADAV.RESITEL = CIS_OSOB.OSOBA "
        ".AND. "
        "SW_LICSW.CISLOLIC = SOFTWARE.CISLO");
    for (const auto& link : links) {
        SCOPED_TRACE(link.text().toStdString());
        auto& from = root.data(link.left.table);
        auto& to = root.data(link.right.table);
        // Where both tables have ZAVOD it joins the key, so that a match in another plant does not
        // count.
        const QString plant = from.schema().find(u"ZAVOD") && to.schema().find(u"ZAVOD") ? "+ZAVOD" : "";
        from.setFilter("!EMPTY(" + link.left.field + ")");
        // HARDWARE is the left side of early links and the right side of later ones. A filter left
        // from before would hide some of its rows and make good links look lost.
        to.setFilter("");
        const auto used = valuesOf(from, link.left.field + plant);
        const auto known = valuesOf(to, link.right.field + plant);
        // Each holds for an empty list, so without this line a table with no links at all would
        // pass.
        EXPECT_THAT(used, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(used, testing::Each(testing::AnyOfArray(known.cbegin(), known.cend())));
    }
}

TEST_P(SampleData, KeysAreUniqueAndTheSeriesStandAtTheirLastNumber) {
    for (const auto& table : root.context.globals.SouNaz) {
        if (const auto key = root.data(table).tags().front(); key.unique) {
            auto keys = valuesOf(root.data(table), key.key);
            EXPECT_EQ(keys.removeDuplicates(), 0) << table.toStdString();
        }
    }
    auto& series = root.data("SETUP");
    ASSERT_TRUE(series.seekIn("SOUBOR", "DOKUMENT"));
    // The greatest text is the greatest number only while all have the same prefix and length.
    // mid(2) drops two characters, as HW000001 would give 1.
    EXPECT_EQ(series.integer("HODNOTA"), std::ranges::max(valuesOf(root.data("DOKUMENT"), "CISLO")).mid(2).toInt());
}

TEST_P(SampleData, HasDeletedRowsEmptyLinksAndOnlyInTorvelinReusedNumbers) {
    auto& computers = root.data("HARDWARE");
    EXPECT_EQ(computers.rowCount(), 24);
    EXPECT_LT(computers.count(), 24);
    EXPECT_TRUE(computers.locate("EMPTY(OSOBA)"));
    EXPECT_EQ(valuesOf(computers, "CISLO").count("HW000001"), GetParam() == host::Variant::Torvelin ? 2 : 1);
}

TEST(Recipe, TheSameRecipeGivesTheSameRows) {
    const support::SampleRoot first;
    const support::SampleRoot second;
    // A table's first bytes hold the day on which it was written.
    EXPECT_TRUE(first.folder.read("DATA/HARDWARE.DBF").mid(4) == second.folder.read("DATA/HARDWARE.DBF").mid(4));
}

} // namespace
