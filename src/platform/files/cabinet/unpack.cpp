#include "platform/base/error.h"
#include "platform/base/tidy_up.h"
#include "platform/files/cabinet.h"
#include "platform/files/cabinet/directory.h"
#include "platform/files/cabinet/reader.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"

namespace files {
namespace {

constexpr qint64 bytesPerReport = 256 * 1024;

class Unpacker {
public:
    Unpacker(const QString& cabinet, const QString& folder, const CabinetProgress& progress)
        : reader_(cabinet), folder_(canonical(folder)), progress_(progress) {}

    QStringList unpack() {
        QStringList names;
        for (const cabinet::Reader::Member& member : reader_.members()) {
            checkName(member.name);
            names.append(member.name);
            total_ += 2 * member.size; // Tried out, then written.
        }
        for (qsizetype member = 0; member < names.size(); ++member) {
            extract(member, [](std::string_view) {});
        }
        const bool madeHere = !isFolder(folder_);
        try {
            for (qsizetype member = 0; member < names.size(); ++member) {
                write(member, names[member]);
            }
        } catch (const platform::Error&) {
            if (madeHere) {
                platform::tidyUp([&] { removeFolder(folder_); });
            }
            throw;
        }
        return names;
    }

private:
    void write(qsizetype member, const QString& name) {
        const QString path = join(folder_, name);
        try {
            makeFolder(folderOf(path));
            Replacement file(path);
            extract(member, [&](std::string_view bytes) { file.append(bytes); });
            file.commit();
        } catch (const platform::Error& error) {
            // The name leads nowhere outside, and the folder stands, so it is the name that is refused: a file system
            // that cannot hold it, as FAT and exFAT cannot hold a control character or a colon, says that it is not
            // found, which would send the user looking for a missing file. What is wrong is the cabinet.
            const bool refused = error.number() == platform::FileNotFound || error.number() == platform::BadPath;
            if (refused && isFolder(folder_)) {
                throw platform::Error(platform::DamagedCabinet, name);
            }
            throw;
        }
    }

    void checkName(const QString& name) const {
        // A harmless name can still lead out through a link that is in the folder already.
        if (folder_.isEmpty() || !cabinet::isSafeName(name) ||
            !canonical(join(folder_, name)).startsWith(join(folder_, {}))) {
            throw platform::Error(platform::BadPath, name);
        }
    }

    void extract(std::size_t member, const cabinet::Reader::Sink& sink) {
        report(member);
        reader_.extract(member, [&](std::string_view bytes) {
            sink(bytes);
            done_ += std::ssize(bytes);
            if (done_ - reported_ >= bytesPerReport) {
                report(member);
            }
        });
    }

    void report(std::size_t member) {
        reported_ = done_;
        if (progress_) {
            progress_(reader_.members()[member].name, done_, total_);
        }
    }

    cabinet::Reader reader_;
    QString folder_;
    const CabinetProgress& progress_;
    qint64 done_ = 0;
    qint64 reported_ = 0;
    qint64 total_ = 0;
};

} // namespace

QStringList unpackCabinet(const QString& cabinet, const QString& folder, const CabinetProgress& progress) {
    return Unpacker(cabinet, folder, progress).unpack();
}

} // namespace files
