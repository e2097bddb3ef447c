#include "platform/files/path.h"

#include "platform/files/system.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <mutex>
#include <optional>
#include <unordered_map>

namespace files {
namespace {

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

/// Where the point before the extension stands, or the length of a path that has none.
qsizetype extensionPoint(const QString& path) {
    const qsizetype point = path.lastIndexOf('.');
    return point > lastSeparator(path) ? point : path.size();
}

QString absolute(QString path, const QString& base) {
    path.replace('\\', '/');
    if (!path.startsWith('/')) {
        path = (base.isEmpty() ? QDir::currentPath() : absolute(base, {})) + '/' + path;
    }
    return QDir::cleanPath(path);
}

/// A name with each letter in the other case: the same name to a file system that ignores letter case, and one that
/// is seldom there to one that tells case apart. A name without letters is itself.
QString swappedCase(const QString& name) {
    QString swapped = name;
    for (QChar& c : swapped) {
        c = c.isUpper() ? c.toLower() : c.toUpper();
    }
    return swapped;
}

/// Whether each file system ignores letter case, learned from the first name that has letters and is found on it. It
/// is kept for the process, so that a path on a file system that tells case apart costs one look, as on the program's
/// own disks: a file system ignores letter case throughout or nowhere.
class CaseRules {
public:
    [[nodiscard]] std::optional<bool> ignoresCase(dev_t device) const {
        const std::scoped_lock lock(mutex_);
        const auto known = ignores_.find(device);
        return known == ignores_.end() ? std::nullopt : std::optional(known->second);
    }
    void learn(dev_t device, bool ignores) {
        const std::scoped_lock lock(mutex_);
        ignores_[device] = ignores;
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<dev_t, bool> ignores_;
};

CaseRules& caseRules() {
    static CaseRules rules;
    return rules;
}

/// One resolution: a folder is listed once, however often it is asked about.
class Walk {
public:
    /// How `folder` lists `name`: the very spelling where it is there, else the one that differs only in letter case.
    std::optional<QString> listed(const QString& folder, const QString& name) {
        const QStringList& names = entries(folder);
        if (names.contains(name)) {
            return name;
        }
        for (const QString& entry : names) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                return entry;
            }
        }
        return std::nullopt;
    }

    /// Whether the folder that holds `name`, found there with `found`, would find it in another letter case too. Then
    /// a name found as written need not be spelled as on the disk.
    bool ignoresCase(const QString& folder, const QString& name, const struct stat& found) {
        if (const std::optional<bool> known = caseRules().ignoresCase(found.st_dev)) {
            return *known;
        }
        const QString swapped = swappedCase(name);
        if (swapped == name) {
            return false; // Such a name has one spelling, and nothing is learned from it.
        }
        bool ignores = false;
        if (statusOf(join(folder, swapped), Links::Keep)) {
            // The other spelling may be a file of its own, and under a daemon each spelling is a file of its own.
            const QStringList& names = entries(folder);
            ignores = !names.contains(name) || !names.contains(swapped);
        }
        caseRules().learn(found.st_dev, ignores);
        return ignores;
    }

private:
    const QStringList& entries(const QString& folder) {
        auto listing = listings_.find(folder);
        if (listing == listings_.end()) {
            listing = listings_.insert(folder, entriesOf(folder));
        }
        return *listing;
    }

    QHash<QString, QStringList> listings_;
};

QString pathOf(const QStringList& names, qsizetype count) {
    return '/' + names.first(count).join('/');
}

} // namespace

QString resolve(const QString& path, const QString& base) {
    if (path.isEmpty() && base.isEmpty()) {
        return {};
    }
    QStringList names = absolute(path, base).split('/', Qt::SkipEmptyParts);
    Walk walk;
    // The longest beginning that stands as written, looked for from its end: a name that exists costs one look.
    qsizetype standing = names.size();
    std::optional<struct stat> status;
    while (standing > 0 && !(status = statusOf(pathOf(names, standing), Links::Keep))) {
        --standing;
    }
    // Found as written is found as spelled on the disk, unless the folder ignores letter case: then its listing tells
    // the spelling, and so on up while the folders above lie on such a file system. Stations that reached one file by
    // two spellings would otherwise not meet in its locks, and a daemon would take the two for two files.
    for (qsizetype count = standing; count > 0; --count) {
        const QString folder = pathOf(names, count - 1);
        if (!walk.ignoresCase(folder, names[count - 1], *status)) {
            break;
        }
        if (const std::optional<QString> listed = walk.listed(folder, names[count - 1])) {
            names[count - 1] = *listed;
        }
        if (count == 1 || !(status = statusOf(folder, Links::Keep))) {
            break;
        }
    }
    // A name missing as written is looked for in another letter case. From the first one that is missing anyhow, the
    // rest stays as written.
    for (qsizetype count = standing; count < names.size(); ++count) {
        const std::optional<QString> listed = walk.listed(pathOf(names, count), names[count]);
        if (!listed) {
            break;
        }
        names[count] = *listed;
    }
    return pathOf(names, names.size());
}

QString canonical(const QString& path) {
    QString existing = resolve(path);
    QStringList missing;
    for (int attempt = 1;; ++attempt) {
        while (existing.size() > 1 && !statusOf(existing)) {
            missing.prepend(nameOf(existing));
            existing = folderOf(existing);
        }
        // Empty when another process removed the file since it was looked at: then it is missing like the rest.
        QString real = QFileInfo(existing).canonicalFilePath();
        if (real != existing && !real.isEmpty()) {
            real = resolve(real); // A link may spell its target otherwise than the disk does.
        }
        if (!real.isEmpty() || existing.size() <= 1 || attempt == 100) {
            return missing.isEmpty() ? real : join(real, missing.join('/'));
        }
    }
}

bool isSamePlace(const QString& one, const QString& other) {
    if (one.isEmpty() || other.isEmpty()) {
        return false;
    }
    const QString first = canonical(one);
    const QString second = canonical(other);
    if (first == second) {
        return true;
    }
    // Second names of one file.
    const auto firstStatus = statusOf(first);
    const auto secondStatus = firstStatus ? statusOf(second) : std::nullopt;
    return secondStatus && firstStatus->st_dev == secondStatus->st_dev && firstStatus->st_ino == secondStatus->st_ino;
}

bool liesWithin(const QString& path, const QString& folder) {
    return !path.isEmpty() && !folder.isEmpty() &&
           (canonical(path).startsWith(join(canonical(folder), {})) || isSamePlace(path, folder));
}

QString join(const QString& folder, const QString& name) {
    const bool separated = folder.isEmpty() || lastSeparator(folder) == folder.size() - 1;
    return separated ? folder + name : folder + '/' + name;
}

QString folderOf(const QString& path) {
    const qsizetype separator = lastSeparator(path);
    return separator < 0 ? QString() : path.left(std::max<qsizetype>(separator, 1));
}

QString nameOf(const QString& path) {
    return path.mid(lastSeparator(path) + 1);
}

QString stemOf(const QString& path) {
    return nameOf(path.left(extensionPoint(path)));
}

QString extensionOf(const QString& path) {
    return path.mid(extensionPoint(path) + 1);
}

QString withExtension(const QString& path, const QString& extension) {
    const QString bare = path.left(extensionPoint(path));
    return extension.isEmpty() || extension.startsWith('.') ? bare + extension : bare + '.' + extension;
}

bool matchesMask(const QString& name, const QString& mask) {
    // "A.*" also stands for "A" without any extension.
    const QString subject = mask.endsWith(".*") && !name.contains('.') ? name + '.' : name;
    qsizetype inMask = 0;
    qsizetype afterStar = -1;
    qsizetype swallowed = 0;
    for (qsizetype inName = 0; inName < subject.size();) {
        const QChar wanted = inMask < mask.size() ? mask[inMask] : QChar();
        if (wanted == '*') {
            afterStar = ++inMask;
            swallowed = inName;
        } else if (!wanted.isNull() && (wanted == '?' || wanted.toCaseFolded() == subject[inName].toCaseFolded())) {
            ++inMask;
            ++inName;
        } else if (afterStar >= 0) {
            inMask = afterStar;
            inName = ++swallowed;
        } else {
            return false;
        }
    }
    return mask.mid(inMask).count('*') == mask.size() - inMask;
}

} // namespace files
