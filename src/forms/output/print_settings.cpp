/*
 * Holds the print target and the file name while the print dialog works with them. The constructor
 * takes the name from the report's row, `choose` swaps its ending when a file target is picked,
 * and `completeName` checks and repairs it before `file` joins it to the output folder. `store`
 * and `keep` write target and name back to the row.
 */
#include "forms/output/print_settings.h"

#include "library/output/export_file.h"
#include "platform/files/path.h"

namespace forms {
namespace {

using sestavy::PrintDirection;

constexpr Direction allDirections[]{
    {PrintDirection::Printer, "Tiskárna"},
    {PrintDirection::Doc, "Soubor (DOC)", "DOC", "DOC"},
    {PrintDirection::Screen, "Obrazovka"},
    {PrintDirection::Html, "Soubor (HTM)", "HTM", "HTML"},
    {PrintDirection::Pdf, "Soubor (PDF)", "PDF", "PDF"},
    {PrintDirection::Rtf, "Soubor (RTF)", "RTF", "RTF"},
    {PrintDirection::Xml, "Soubor (XML)", "XML", "XML"},
};

constexpr auto defaultStem = "VXF_REPT";
constexpr int extensionLength = 3;

/// A name that would be too long gives up the end of its stem, never its extension.
QString fileName(const QString& stem, const QString& extension) {
    // The stem keeps at most 45 - 3 - 1 = 41 characters, so with the dot and a three-letter
    // extension the name stays within `nameLength`.
    return (stem.isEmpty() ? defaultStem : stem.left(PrintSettings::nameLength - extensionLength - 1)) + '.' +
           extension;
}

} // namespace

std::span<const Direction> directions() {
    return allDirections;
}

PrintSettings::PrintSettings(const sestavy::RunContext& run)
    : cReport_name(run.report().value_or(sestavy::QueryRow()).printName), run_(run) {
    if (cReport_name.isEmpty()) {
        cReport_name = fileName(defaultStem, "TXT");
    }
}

const Direction& PrintSettings::direction() const {
    return *std::ranges::find(allDirections, nDirection, &Direction::code);
}

void PrintSettings::choose(PrintDirection code) {
    nDirection = code;
    if (direction().isFile()) {
        cReport_name = cReport_name.trimmed();
        // Only the last three characters go and the dot stays, so the name has to end in a
        // three-letter extension already: VXF_REPT.TXT becomes VXF_REPT.PDF.
        cReport_name.chop(extensionLength);
        cReport_name += direction().extension;
    }
}

bool PrintSettings::completeName() {
    if (!direction().isFile()) {
        return true;
    }
    const sestavy::Generator& generator = run_.generator;
    const QString extension = direction().extension;
    cReport_name = cReport_name.trimmed();
    if (cReport_name.isEmpty()) {
        cReport_name = fileName(defaultStem, extension);
        generator.warn("Není zadán název výstupního souboru. Bude použit název " + cReport_name);
        // The default name is in place by now, so a second call gets past this check.
        return false;
    }
    if (!library::acceptFileName(generator.messenger, cReport_name, sestavy::PrgName)) {
        return false;
    }
    if (!cReport_name.contains('.')) {
        cReport_name = fileName(cReport_name, extension);
    } else if (!cReport_name.endsWith('.' + extension)) {
        // Everything from the first dot on is replaced, and case counts: for PDF, both
        // list.old.doc and list.pdf become list.PDF.
        cReport_name = fileName(cReport_name.section('.', 0, 0), extension);
        generator.warn("Soubor musí mít příponu ." + extension + " . Jméno je změněno na  " + cReport_name);
    }
    return true;
}

QString PrintSettings::file() const {
    return files::join(run_.generator.context.globals.PathTisk, cReport_name);
}

void PrintSettings::store() const {
    run_.store(
        {{"F_P_OUTPUT", static_cast<int>(nDirection)}, {"F_P_NAME", cReport_name}, {"F_P_EJECT", run_.lFirstEject}});
}

void PrintSettings::keep() const {
    const auto stored = run_.report();
    const QString name = cReport_name.trimmed();
    // An empty name alone is no reason to write, and nothing is written when the report has no
    // row.
    if (stored && ((!name.isEmpty() && name != stored->printName) || nDirection != stored->printDirection)) {
        run_.store({{"F_P_OUTPUT", static_cast<int>(nDirection)}, {"F_P_NAME", name}});
    }
}

} // namespace forms
