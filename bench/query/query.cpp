// delmaro-query DIR STATEMENT TYPE FILE
//
// A developer's probe: runs one SELECT over the tables of a folder and writes the result to exactly FILE, in an output
// type such as CSV, EXCEL5 or NDB_DBF, or as a report in PDF, HTML, RTF, XML or DOC.

#include "platform/convert/convert.h"
#include "query/probe.h"

#include <filesystem>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: delmaro-query DIR STATEMENT TYPE FILE\n", stderr);
        return 1;
    }
    if (const auto format = convert::formatOf(argv[3])) {
        return bench::probe(argv[1], argv[2], [&](table::Cursor& result) { convert::write(result, *format, argv[4]); });
    }
    // Reports are a program of their own: merely loading the graphics libraries takes as long as a small query.
    const auto reporter = std::filesystem::read_symlink("/proc/self/exe").replace_filename("delmaro-query-report");
    execv(reporter.c_str(), argv);
    std::perror(reporter.c_str());
    return 1;
}
