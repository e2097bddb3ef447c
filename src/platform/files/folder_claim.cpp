#include "platform/files/folder_claim.h"

#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/files/system.h"

#include <algorithm>
#include <vector>

namespace files {
namespace {

QString claimIn(const QString& folder) {
    return join(resolve(folder), temporaryPrefix + QString("claim"));
}

/// The note ends with a line break, so that one whose writing broke off is not taken for a whole one.
constexpr char endOfNote = '\n';
constexpr qint64 longestNote = 64 * 1024;

} // namespace

std::optional<FolderClaim> FolderClaim::take(const QString& folder) {
    makeFolder(folder);
    const QString path = claimIn(folder);
    // A refusal from a holder that has let go by the time that it is looked at is worth a second try.
    for (int attempt = 1;; ++attempt) {
        try {
            return FolderClaim(File(path, Access::Create, Claim::Exclusive));
        } catch (const platform::Error& error) {
            bool held = false;
            platform::tidyUp([&] { held = error.number() == platform::AccessDenied && isInUse(path); });
            if (held) {
                return std::nullopt;
            }
            if (error.number() != platform::AccessDenied || attempt == 2) {
                throw;
            }
        }
    }
}

bool FolderClaim::isAbandoned(const QString& folder) {
    const QString path = claimIn(folder);
    return isFile(path) && !isInUse(path);
}

FolderClaim& FolderClaim::operator=(FolderClaim&& other) noexcept {
    if (this != &other) {
        giveUp();
        file_ = std::move(other.file_);
    }
    return *this;
}

void FolderClaim::giveUp() noexcept {
    if (file_.descriptor_ < 0) {
        return;
    }
    const QString path = file_.path();
    file_.close();
    platform::tidyUp([&] { removeFile(path); });
}

QString FolderClaim::noted() const {
    std::vector<char> bytes(static_cast<std::size_t>(std::min(file_.size(), longestNote + 1)));
    bytes.resize(file_.read(0, bytes));
    if (bytes.empty() || std::ssize(bytes) > longestNote || bytes.back() != endOfNote) {
        return {};
    }
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()) - 1);
}

void FolderClaim::note(const QString& text) {
    const QByteArray bytes = text.toUtf8() + endOfNote;
    file_.truncate(0);
    file_.write(0, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    file_.sync();
}

} // namespace files
