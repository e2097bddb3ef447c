/*
 * Checks the table definitions first as plain data, against the captions, the field totals and the
 * rules that link tables, and then as files on disk. The RegisterTables tests use a sample root of
 * each variant: they walk the indexes, provoke a duplicate key and let a Python script read the
 * same files, so that the format is not judged only by the code that wrote it.
 */
#include "app/sample/schema.h"

#include "captions/crea_capt.h"
#include "platform/table/container.h"
#include "sestavy/joins/join_rules.h"
#include "sestavy/joins/rule_table.h"
#include "support/processes.h"
#include "support/sample/both_variants.h"

namespace {

using host::Variant;

table::Field fieldNamed(const sestavy::FieldName& name) {
    const auto schema = sample::definitionOf(name.table, Variant::Delmaro).schema;
    return schema[schema.indexOf(name.field)];
}

TEST(Schema, ListsEveryCaptionedTableAtItsFixedPosition) {
    const auto delmaro = sample::tableNames(Variant::Delmaro);
    const auto torvelin = sample::tableNames(Variant::Torvelin);
    EXPECT_THAT(delmaro, testing::UnorderedElementsAreArray(captions::tables()));
    EXPECT_THAT(torvelin, testing::UnorderedElementsAreArray(captions::tables()));

    // Positions count from 1, so 1 is names[0]. CIS_ORGA stands at 15 in Delmaro and at 14 in
    // Torvelin.
    const auto at = [](const QStringList& names, std::initializer_list<int> positions) {
        QStringList found;
        for (const int position : positions) {
            found << names[position - 1];
        }
        return found.join(' ');
    };
    const QString common = "HARDWARE SOFTWARE PRISLUSE DOKUMENT FIRMY SOFT_PRI CIS_ORGA CIS_UMIS";
    EXPECT_EQ(at(delmaro, {1, 2, 3, 4, 5, 8, 15, 16}), common);
    EXPECT_EQ(at(torvelin, {1, 2, 3, 4, 5, 8, 14, 15}), common);
    EXPECT_EQ(at(delmaro, {36, 66, 76, 77}), "SW_LICSW SW_SOUB SW_NALEZ SW_BEZLI");
}

TEST(Schema, HasTheCaptionedFieldsThirtyThreeOthersAndThePlantKey) {
    const auto fieldCount = [](Variant variant) {
        int count = 0;
        for (const auto& table : sample::tableNames(variant)) {
            count += sample::definitionOf(table, variant).schema.size();
        }
        return count;
    };
    // The sums are 1895 and 1920. A field added to or taken from a definition changes them.
    EXPECT_EQ(fieldCount(Variant::Delmaro), 1862 + 33);
    EXPECT_EQ(fieldCount(Variant::Torvelin), 1862 + 33 + 25);
}

TEST(Schema, TheTwoSidesOfEveryLinkAreAlike) {
    QStringList terms;
    for (const auto& set : sestavy::ruleTable()) {
        for (const auto& rule : set.rules) {
            for (const auto& branch : rule.branches) {
                terms << branch.terms;
            }
        }
    }
    const auto links = sestavy::parseJoinString(terms.join(" .AND. "));
    ASSERT_GT(links.size(), 100);
    for (const auto& link : links) {
        const auto left = fieldNamed(link.left);
        const auto right = fieldNamed(link.right);
        EXPECT_TRUE(left.type == right.type && left.width == right.width) << link.text().toStdString();
    }
}

SUITE_IN_BOTH_VARIANTS(RegisterTables);

TEST_P(RegisterTables, OpenThroughTheirContainerAndEveryTagGivesAnOrder) {
    for (const auto& table : root.context.globals.SouNaz) {
        auto& cursor = root.data(table);
        // Taken before an order is set. An index that leaves out rows would show as a smaller
        // count under its tag.
        const int rows = cursor.count();
        for (const auto& tag : cursor.tags()) {
            cursor.setOrder(tag.name);
            EXPECT_EQ(cursor.count(), rows) << table.toStdString() << ' ' << tag.name.toStdString();
        }
    }
    for (const auto& memoFile : root.context.globals.SouFpt) {
        EXPECT_FALSE(root.folder.read("DATA/" + memoFile).isEmpty());
    }
    const auto container = table::Container::open(root.folder.path("DATA/" + sample::containerFileName(GetParam())));
    EXPECT_EQ(container.property("SW_SOUB", "CISLO", table::Container::Property::Comment), "Evidennčí číslo HW");
}

TEST_P(RegisterTables, RefuseANumberThatThePlantAlreadyUses) {
    // Replaces the filled table with an empty one before the cursor is asked for, so that no
    // sample row can cause the refusal.
    table::createTable(root.folder.path("DATA/CIS_UMIS"), sample::definitionOf("CIS_UMIS", GetParam()));
    auto& places = root.data("CIS_UMIS");
    const auto add = [&](const char* plant) {
        table::Assignments row{{"CISLO", "A101"}};
        if (GetParam() == Variant::Torvelin) {
            row.push_back({"ZAVOD", plant});
        }
        return support::errorNumberOf([&] { places.append(row); });
    };
    // In Torvelin the second row repeats A101 in plant 01 and is refused, while plant 02 makes a
    // new key. In Delmaro no plant is written, so the third row equals the first two and is
    // refused too.
    EXPECT_EQ(add("01"), 0);
    EXPECT_EQ(add("01"), platform::DuplicateKey);
    EXPECT_EQ(add("02"), GetParam() == Variant::Torvelin ? 0 : platform::DuplicateKey);
}

TEST_P(RegisterTables, AreReadByAnotherProgram) {
    // list() decodes each row, and the assert ends the script on a table without rows. The last
    // name in sort order starts with Š, so the letters beyond ASCII must come through as well.
    const auto printed = support::runPython(R"(
import dbfread, glob, sys
counts = [len(list(dbfread.DBF(path))) for path in glob.glob(sys.argv[1] + '/DATA/*.DBF')]
print(len(counts), sorted(row['NAZEV'] for row in dbfread.DBF(sys.argv[1] + '/DATA/FIRMY.DBF'))[-1])
for name in 'COND ID LIST DICT S_SET F_SET CODES U_DIC'.split():
    table = dbfread.DBF(sys.argv[1] + '/GEN_SEST/VX_' + name + '.DBF')
    assert list(table)
    print(name, *[field.type + str(field.length) for field in table.fields])
)",
                                            {root.folder.path()});
    // The 92 is the number of DBF files in DATA. Each entry below it is the type letter and the
    // length of a field, in file order: C11 is a text of 11 characters.
    EXPECT_EQ(printed.trimmed(), R"(92 Šroubek & Tonerová s.r.o.
COND C11 C9 C66 C3 C254 C7 C1 C7 C20 C20 C1
ID C7 C9 C9
LIST C9 C55 N2 C16 N2 C45 L1 L1 N1 N1 L1 C45 N1 N3 N1 C10 N1 C9 C9 C9 C9 N1 L1
DICT C5 C40 C1 N3 C26 C16 C20 L1 C80 C74 C65 L1 C9
S_SET C12 C40 C1
F_SET C12 C40 C5
CODES C20 C24 C32
U_DIC C5 C40 C1 N3 C26 C16 C20 L1 C80 C74 C65 L1 C9)");
}

} // namespace
