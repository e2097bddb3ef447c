#include "platform/files/path.h"

#include "platform/files/system.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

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

bool operator==(const struct timespec& one, const struct timespec& other) {
    return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

/// What resolving learns of file systems that ignore letter case, kept for the process so that a path that is reached
/// often costs one look there too, as it does on a file system that tells case apart:
/// - whether each file system ignores letter case, learned from the first name that has letters and is found on it (a
///   file system ignores letter case throughout or nowhere);
/// - the spelling on the disk of each path written otherwise, good for the file or folder that the written path named
///   when it was found: under a daemon each spelling is a node of its own, which a file made anew or respelled under
///   it does not keep, and elsewhere this process forgets them all when it respells or removes one;
/// - what each folder held when it was last listed, good while the folder has not changed, and trusted only for a name
///   that it holds in some spelling: a name that came since is looked for afresh.
class Known {
public:
    static Known& ofProcess() {
        static Known known;
        return known;
    }

    [[nodiscard]] std::optional<bool> ignoresCase(dev_t device) const {
        const std::scoped_lock lock(mutex_);
        const auto known = ignores_.find(device);
        return known == ignores_.end() ? std::nullopt : std::optional(known->second);
    }
    void learn(dev_t device, bool ignores) {
        const std::scoped_lock lock(mutex_);
        ignores_[device] = ignores;
    }

    [[nodiscard]] std::optional<QString> spelling(const QString& written, const struct stat& found) const {
        const std::scoped_lock lock(mutex_);
        const auto known = spellings_.find(written);
        if (known == spellings_.end() || known->device != found.st_dev || known->inode != found.st_ino) {
            return std::nullopt;
        }
        return known->spelling;
    }
    void keepSpelling(const QString& written, const QString& spelling, const struct stat& found) {
        const std::scoped_lock lock(mutex_);
        if (spellings_.size() >= limit) {
            spellings_.clear();
        }
        spellings_.insert(written, {spelling, found.st_dev, found.st_ino});
    }

    [[nodiscard]] std::optional<QStringList> listing(const struct stat& folder) const {
        if (!S_ISDIR(folder.st_mode)) {
            return std::nullopt;
        }
        const std::scoped_lock lock(mutex_);
        const auto known = listings_.find({folder.st_dev, folder.st_ino});
        if (known == listings_.end() || !(known->modified == folder.st_mtim) || !(known->changed == folder.st_ctim)) {
            return std::nullopt;
        }
        return known->names;
    }
    void keepListing(const struct stat& folder, const QStringList& names) {
        const std::scoped_lock lock(mutex_);
        if (listings_.size() >= limit) {
            listings_.clear();
        }
        listings_.insert({folder.st_dev, folder.st_ino}, {names, folder.st_mtim, folder.st_ctim});
    }

    void forget() {
        const std::scoped_lock lock(mutex_);
        spellings_.clear();
        listings_.clear();
    }

private:
    static constexpr qsizetype limit = 4096;
    struct Spelling {
        QString spelling;
        dev_t device;
        ino_t inode;
    };
    struct Listing {
        QStringList names;
        struct timespec modified;
        struct timespec changed;
    };

    mutable std::mutex mutex_;
    std::unordered_map<dev_t, bool> ignores_;
    QHash<QString, Spelling> spellings_;
    QHash<std::pair<dev_t, ino_t>, Listing> listings_;
};

/// The name that `names` hold in the very spelling of `name` where they have it, else in another letter case.
std::optional<QString> spellingIn(const QStringList& names, const QString& name) {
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

/// One resolution: a folder is listed once, however often it is asked about.
class Walk {
public:
    /// How `folder` lists `name`. With the folder's status, a listing that is known and holds the name does.
    std::optional<QString> listed(const QString& folder, const QString& name, const struct stat* status = nullptr) {
        if (status != nullptr && !listings_.contains(folder)) {
            if (const std::optional<QStringList> known = Known::ofProcess().listing(*status)) {
                if (const std::optional<QString> spelled = spellingIn(*known, name)) {
                    return spelled;
                }
            }
        }
        const std::optional<QString> spelled = spellingIn(entries(folder), name);
        if (status != nullptr) {
            keepListing(*status, entries(folder));
        }
        return spelled;
    }

    /// Whether the folder that holds `name`, found there with `found`, would find it in another letter case too. Then
    /// a name found as written need not be spelled as on the disk.
    bool ignoresCase(const QString& folder, const QString& name, const struct stat& found) {
        if (const std::optional<bool> known = Known::ofProcess().ignoresCase(found.st_dev)) {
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
        Known::ofProcess().learn(found.st_dev, ignores);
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

Found find(const QString& path, const QString& base) {
    if (path.isEmpty() && base.isEmpty()) {
        return {};
    }
    const QStringList written = absolute(path, base).split('/', Qt::SkipEmptyParts);
    QStringList names = written;
    Walk walk;
    // The longest beginning that stands as written, looked for from its end: a name that exists costs one look.
    qsizetype standing = names.size();
    std::optional<struct stat> standingStatus;
    while (standing > 0 && !(standingStatus = statusOf(pathOf(names, standing), Links::Keep))) {
        --standing;
    }
    // Found as written is found as spelled on the disk, unless the folder ignores letter case: then its listing tells
    // the spelling, and so on up while the folders above lie on such a file system. Stations that reached one file by
    // two spellings would otherwise not meet in its locks, and a daemon would take the two for two files.
    std::optional<struct stat> status = standingStatus;
    std::vector<std::pair<qsizetype, struct stat>> respelled;
    for (qsizetype count = standing; count > 0; --count) {
        if (const std::optional<QString> known = Known::ofProcess().spelling(pathOf(written, count), *status)) {
            const QStringList spelled = known->split('/', Qt::SkipEmptyParts);
            std::copy(spelled.begin(), spelled.end(), names.begin());
            break;
        }
        const QString folder = pathOf(written, count - 1);
        if (!walk.ignoresCase(folder, written[count - 1], *status)) {
            break;
        }
        respelled.emplace_back(count, *status);
        status = statusOf(folder, Links::Keep);
        if (const std::optional<QString> listed =
                walk.listed(folder, written[count - 1], status ? &*status : nullptr)) {
            names[count - 1] = *listed;
        }
        if (!status) {
            respelled.clear(); // Gone meanwhile: the spelling above is not known.
            break;
        }
    }
    for (const auto& [count, itsStatus] : respelled) {
        Known::ofProcess().keepSpelling(pathOf(written, count), pathOf(names, count), itsStatus);
    }
    // A name missing as written is looked for in another letter case. From the first one that is missing anyhow, the
    // rest stays as written.
    for (qsizetype count = standing; count < names.size(); ++count) {
        const bool known = count == standing && standingStatus;
        const std::optional<QString> listed =
            walk.listed(pathOf(names, count), names[count], known ? &*standingStatus : nullptr);
        if (!listed) {
            break;
        }
        names[count] = *listed;
    }
    return {pathOf(names, names.size()), standing == names.size() ? standingStatus : std::nullopt};
}

QString resolve(const QString& path, const QString& base) {
    return find(path, base).path;
}

void keepListing(const struct stat& folder, const QStringList& names) {
    // A link's own times do not change with what its folder holds.
    if (S_ISDIR(folder.st_mode) && Known::ofProcess().ignoresCase(folder.st_dev).value_or(false)) {
        Known::ofProcess().keepListing(folder, names);
    }
}

void keepMadeName(const QString& path, const struct stat& status) {
    if (Known::ofProcess().ignoresCase(status.st_dev).value_or(false)) {
        Known::ofProcess().keepSpelling(path, path, status);
    }
}

void forgetSpellings() {
    Known::ofProcess().forget();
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
