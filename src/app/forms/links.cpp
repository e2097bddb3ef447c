/*
 * Expands a compact table of references into one Link per table, and uses these to join open
 * cursors and to look up what a field refers to. The list is built on first use and never changed,
 * so pointers to its links stay valid. Cursors are matched to links by alias, which therefore has
 * to be the table's name as written here.
 */
#include "app/forms/links.h"

#include <algorithm>

namespace app {

namespace {

using enum OnDelete;

struct LinkRow {
    const char* tables; ///< With blanks between.
    const char* key;
    const char* target;
    OnDelete onDelete = Refuse;
    const char* nameCopy = "";
};

constexpr auto assets = "HARDWARE SOFTWARE PRISLUSE PRIS_LAN PRIS_VOL SITE";
constexpr auto accessories = "PRISLUSE PRIS_LAN PRIS_VOL";
constexpr auto repairs = "OPR_HW OPR_SW OPR_PR OPR_PL OPR_PV OPR_LN";
constexpr auto placed = "PRISLUSE PRIS_LAN PRIS_VOL DOKUMENT SITE POZADAV SOFT_PRI CIS_OSOB";

// Lookups stop at the first match, so a second row with the same table and target would never be
// reached by linkBetween. Rows that name no rule refuse the deletion.
constexpr LinkRow linkRows[] = {
    {assets, "DODAVATEL", "FIRMY"},
    {repairs, "DODAVATEL", "FIRMY"},
    {"DOKUMENT POZADAV", "DODAVATEL", "FIRMY"},
    {assets, "OSOBA", "CIS_OSOB"},
    {repairs, "OSOBA", "CIS_OSOB"},
    {"DOKUMENT SOFT_PRI", "OSOBA", "CIS_OSOB"},
    {"POZADAV", "RESITEL", "CIS_OSOB"},
    {"HARDWARE", "ORG_CS", "CIS_ORGA", Refuse, "ORG_NAZEV"},
    {placed, "ORG_CS", "CIS_ORGA"},
    {"HARDWARE", "MISTO_CS", "CIS_UMIS"},
    {placed, "MISTO_CS", "CIS_UMIS"},
    {assets, "CISVOLNY", "CIS_VOLN"},
    {assets, "TYP_SERV1", "CIS_SERV"},
    {repairs, "TYP_SERVC", "CIS_SERV"},
    {accessories, "TYP", "CIS_PTYP", Refuse, "TYPNAZ"},
    {"HARDWARE PRISLUSE PRIS_LAN", "SITE", "SITE"},
    {"HARDWARE", "POUZITI", "CIS_HPOU"},
    {"HARDWARE", "ZNACKA", "CIS_HZNA"},
    {"HARDWARE", "OS", "CIS_OSHW"},
    {"SOFTWARE", "SW_SYS", "CIS_OSSW"},
    {"SOFTWARE", "NAZEV+VERZE", "CIS_SOFT"},
    {"CIS_SOFT", "OBLAST+PODOBLAST", "CIS_OBLA"},
    {"CIS_SOFT", "VYROBCE", "CIS_VYR"},
    {"SOFT_PRI", "SOFTWARE", "SOFTWARE"},
    {"APLI_PRI", "APLIKACE", "CIS_APLI"},

    {"PRISLUSE", "PRIRAD", "HARDWARE", Detach},
    {"POZADAV", "VAZBA", "HARDWARE", Detach},

    {"SOFT_PRI OPR_HW HH_LOGHD HH_ZMENY HH_NEURC HH_SLOTY HH_KONEK SW_LICSW SW_NALEZ SW_BEZLI SW_NEVED SW_SOUB "
     "SW_NEURC SW_ZRUS SW_ARCH SW_PRIP SW_REG",
     "CISLO", "HARDWARE", Remove},
    {"OPR_SW LICENCE", "CISLO", "SOFTWARE", Remove},
    {"OPR_PR", "CISLO", "PRISLUSE", Remove},
    {"OPR_PL", "CISLO", "PRIS_LAN", Remove},
    {"OPR_PV", "CISLO", "PRIS_VOL", Remove},
    {"OPR_LN", "CISLO", "SITE", Remove},
    {"SIT_HESL", "SIT", "SITE", Remove},
    {"POZAREKL", "CISLO", "POZADAV", Remove},
    {"APLI_PRI", "OSOBA", "CIS_OSOB", Remove},
    {"DOK_HW DOK_SW DOK_PR DOK_PRL DOK_PRV DOK_LN DOKUSCAN", "CISLO", "DOKUMENT", Remove},
    {"DOK_HW", "VAZBA", "HARDWARE", Remove},
    {"DOK_SW", "VAZBA", "SOFTWARE", Remove},
    {"DOK_PR", "VAZBA", "PRISLUSE", Remove},
    {"DOK_PRL", "VAZBA", "PRIS_LAN", Remove},
    {"DOK_PRV", "VAZBA", "PRIS_VOL", Remove},
    {"DOK_LN", "VAZBA", "SITE", Remove},
};

const Link* findLink(const std::function<bool(const Link&)>& suits) {
    const auto found = std::ranges::find_if(links(), suits);
    return found == links().end() ? nullptr : &*found;
}

const Link* linkBetween(const table::Cursor& from, const table::Cursor& to) {
    return findLink([&](const Link& link) { return link.table == from.alias() && link.target == to.alias(); });
}

// Tries the link from parent to child first. For HARDWARE and FIRMY the child is ordered by its
// own key and sought by DODAVATEL; for HARDWARE and SOFT_PRI the child is ordered by its tag CISLO
// and sought by the parent's own key. With no link either way the child is left untouched.
bool relate(table::Cursor& parent, table::Cursor& child) {
    if (const Link* up = linkBetween(parent, child)) {
        child.setOrder(child.tags().front().name);
        parent.relate(child, keyExpression(up->key, parent, child));
    } else if (const Link* down = linkBetween(child, parent)) {
        child.setOrder(down->tag());
        parent.relate(child, keyExpression(keyFields(parent).join('+'), parent, child));
    } else {
        return false;
    }
    return true;
}

} // namespace

const std::vector<Link>& links() {
    static const std::vector<Link> all = [] {
        std::vector<Link> expanded;
        for (const LinkRow& row : linkRows) {
            // Empty parts are kept, so names must be exactly one blank apart, also where a literal
            // runs over two lines. The row of `accessories` with TYP becomes three links, for
            // PRISLUSE, PRIS_LAN and PRIS_VOL.
            for (const QString& table : QString(row.tables).split(' ')) {
                expanded.push_back({table, row.key, row.target, row.onDelete, row.nameCopy});
            }
        }
        return expanded;
    }();
    return all;
}

const Link* linkOf(const QString& table, const QString& field) {
    // The whole key is compared: NAZEV of SOFTWARE gives null, since that link's key is
    // NAZEV+VERZE, while SW_SYS finds CIS_OSSW.
    return findLink([&](const Link& link) { return link.table == table && link.key == field; });
}

QStringList keyFields(const table::Cursor& table) {
    // The table must have a tag. A key ZAVOD+CISLO gives just CISLO; keyExpression adds the plant
    // again where both sides have it.
    QStringList fields = table.tags().front().key.split('+');
    fields.removeAll("ZAVOD");
    return fields;
}

QString keyExpression(const QString& fields, const table::Cursor& from, const table::Cursor& to) {
    return from.schema().find(u"ZAVOD") && to.schema().find(u"ZAVOD") ? fields + "+ZAVOD" : fields;
}

void openRelated(const host::Globals& globals, table::Cursor& main, const QStringList& tables) {
    std::vector<table::Cursor*> opened{&main};
    for (const QString& name : tables) {
        table::Cursor& child = main.session().open(globals.inData(name));
        [[maybe_unused]] const bool related =
            std::ranges::any_of(opened, [&](table::Cursor* parent) { return relate(*parent, child); });
        Q_ASSERT(related);
        opened.push_back(&child);
    }
}

table::Cursor& sideCursor(const host::Globals& globals, table::DataSession& session, const QString& table) {
    const QString alias = "SIDE_" + table;
    if (table::Cursor* open = session.find(alias)) {
        // A reused cursor stands where its last user left it, and its order is not set again.
        return *open;
    }
    table::Cursor& cursor = session.open(globals.inData(table), {.alias = alias});
    cursor.setOrder(cursor.tags().front().name);
    return cursor;
}

} // namespace app
