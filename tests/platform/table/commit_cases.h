#pragma once

// The changes that the table layer promises to make whole, each on a folder of its own: wherever a crash or a failure
// stops one, the next start finds the tables as they were before or as they are after. Any test of faults can walk
// them: set the scene, run `work`, and compare `viewOf` with what it shows of a scene that was left alone, and of one
// on which the work ran to its end.

#include "table_fixture.h"

#include "platform/files/disk.h"

#include <QtEndian>

#include <functional>

namespace table {

/// The people and their things, a free table, and a free table whose rows are wide enough that some span two sectors.
class CommitScene : public People {
public:
    static constexpr int wideSize = 204;

    CommitScene() {
        createTable(path("FREE"), {{{"A", FieldType::Numeric, 2}}});
        TableWriter wide(path("WIDE.DBF"), {{{"TEXT", FieldType::Character, wideSize}}});
        for (int row = 1; row <= 6; ++row) {
            const text::Value value = QString("řádek %1").arg(row);
            wide.append(std::span(&value, 1));
        }
        wide.commit();
    }

    /// The first wide row whose text lies within one sector of 512 bytes, or spans two, as the table's header places
    /// it.
    [[nodiscard]] RowId wideRow(bool spansSectors) const {
        const QByteArray header = read("WIDE.DBF").left(12);
        const int first = qFromLittleEndian<quint16>(support::bytesAt(header, 8, 2));
        const int size = qFromLittleEndian<quint16>(support::bytesAt(header, 10, 2));
        for (RowId row = 1;; ++row) {
            const int text = first + (row - 1) * size + 1;
            if ((text / 512 != (text + wideSize - 1) / 512) == spansSectors) {
                return row;
            }
        }
    }
};

struct CommitCase {
    const char* name;
    std::function<void(DataSession&, const CommitScene&)> work;
};

/// Every visible row of the scene's tables, as a session that opens them now sees them.
inline QString viewOf(DataSession& session, const CommitScene& scene) {
    QStringList tables;
    for (const QString name : {"PEOPLE", "THINGS", "FREE", "WIDE"}) {
        Cursor& cursor = session.use(scene.path(name));
        QStringList rows;
        for (bool more = cursor.first(); more; more = cursor.next()) {
            QStringList values;
            for (int field = 0; field < cursor.schema().size(); ++field) {
                values << cursor.value(field).toString().trimmed();
            }
            rows << values.join('|');
        }
        tables << name + ": " + rows.join(", ");
    }
    return tables.join('\n');
}

inline void changeWideRow(DataSession& session, const CommitScene& scene, bool spansSectors) {
    Cursor& wide = session.open(scene.path("WIDE"));
    wide.goTo(scene.wideRow(spansSectors));
    // Every byte of the text changes, the last one too.
    wide.replace("TEXT", QString("změněný ").repeated(30).left(CommitScene::wideSize - 1) + '!');
}

inline void changeBothTables(DataSession& session, const CommitScene& scene, Covering covering) {
    Transaction transaction(session, covering);
    session.open(scene.path("PEOPLE")).replace({{"NAME", "Zeman"}, {"NOTE", "jiná"}});
    session.cursor("PEOPLE").append({{"ID", 6}, {"NAME", "Bílý"}});
    session.open(scene.path("THINGS")).remove();
    session.cursor("THINGS").append({{"THING", "kabel"}});
    if (covering == Covering::AllTables) {
        session.open(scene.path("FREE")).append({{"A", 1}});
    }
    transaction.commit();
}

inline const std::vector<CommitCase>& commitCases() {
    static const std::vector<CommitCase> cases{
        {"one row appended, with a memo",
         [](DataSession& session, const CommitScene& scene) {
             session.open(scene.path("PEOPLE")).append({{"ID", 6}, {"NAME", "Bílý"}, {"NOTE", "nová"}});
         }},
        {"one row appended in a transaction",
         [](DataSession& session, const CommitScene& scene) {
             Transaction transaction(session);
             session.open(scene.path("PEOPLE")).append({{"ID", 6}, {"NOTE", "nová"}});
             transaction.commit();
         }},
        {"rows appended from another table",
         [](DataSession& session, const CommitScene& scene) {
             Cursor& source = session.createCursor("SOURCE", {{{"OWNER", FieldType::Numeric, 4}}});
             source.append({{"OWNER", 7}});
             source.append({{"OWNER", 8}});
             session.open(scene.path("THINGS")).appendFrom(source);
         }},
        {"one row and its memo changed",
         [](DataSession& session, const CommitScene& scene) {
             session.open(scene.path("PEOPLE")).replace({{"NAME", "Zeman"}, {"NOTE", "jiná"}});
         }},
        {"one row changed within a sector",
         [](DataSession& session, const CommitScene& scene) { changeWideRow(session, scene, false); }},
        {"one row changed within a sector, in a transaction",
         [](DataSession& session, const CommitScene& scene) {
             Transaction transaction(session, Covering::AllTables);
             changeWideRow(session, scene, false);
             transaction.commit();
         }},
        {"one row changed across two sectors",
         [](DataSession& session, const CommitScene& scene) { changeWideRow(session, scene, true); }},
        {"a transaction over the container's tables",
         [](DataSession& session, const CommitScene& scene) {
             changeBothTables(session, scene, Covering::ContainerTables);
         }},
        {"a transaction with a free table",
         [](DataSession& session, const CommitScene& scene) { changeBothTables(session, scene, Covering::AllTables); }},
    };
    return cases;
}

} // namespace table
