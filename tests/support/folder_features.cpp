/*
 * Finds out what the file system under the test folders can do by trying it. `lackOf` makes a
 * temporary folder on the medium asked for and `probe` uses the feature there. The result is a
 * sentence that a skipped test can print, or an empty string. Answers stay in a map, so each pair
 * of feature and medium is tried once.
 */
#include "support/folder_features.h"

#include <QFile>

#include <cstring>
#include <map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

namespace {

/// Of a file as large as this, a file system that keeps files sparse stores next to nothing.
constexpr off_t sparseProbeSize = off_t{16} << 20;

QString failure(const char* what) {
    return QString("The file system of the test folders cannot %1 (%2).").arg(what, std::strerror(errno));
}

/// Tries the feature in a folder of its own: empty where it works, else what the file system lacks.
QString probe(Feature feature, const TempFolder& folder) {
    // `symlink` and `mkfifo` fail on a name that exists, so the folder has to be a fresh one.
    const QByteArray path = QFile::encodeName(folder.path("PROBE"));
    switch (feature) {
    case Feature::SymbolicLinks:
        return ::symlink("TARGET", path.constData()) == 0 ? QString() : failure("make symbolic links");
    case Feature::Fifos: return ::mkfifo(path.constData(), 0600) == 0 ? QString() : failure("make fifos");
    case Feature::ModeBits:
    case Feature::SparseFiles: {
        const int file = ::open(path.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (file < 0) {
            return failure("make a file");
        }
        struct stat status {};
        QString lack;
        if (feature == Feature::ModeBits) {
            // The mode is read back, because a file system may accept `fchmod` and still change
            // nothing.
            if (::fchmod(file, 0400) != 0 || ::fstat(file, &status) != 0 || (status.st_mode & 07777) != 0400) {
                lack = "The file system of the test folders keeps no mode bits: a file made read-only for its owner "
                       "stays writable.";
            }
        } else if (::ftruncate(file, sparseProbeSize) != 0 || ::fstat(file, &status) != 0 ||
                   status.st_blocks * 512 >= sparseProbeSize / 2) {
            // `st_blocks` counts units of 512 bytes, so the 16 MiB file counts as not sparse from
            // 16384 blocks, or 8 MiB, upwards.
            lack = "The file system of the test folders keeps no sparse files: a file that is only made long takes "
                   "room for all its bytes.";
        }
        ::close(file);
        return lack;
    }
    }
    return {};
}

} // namespace

QString lackOf(Feature feature, TempFolder::Medium medium) {
    static std::map<std::pair<Feature, TempFolder::Medium>, QString> found;
    const auto key = std::pair(feature, medium);
    // An empty answer is a result too, so the key decides here and not the text.
    if (const auto known = found.find(key); known != found.end()) {
        return known->second;
    }
    const TempFolder folder(medium);
    return found[key] = probe(feature, folder);
}

} // namespace support
