#include "platform/files/path.h"

#include "platform/files/system.h"

#include <QDir>
#include <QFileInfo>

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

QString spelledAsOnDisk(const QString& folder, const QString& name) {
    if (!statusOf(join(folder, name), Links::Keep)) {
        for (const QString& entry : entriesOf(folder)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                return entry;
            }
        }
    }
    return name;
}

} // namespace

QString resolve(const QString& path, const QString& base) {
    if (path.isEmpty() && base.isEmpty()) {
        return {};
    }
    QString written = absolute(path, base);
    if (statusOf(written, Links::Keep)) {
        return written;
    }
    QString found = "/";
    for (const QString& name : written.split('/', Qt::SkipEmptyParts)) {
        found = join(found, spelledAsOnDisk(found, name));
    }
    return found;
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
        const QString real = QFileInfo(existing).canonicalFilePath();
        if (!real.isEmpty() || existing.size() <= 1 || attempt == 100) {
            return missing.isEmpty() ? real : join(real, missing.join('/'));
        }
    }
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
