/*
 * Writes a result to the file that the run names and then offers to show it. writeOutputFile makes
 * one FileOutput for the call and picks the way by the family of the output type: merge files go
 * to VX_WP_EX, all others through `write()` and then to the closing message or offer. The offers
 * read the file back from `path`, so they may follow only a successful write.
 */
#include "sestavy/run/file_output.h"

#include "platform/convert/convert.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/run/browse.h"
#include "sestavy/run/merge_file.h"
#include "sestavy/run/output_name.h"
#include "sestavy/run/progress_notice.h"
#include "sestavy/setup_windows.h"

#include <QScopeGuard>

namespace sestavy {
namespace {

/// One file in the making.
struct FileOutput {
    // The members are initialized in the order of declaration, and later ones use earlier ones:
    // `path` needs `generator` and `name`. Keep that order. `run` and `result` are references, so
    // the object must not outlive the call.
    const RunContext& run;
    table::Cursor& result;
    Generator& generator = run.generator;
    const OutputTypeInfo& type = infoOf(run.cOutput_type);
    QString name = outputFileOf(run);
    QString path = generator.context.globals.absolute(name);
    QString cTable_name = files::nameOf(run.cOutputFileName);

    [[nodiscard]] QString notice() const {
        return QString("Vytvářím %1 (Jméno souboru: %2)").arg(type.caption, cTable_name);
    }

    /// A result that is too big for the format is refused with its limit. Any other failure is thrown.
    [[nodiscard]] bool write() const {
        if (run.cOutput_type != OutputType::CurrentTable) {
            generator.messenger.notice(notice());
        }
        try {
            // Stands inside the `try` so that the notice is already gone when the handler below
            // shows its warning.
            const auto clearNotice = qScopeGuard([&] { generator.messenger.clearNotice(); });
            // The dereference needs a type that has a conversion format. Merge files, which
            // VX_WP_EX writes, have left writeOutputFile before this point.
            convert::write(result, *convert::formatOf(type.code), path, generator.nKodStranka,
                           progressNotice(generator.messenger, notice()));
            return true;
        } catch (const platform::Error& error) {
            // Only the format's limit becomes a warning and false; everything else travels on to
            // the guard in writeOutputFile.
            if (error.number() != platform::FormatLimit) {
                throw;
            }
            generator.messenger.warn(error.text(), "Could Not Create File");
            return false;
        }
    }

    [[nodiscard]] QString found() const {
        const int count = result.rowCount();
        return QString("%1  %2 v databázi.")
            .arg(count)
            .arg(count == 1 ? "odpovídající záznam byl nalezen" : "odpovídajících záznamů bylo nalezeno");
    }

    void offerText() const {
        // The file is looked for only after the user has agreed, because it may vanish while the
        // question is open.
        if (generator.messenger.confirm(found() + "- Zapsáno do souboru " + name +
                                            ".\n\nPřejete si nyní zobrazit tento soubor ?",
                                        "Vytvořit textový soubor " + cTable_name) &&
            isStillThere()) {
            // Decoded with the same code page that `write()` passed to the conversion, so the text
            // reads back as written.
            const QByteArray bytes = files::readAll(path);
            generator.setupWindows.showText(name, text::decode({bytes.begin(), bytes.end()}, generator.nKodStranka));
        }
    }

    void offerTable() const {
        const QString format = type.formatName;
        if (generator.messenger.confirm(found() + "- Zapsáno do " + format + " tabulky " + name +
                                            ".\n\nPřejete si nyní prohlídnout tento soubor ?",
                                        "Vytvořit " + format + " tabulku " + cTable_name) &&
            isStillThere()) {
            table::DataSession session;
            browseTable(generator, name, session.open(path, {.alias = "VX_WRITTEN", .readOnly = true}));
        }
    }

    [[nodiscard]] bool isStillThere() const {
        if (!files::isFile(path)) {
            generator.messenger.noticeAndWait("Chyba: Nebyl nalezen soubor: " + name);
            return false;
        }
        return true;
    }
};

} // namespace

void writeOutputFile(const RunContext& run, table::Cursor& result) {
    const FileOutput output{run, result};
    // Returns at once, since VX_WP_EX reports its own success, interruption or failure.
    if (output.type.family == OutputFamily::Merge) {
        run.generator.messenger.notice(output.notice());
        VX_WP_EX(run.generator, result, output.name);
        return;
    }
    // Starts as false, so a failure that ends the work inside the guard skips the offers just as a
    // refused format does.
    bool written = false;
    run.generator.context.errors.guard("VX_C_SQL", [&] { written = output.write(); });
    if (!written) {
        return;
    }
    switch (output.type.family) {
    case OutputFamily::Text: output.offerText(); break;
    case OutputFamily::Table: output.offerTable(); break;
    default:
        run.generator.messenger.inform(output.found() + "- Zapsáno do souboru: " + run.cOutputFileName,
                                       "Vytváření souboru ukončeno");
    }
}

} // namespace sestavy
