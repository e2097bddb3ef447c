/*
 * Builds one Statement from its parts and compares the whole text, as the order of the clauses and
 * the brackets are what counts.
 */
#include "sestavy/run/statement.h"
#include "support/testing.h"

namespace sestavy {
namespace {

TEST(Statement, BracketsTheTrimmedFilterAndGroupsAfterTheSort) {
    const Statement statement{.fields = {"CIS_ORGA.NAZEV", "SUM(HARDWARE.CENA)"},
                              .tables = {"CIS_ORGA", "HARDWARE"},
                              .filter = R"(HARDWARE.ZAVOD = "A" .OR. HARDWARE.ZAVOD = "B" )",
                              .join = {"HARDWARE.ORG_CS = CIS_ORGA.CISLO"},
                              .sort = {"1 ASC"},
                              .groups = {"1"}};
    EXPECT_EQ(statement.text(), R"(SELECT CIS_ORGA.NAZEV, SUM(HARDWARE.CENA) FROM CIS_ORGA, HARDWARE WHERE )"
                                R"((HARDWARE.ZAVOD = "A" .OR. HARDWARE.ZAVOD = "B")  .AND. HARDWARE.ORG_CS = )"
                                R"(CIS_ORGA.CISLO ORDER BY 1 ASC GROUP BY 1)");
}

} // namespace
} // namespace sestavy
