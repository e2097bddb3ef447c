/*
 * Packs the files matched by folder masks into a cabinet, and unpacks a cabinet into a folder.
 * Packing first gathers the complete member list, so an empty selection ends before the packer is
 * called; the same list then feeds the packer and the log. A packing error is logged and shown
 * before the caller gets false, an unpacking error gives false alone. Both directions report
 * progress through RunningNotice, which holds back quick repeats of the same text.
 */
#include "maint/archive/qpack.h"

#include "platform/base/tidy_up.h"
#include "platform/files/cabinet.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"

#include <QElapsedTimer>

namespace maint {
namespace {

constexpr int longestName = 255;

/// Shows a notice when its text is new, and often enough besides to keep the windows painted.
class RunningNotice {
public:
    explicit RunningNotice(platform::Messenger& messenger) : messenger_(messenger) { shown_.start(); }

    void show(const QString& text) {
        // The exchange stands first so that text_ is updated on each call. An unchanged text
        // passes only when 200 ms have gone by since the last notice: after 50 ms it is dropped,
        // after 250 ms it is sent again.
        if (std::exchange(text_, text) != text || shown_.hasExpired(200)) {
            messenger_.notice(text);
            shown_.restart();
        }
    }

private:
    platform::Messenger& messenger_;
    QString text_;
    QElapsedTimer shown_;
};

struct Collector {
    host::Context& context;
    bool podadresare = false;
    std::vector<files::CabinetMember> members;

    /// Adds the files of one folder, after those of its subfolders. `prefix` stands before their names in the archive.
    void QPACK_Nacti(const QString& folder, const QString& pattern, const QString& prefix) {
        for (const QString& name : podadresare ? files::listFolders(folder) : QStringList()) {
            if (!name.startsWith('.')) {
                // The prefix grows with the depth: below "a/", the subfolder "b" goes on with
                // "a/b/".
                QPACK_Nacti(files::join(folder, name), pattern, prefix + name + '/');
            }
        }
        // "*.*" is taken to mean all names, those without a dot included.
        for (const QString& name : files::listFiles(folder, pattern == "*.*" ? "*" : pattern)) {
            // The limit counts the UTF-8 bytes of the whole stored path: 130 letters "ž" take 260
            // bytes and are too many. Such a file is left out with a warning, and the rest is
            // still packed.
            if ((prefix + name).toUtf8().size() > longestName) {
                context.warn("Moc dlouhé: " + prefix + name);
            } else if (!name.startsWith('.')) {
                members.push_back({files::join(folder, name), prefix + name});
            }
        }
    }
};

std::vector<files::CabinetMember> collect(host::Context& context, bool podadresare, const QStringList& masks) {
    const bool oneFolder = std::ranges::all_of(
        masks, [&](const QString& mask) { return files::folderOf(mask) == files::folderOf(masks.front()); });
    Collector collector{context, podadresare};
    for (const QString& mask : masks) {
        const QString folder = files::resolve(files::folderOf(mask));
        // A full path is stored without its leading slash, or it could not be unpacked.
        collector.QPACK_Nacti(folder, files::nameOf(mask), oneFolder ? QString() : folder.mid(1) + '/');
    }
    return collector.members;
}

void writeLog(const QString& cabinet, const std::vector<files::CabinetMember>& members, const QString& outcome) {
    QString log;
    for (const files::CabinetMember& member : members) {
        log += member.name + '\n';
    }
    // An archive is as good without its log.
    platform::tidyUp([&] { files::writeAll(cabinet + ".log", (log + outcome + '\n').toUtf8()); });
}

} // namespace

bool QPACK_Komprimace(host::Context& context, const QString& cabinet, bool podadresare, const QStringList& masks) {
    const std::vector<files::CabinetMember> members = collect(context, podadresare, masks);
    if (cabinet.isEmpty() || members.empty()) {
        return false;
    }
    RunningNotice QPACK_Status(context.messenger);
    try {
        files::packCabinet(packedName(cabinet), members, [&](const QString& member, qint64, qint64) {
            QPACK_Status.show("Komprimuji soubor      : " + member);
        });
    } catch (const platform::Error& error) {
        // The log then lists what was to be packed, followed by the error.
        writeLog(cabinet, members, "Chyba: " + error.text());
        context.warn("Archivace dat do souboru " + cabinet + "_?.cab nebyla úspěšná!\n" +
                     "Pravděpodobnou příčinou je pokus o archivaci souboru, který je otevřen jiným programem nebo "
                     "uživatelem.\n" +
                     error.text());
        return false;
    }
    writeLog(cabinet, members, QString("Zabaleno souborů: %1").arg(members.size()));
    return true;
}

bool QPACK_DeKomprimace(host::Context& context, const QString& czdroj, const QString& ccil, QStringList* unpacked) {
    RunningNotice notice(context.messenger);
    notice.show("Dekomprimuji...");
    const auto clear = qScopeGuard([&] { context.messenger.clearNotice(); });
    try {
        const QStringList names = files::unpackCabinet(
            czdroj.trimmed(), ccil.trimmed(), [&](const QString&, qint64, qint64) { notice.show("Dekomprimuji..."); });
        // Reached only after a successful unpacking, so a failure leaves the caller's list as it
        // was.
        if (unpacked != nullptr) {
            *unpacked = names;
        }
    } catch (const platform::Error&) {
        return false;
    }
    return true;
}

} // namespace maint
