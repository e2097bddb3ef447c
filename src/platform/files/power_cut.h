#pragma once

// The power-cut mode of the seam for crash tests. While a recorder exists, every change that this folder makes under
// its root is written down: what was written where, what was synced, and which names a folder gained or lost. From
// that it works out the disk images that the power going at any moment may leave:
// - a file keeps what its last sync made durable; each write since may be lost or kept, in any order, and a write
//   that spans 512-byte sectors may land in part, sector by sector;
// - a folder keeps the names that its last sync made durable; the changes since then land in the order in which they
//   were made, up to some point, and all of them once the folder has been synced.
// The images are those families of choices that bring each kind of fault to light (all kept, none kept, each write
// lost alone or kept alone, each folder's changes cut at each point), not every combination, which would be too many.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace files {

class PowerCutRecorder {
public:
    /// Starts recording the changes under `root`, a folder whose files are all durable now.
    explicit PowerCutRecorder(const QString& root);
    ~PowerCutRecorder();
    PowerCutRecorder(const PowerCutRecorder&) = delete;
    PowerCutRecorder& operator=(const PowerCutRecorder&) = delete;

    /// Ends the recording. Changes made afterwards are not seen.
    void stop();
    /// How many changes were recorded.
    [[nodiscard]] int changes() const;
    /// The recorded change of that number, counted from 1, for messages.
    [[nodiscard]] QString change(int number) const;

    /// What a power cut left: the folders and files under the root, by relative path.
    struct Image {
        int changesMade = 0; ///< The power went after this many changes.
        QString kept;        ///< Which of the changes that no sync made durable the image keeps.
        QStringList folders;
        std::map<QString, QByteArray> files;
    };
    /// Calls `each` once with every distinct image, moment by moment, until it returns false. Returns how many it
    /// gave.
    int forEachImage(const std::function<bool(const Image&)>& each) const;
    /// What the work left, as though the power never went.
    [[nodiscard]] Image asLeft() const;
    /// Makes `root` hold exactly the image, past the seam.
    static void layOut(const QString& root, const Image& image);

    struct Model;

private:
    std::unique_ptr<Model> model_;
};

} // namespace files
