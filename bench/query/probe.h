#pragma once

#include "platform/base/error.h"
#include "platform/files/path.h"
#include "platform/sql/select.h"
#include "platform/sql/statement.h"

#include <cstdio>

namespace bench {

/// Runs the SELECT of a command line and hands its result to `write`. Returns the exit code.
inline int probe(const QString& folder, const QString& statement, const std::function<void(table::Cursor&)>& write) {
    try {
        table::DataSession session;
        // The statement's tables stay open until the file is written, so that it cannot replace one of them.
        for (const QString& name : sql::parseStatement(statement).tables) {
            if (!session.find(name)) {
                session.open(files::join(folder, name), {.alias = name, .readOnly = true});
            }
        }
        write(sql::select(session, statement, "_RESULT", {folder}));
        return 0;
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "delmaro-query: error %d: %s\n", error.number(), error.what());
        return 1;
    }
}

} // namespace bench
