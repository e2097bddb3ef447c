/*
 * Checks a typed file name and renders a report into a file, while a `tiskex_progress` attached to
 * the job shows how far it has come.
 */
#include "library/output/export_file.h"

#include "library/output/tiskex_progress.h"

namespace library {

bool acceptFileName(platform::Messenger& messenger, const QString& name, const QString& title) {
    if (std::ranges::any_of(name, [](QChar c) { return QStringView(u"\\/:*?").contains(c); })) {
        messenger.warn("Zadejte pouze název výstupního souboru (bez cesty) ...", title);
        return false;
    }
    return true;
}

bool tiskex(platform::Messenger& messenger, const report::Source& source, const report::Layout& lcSestava,
            const QString& lcSoubor, const QString& lcTyp) {
    // Declared before the job so that it is destroyed after it: the job's callback points to this
    // object.
    tiskex_progress progress(messenger);
    report::ExportJob job(source);
    if (job.setParameters(lcSoubor, lcTyp) != report::ExportResult::Ready) {
        return false;
    }
    progress.attachTo(job);
    job.render(lcSestava);
    job.finish();
    return true;
}

} // namespace library
