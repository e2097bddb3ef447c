// delmaro-query DIR STATEMENT TYPE FILE
//
// A developer's probe: runs one SELECT over the tables of a folder and writes the result to exactly FILE, in an output
// type such as CSV, EXCEL5 or NDB_DBF.

#include "platform/base/error.h"
#include "platform/convert/convert.h"
#include "platform/sql/select.h"

#include <cstdio>

namespace {

void query(const QString& folder, const QString& statement, const QString& type, const QString& path) {
    const auto format = convert::formatOf(type);
    if (!format) {
        throw platform::Error(platform::BadArgument, type, QString("Neznámý typ výstupu '%1'.").arg(type));
    }
    table::DataSession session;
    convert::write(sql::select(session, statement, "_RESULT", {folder}), *format, path);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: delmaro-query DIR STATEMENT TYPE FILE\n", stderr);
        return 1;
    }
    try {
        query(argv[1], argv[2], argv[3], argv[4]);
        return 0;
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "delmaro-query: error %d: %s\n", error.number(), error.what());
        return 1;
    }
}
