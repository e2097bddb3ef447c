#include "library/application/safety_copy.h"

#include "host/file_groups.h"
#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/memory_file.h"
#include "platform/files/path.h"

namespace library {

SafetyCopy::SafetyCopy(host::Context& context, QString folder, QStringList origins)
    : context_(context), folder_(std::move(folder)), origins_(std::move(origins)) {}

bool SafetyCopy::isComplete() const {
    return files::isFile(markPath());
}

bool SafetyCopy::covers(const QString& name) const {
    return isComplete() &&
           std::ranges::any_of(markedMasks(0), [&](const QString& mask) { return files::matchesMask(name, mask); });
}

bool SafetyCopy::take(const std::vector<QStringList>& masks, const platform::Progress& progress) {
    Q_ASSERT(std::ssize(masks) <= origins_.size());
    const bool taken = context_.attempt("CopyFile", [&] {
        discard();
        QString mark;
        for (int origin = 0; const QStringList& originMasks : masks) {
            const QStringList names = host::filesMatching(origins_[origin], originMasks);
            host::copyFiles(origins_[origin], folderFor(origin), names, origin == 0 ? progress : platform::Progress{});
            for (const QString& mask : originMasks) {
                mark += QString("%1 %2\n").arg(origin).arg(mask);
            }
            for (const QString& name : names) {
                mark += QString("%1 %2 %3 %4\n")
                            .arg(copiedMark)
                            .arg(origin)
                            .arg(files::sizeOf(files::join(folderFor(origin), name)))
                            .arg(name);
            }
            ++origin;
        }
        files::writeAll(markPath(), mark.toUtf8());
    });
    // A write can fail after it has taken effect. Work goes on without this copy, so it must not stay in force.
    if (!taken) {
        files::removeFile(markPath());
    }
    return taken;
}

void SafetyCopy::discard() const {
    files::removeFile(markPath());
    host::emptyFolder(folder_);
}

bool SafetyCopy::commitAfter(const QString& method, const std::function<void()>& change) {
    if (!context_.attempt(method, change)) {
        return false;
    }
    QByteArray mark;
    if (!isComplete()) {
        return true; // Work that went on without a copy has nothing to make final.
    }
    if (!context_.attempt(method, [&] { mark = files::readAll(markPath()); })) {
        return false;
    }
    if (context_.attempt(method, [&] { files::removeFile(markPath()); })) {
        return true;
    }
    // The removal may have taken effect without being durable, and a mark that a power cut brings back would undo a
    // change that the user was told of. So the mark is put back, and with it the copy comes in force again.
    std::ignore = context_.attempt(method, [&] {
        if (!isComplete()) {
            files::writeAll(markPath(), mark);
        }
    });
    return false;
}

bool SafetyCopy::putBack() {
    return !isComplete() || commitAfter("CopyFile", [&] {
        checkWhole();
        for (int origin = 0; origin < origins_.size(); ++origin) {
            putBack(origin);
        }
    });
}

bool SafetyCopy::changeOrUndo(const QString& method, const std::function<void()>& change) {
    const bool changed = commitAfter(method, change);
    if (changed || putBack()) {
        discardFolder(folder_);
    }
    return changed;
}

QString SafetyCopy::markPath() const {
    return files::join(folder_, markName);
}

QString SafetyCopy::folderFor(int origin) const {
    return origin == 0 ? folder_ : files::join(folder_, QString::number(origin));
}

QStringList SafetyCopy::markedMasks(int origin) const {
    const QString prefix = QString::number(origin) + ' ';
    QStringList masks;
    for (const QString& line : QString::fromUtf8(files::readAll(markPath())).split('\n')) {
        if (line.startsWith(prefix)) {
            masks << line.mid(prefix.size());
        }
    }
    return masks;
}

void SafetyCopy::checkWhole() const {
    // A copy that lacks a file would put back a state that never was, and remove the file from its origin.
    for (const QString& line : QString::fromUtf8(files::readAll(markPath())).split('\n')) {
        const QStringList words = line.split(' ');
        if (words.size() < 4 || words.front() != copiedMark) {
            continue;
        }
        const QString path = files::join(folderFor(words[1].toInt()), QStringList(words.mid(3)).join(' '));
        if (!files::isFile(path)) {
            throw platform::Error(platform::FileNotFound, path);
        }
        // The number stays that of a file that the copy lacks, which it is to the error table; the words say what
        // is there instead.
        if (files::sizeOf(path) != words[2].toLongLong()) {
            throw platform::Error(platform::FileNotFound, path,
                                  "Soubor '" + path + "' má jinou velikost, než měl při pořízení kopie.");
        }
    }
}

void SafetyCopy::mergeOnPutBack(const QString& name, const QStringList& variables) {
    mergedFile_ = name;
    mergedVariables_ = variables;
}

void SafetyCopy::putBack(int origin) const {
    QStringList names = files::listFiles(folderFor(origin));
    names.removeAll(markName);
    QStringList masks = markedMasks(origin);
    if (origin == 0 && !mergedFile_.isEmpty() && masks.contains(mergedFile_, Qt::CaseInsensitive)) {
        names.removeIf([&](const QString& name) { return name.compare(mergedFile_, Qt::CaseInsensitive) == 0; });
        masks.removeIf([&](const QString& mask) { return mask.compare(mergedFile_, Qt::CaseInsensitive) == 0; });
        putBackMerged();
    }
    host::mirrorFiles(folderFor(origin), origins_[origin], names, masks);
}

void SafetyCopy::putBackMerged() const {
    const QString kept = files::join(folderFor(0), mergedFile_);
    const QString path = files::join(origins_[0], mergedFile_);
    if (!files::isFile(path)) {
        // A file that is not there holds no other station's save: the copy is all that there is to give back.
        if (files::isFile(kept)) {
            files::copyFile(kept, path);
        }
        return;
    }
    const files::Variables old =
        files::isFile(kept) ? files::loadVariables(kept, mergedVariables_) : files::Variables{};
    files::changeVariables(path, [&](files::Variables& stored) {
        for (const QString& variable : mergedVariables_) {
            const QString name = variable.toUpper();
            if (const auto found = old.find(name); found != old.end()) {
                stored[name] = found->second;
            } else {
                stored.erase(name);
            }
        }
    });
}

void discardFile(const QString& path) noexcept {
    platform::tidyUp([&] { files::removeFile(path); });
}

void discardFolder(const QString& folder) noexcept {
    platform::tidyUp([&] { files::removeFolder(folder); });
}

void clearFolder(const QString& folder) noexcept {
    platform::tidyUp([&] { host::emptyFolder(folder); });
}

} // namespace library
