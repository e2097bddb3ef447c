/*
 * Checks which tables and terms a report's join ends up with. joinCandidates gives a string of
 * possible terms for a variant, a dictionary id and the tables used, and resolveJoin reduces it to
 * what ties those tables together, adds the bridge tables it needs, or gives a refusal. The first
 * test runs both steps, the second looks at the candidates alone, and the last feeds resolveJoin
 * with handwritten strings.
 */
#include "sestavy/joins/join_rules.h"
#include "sestavy/joins/resolution.h"
#include "sestavy/joins/rule_table.h"
#include "support/testing.h"

namespace sestavy {
namespace {

using host::Variant;

struct RuleCase {
    Variant variant;
    const char* id;
    const char* used;
    const char* join; ///< Or the refusal.
    CentralLists central = {};
};

/// "bridges: terms", without the blanks around "=".
QString resolved(const RuleCase& report) {
    // cFile_list begins with the used tables, so what follows them are the bridges. With HARDWARE,
    // SOFTWARE and CIS_ORGA used, mid(3) leaves SOFT_PRI; with no bridge the text starts with the
    // colon.
    const QStringList used = QString(report.used).split(' ');
    const Join join = resolveJoin(joinCandidates(report.variant, report.id, used, report.central).cJoin_str, used);
    return !join.refusal.isEmpty() ? join.refusal
                                   : join.cFile_list.mid(used.size()).join(' ') + ": " +
                                         joinString(join.terms).replace(" = ", "=").remove(".AND. ").trimmed();
}

TEST(Joins, KeepWhatTiesTheUsedTablesAndBringInTheBridges) {
    constexpr Variant dlm = Variant::Delmaro;
    constexpr Variant trv = Variant::Torvelin;
    // The terms are compared as one text, so their order and the side on which a column stands
    // count as well.
    const RuleCase cases[]{
        {dlm, "HW", "HARDWARE SOFTWARE CIS_ORGA",
         "SOFT_PRI: HARDWARE.ORG_CS=CIS_ORGA.CISLO HARDWARE.CISLO=SOFT_PRI.CISLO SOFT_PRI.SOFTWARE=SOFTWARE.CISLO"},
        {dlm, "PO", "POZADAV CIS_OSOB", ": POZADAV.RESITEL=CIS_OSOB.OSOBA"},
        {dlm, "SS", "HARDWARE SW_NALEZ SW_SOUB",
         ": HARDWARE.CISLO=SW_NALEZ.CISLO SW_NALEZ.CISLO=SW_SOUB.CISLO SW_NALEZ.NAZEV=SW_SOUB.NAZEV "
         "SW_NALEZ.VERZE=SW_SOUB.VERZE"},
        {dlm, "CZ", "CIS_HZNA FIRMY CIS_OSOB",
         "HARDWARE: CIS_HZNA.NAZEV=HARDWARE.ZNACKA HARDWARE.DODAVATEL=FIRMY.NAZEV HARDWARE.OSOBA=CIS_OSOB.OSOBA"},
        // Both halves of a key survive inside a bridge.
        {dlm, "CV", "CIS_VYR FIRMY",
         "CIS_SOFT SOFTWARE: CIS_VYR.NAZEV=CIS_SOFT.VYROBCE CIS_SOFT.NAZEV=SOFTWARE.NAZEV "
         "CIS_SOFT.VERZE=SOFTWARE.VERZE SOFTWARE.DODAVATEL=FIRMY.NAZEV"},
        // A link and its plant term that both lead to SOFT_PRI are no bridge.
        {trv, "CO", "CIS_OSOB HARDWARE", ": CIS_OSOB.OSOBA=HARDWARE.OSOBA CIS_OSOB.ZAVOD=HARDWARE.ZAVOD"},
        // Every plant term of two bridges is kept.
        {trv, "HW", "HARDWARE SOFTWARE DOKUMENT",
         "SOFT_PRI DOK_HW: HARDWARE.CISLO=SOFT_PRI.CISLO HARDWARE.ZAVOD=SOFT_PRI.ZAVOD "
         "SOFT_PRI.SOFTWARE=SOFTWARE.CISLO SOFT_PRI.ZAVOD=SOFTWARE.ZAVOD HARDWARE.CISLO=DOK_HW.VAZBA "
         "HARDWARE.ZAVOD=DOK_HW.ZAVOD DOK_HW.CISLO=DOKUMENT.CISLO DOK_HW.ZAVOD=DOKUMENT.ZAVOD"},
        {trv, "HW", "HARDWARE FIRMY", ": HARDWARE.DODAVATEL=FIRMY.NAZEV"},
        {trv, "CL", "CIS_VOLN SITE", ": CIS_VOLN.CISLO=SITE.CISVOLNY", {.i_CenVolny = true}},
        {trv,
         "SW",
         "SOFTWARE CIS_ORGA",
         "SOFT_PRI: SOFTWARE.CISLO=SOFT_PRI.SOFTWARE SOFT_PRI.ORG_CS=CIS_ORGA.CISLO",
         {.i_CenOrga = true}},
        {dlm, "DO", "DOKUMENT HARDWARE SOFTWARE", "Sestava používá tabulku SOFTWARE která není v join string!"},
        // Each table has a partner, but the two pairs have none.
        {dlm, "DO", "DOKUMENT HARDWARE SOFTWARE DOK_SW", "Sestava používá tabulku SOFTWARE která není v join string!"},
        {dlm, "CP", "CIS_PTYP HARDWARE PRIS_LAN", "Sestava používá tabulku PRIS_LAN která není v join string!"},
        {dlm, "HW", "HARDWARE DOK_SW",
         "Sestava obsahuje více než jednu tabulku ale jedna nebo vícez těchto tabulek není v join stringu!"},
        {trv, "SS", "HARDWARE SW_SOUB", "Proměnná cJoin_str je prázdná!"},
    };
    for (const RuleCase& report : cases) {
        EXPECT_EQ(resolved(report), report.join) << report.id << ' ' << report.used;
    }
}

TEST(Joins, MarkTheLookupTablesOfEachVariantForABlankRow) {
    const auto marks = [](Variant variant) {
        QStringList marked;
        for (const RuleSet& set : ruleTable()) {
            for (const JoinRule& rule : set.rules) {
                // The rule's table is passed as the sole used table, so a mark found here cannot
                // be due to another one.
                if (!joinCandidates(variant, set.cDataDic_id, {rule.table}).pPridatPrazdne.isEmpty()) {
                    marked << set.cDataDic_id + ' ' + rule.table;
                }
            }
        }
        return marked;
    };
    const QStringList delmaro = marks(Variant::Delmaro);
    const QStringList torvelin = marks(Variant::Torvelin);
    EXPECT_EQ(torvelin.size(), 61);
    // Of Torvelin's 61 marks 49 are found in Delmaro too, which leaves 12 of its own. Adding or
    // removing a marked rule changes these counts.
    EXPECT_EQ(std::ranges::count_if(torvelin, [&](const QString& rule) { return delmaro.contains(rule); }), 49);
}

TEST(Joins, ReadAStringInAnySpellingAndRefuseAMalformedOne) {
    const QStringList used{"A", "B"};
    // The second term is the first one turned round in another spelling, so one term is left, in
    // capitals and with the sides of the first.
    EXPECT_EQ(joinString(resolveJoin("a.x=b.y .and. B.Y   = A.X", used).terms), "A.X = B.Y ");
    // Each of these must be refused: an arrow for the dot, a sum, names without a table, a missing
    // side, an empty term at either end, a double equals sign, a bare "and", and blanks around the
    // dot.
    for (const char* join : {"A->X = B.Y", "A.X + A.Z = B.Y", "X = Y", "A.X", "A.X = B.Y .AND. ", ".AND. A.X = B.Y",
                             "A.X == B.Y", "A.X = B.Y and A.Z = B.Z", "A . X = B.Y"}) {
        EXPECT_FALSE(resolveJoin(join, used).refusal.isEmpty()) << join;
    }
}

} // namespace
} // namespace sestavy
