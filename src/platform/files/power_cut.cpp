/*
 * Records what the process does to the files under one folder and works out the states in which a
 * power cut could leave that folder. The functions of `recorded` turn writes, syncs and name
 * changes into events, and `replay` applies them to a model that holds synced state, current state
 * and the changes between. Once the recording is stopped, `forEachImage` replays the events from
 * the first snapshot and builds images that keep some unsynced changes and lose others; `layOut`
 * puts an image on the disk. A file's sync keeps its bytes, and only a folder's sync keeps its
 * names.
 */
#include "platform/files/power_cut.h"

#include "platform/files/path.h"
#include "platform/files/system.h"

#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <unistd.h>
#include <vector>

namespace files {
namespace {

/// The unit that a disk writes whole.
constexpr qint64 sectorSize = 512;

/// One write or truncation since the file's last sync.
struct Piece {
    qint64 offset = 0;
    QByteArray bytes;
    qint64 truncatedTo = -1; ///< A truncation when not negative.
};

// The content may lack earlier pieces, as an image can lose one and keep a later one. So a write
// beyond the end fills the gap with zeros: 2 bytes at offset 8 on 4 bytes of content first append
// 6 zeros and then overwrite the last 2.
void applyPiece(QByteArray& content, const Piece& piece) {
    if (piece.truncatedTo >= 0) {
        // Measured before the cut, because `QByteArray::truncate` never lengthens. 10 bytes
        // truncated to 16 give 6, which are appended as zeros; truncated to 4 they give -6, and
        // the cut alone is enough.
        const qint64 grown = piece.truncatedTo - content.size();
        content.truncate(piece.truncatedTo);
        if (grown > 0) {
            content.append(QByteArray(grown, '\0'));
        }
        return;
    }
    const qint64 end = piece.offset + piece.bytes.size();
    if (content.size() < end) {
        content.append(QByteArray(end - content.size(), '\0'));
    }
    std::memcpy(content.data() + piece.offset, piece.bytes.constData(), piece.bytes.size());
}

/// A name that a folder gained (`node`) or lost (`node` negative) since its last sync. A name moved from another
/// folder leaves that one in the same step.
struct NameChange {
    QString name;
    int node = -1;
    int fromFolder = -1;
    QString fromName;
};

/// A file or folder, whatever its names.
struct Node {
    bool isFolder = false;
    QByteArray durable;
    QByteArray current;
    // In the order they were made: applied to `durable` one after another, all of them together
    // give `current`.
    std::vector<Piece> pending;
    std::map<QString, int> durableNames;
    std::map<QString, int> currentNames;
    // A move between folders is filed with the folder that receives the name, not with the one
    // that loses it.
    std::vector<NameChange> pendingNames;
};

// One recorded step, replayed on `live` as it happens and again from `initial` by `forEachImage`.
// It names nodes by index, so that it means the same in both, and carries its bytes, since the
// file may hold others by then.
struct Event {
    enum Kind { Write, Truncate, Sync, Link, Unlink, SyncFolder } kind;
    int node = -1;
    /// A new node: a file or folder made, or one brought in from outside the root with `bytes` in it.
    bool creates = false;
    bool isFolder = false;
    // For `Truncate` this is the new size.
    qint64 offset = 0;
    QByteArray bytes;
    int folder = -1;
    QString name;
    int fromFolder = -1;
    QString fromName;
    // Put together before the event is replayed, so it calls files by the names they had until
    // then.
    QString text;
};

// The constructor makes this node first, which gives it index 0. No folder holds a name for it.
constexpr int rootNode = 0;

// Cuts a write at the sector borders into pieces that an image can keep or lose one by one. 100
// bytes at offset 500 end at 600 and become 12 bytes at 500 and 88 bytes at 512.
void addWrite(Node& node, qint64 offset, const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return;
    }
    const qint64 end = offset + bytes.size();
    const auto piece = [&](qint64 from, qint64 to) {
        node.pending.push_back({.offset = from, .bytes = bytes.mid(from - offset, to - from)});
    };
    const qint64 first = offset / sectorSize;
    const qint64 last = (end - 1) / sectorSize;
    // Up to three sectors get a piece each; a longer write gets three pieces in all. 3000 bytes at
    // offset 100 touch sectors 0 to 6 and become 412 bytes at 100, 2560 at 512 and 28 at 3072.
    if (last - first <= 2) {
        for (qint64 sector = first; sector <= last; ++sector) {
            piece(std::max(offset, sector * sectorSize), std::min(end, (sector + 1) * sectorSize));
        }
        return;
    }
    // The sectors in between land or not like one: torn at their edges is what shows each fault.
    piece(offset, (first + 1) * sectorSize);
    piece((first + 1) * sectorSize, last * sectorSize);
    piece(last * sectorSize, end);
}

void applyNames(std::map<QString, int>& names, const NameChange& change) {
    if (change.node < 0) {
        names.erase(change.name);
    } else {
        names[change.name] = change.node;
    }
}

// The one place where an event changes nodes, for the recording and for the later replay alike.
// Both must come to the same nodes under the same indices, so nothing here may look at the disk.
void replay(std::vector<Node>& nodes, const Event& event) {
    if (event.creates) {
        // Nodes are added but never taken away, so an index in an event stays good even after the
        // file has lost its last name.
        nodes.resize(std::max<std::size_t>(nodes.size(), event.node + 1));
        nodes[event.node].isFolder = event.isFolder;
        // What a new node brings along counts as synced at once. A file just created is empty, so
        // only its later writes can be lost; its name is still pending until the folder is synced.
        nodes[event.node].durable = nodes[event.node].current = event.bytes;
    }
    switch (event.kind) {
    case Event::Write: {
        Node& node = nodes[event.node];
        applyPiece(node.current, {.offset = event.offset, .bytes = event.bytes});
        addWrite(node, event.offset, event.bytes);
        break;
    }
    case Event::Truncate: {
        Node& node = nodes[event.node];
        const Piece piece{.truncatedTo = event.offset};
        applyPiece(node.current, piece);
        node.pending.push_back(piece);
        break;
    }
    case Event::Sync: {
        Node& node = nodes[event.node];
        // Only the bytes become durable here. A synced file whose folder was not synced can still
        // be missing from an image.
        node.durable = node.current;
        node.pending.clear();
        break;
    }
    case Event::Link:
    case Event::Unlink: {
        const NameChange change{.name = event.name,
                                .node = event.kind == Event::Link ? event.node : -1,
                                .fromFolder = event.fromFolder,
                                .fromName = event.fromName};
        // The old name goes first: after a rename of a name to itself, erasing last would leave
        // the file without any.
        if (change.fromFolder >= 0) {
            nodes[change.fromFolder].currentNames.erase(change.fromName);
        }
        applyNames(nodes[event.folder].currentNames, change);
        nodes[event.folder].pendingNames.push_back(change);
        break;
    }
    case Event::SyncFolder: {
        Node& folder = nodes[event.folder];
        // The order counts: a name that was linked and then removed must end up absent. A move
        // takes the old name from the other folder's durable names in the same step, so this sync
        // is enough for both sides.
        for (const NameChange& change : folder.pendingNames) {
            if (change.fromFolder >= 0) {
                nodes[change.fromFolder].durableNames.erase(change.fromName);
            }
            applyNames(folder.durableNames, change);
        }
        folder.pendingNames.clear();
        break;
    }
    }
}

/// Which of the changes since the last syncs an image keeps.
struct Choice {
    enum class Data { All, None, AllBut, Only } data = Data::All;
    int node = -1;   ///< Of the one piece that `AllBut` loses or `Only` keeps.
    int piece = -1;  ///< Its index among the node's pieces.
    int folder = -1; ///< A folder whose names stop after `kept` changes; every other folder keeps all, or none.
    int kept = 0;
    bool namesKept = true;

    // The parameters hide the members of the same names. Without `this->` each would be compared
    // with itself: `AllBut` would lose every piece, and `Only` would keep every one.
    [[nodiscard]] bool keeps(int node, int piece) const {
        switch (data) {
        case Data::All: return true;
        case Data::None: return false;
        case Data::AllBut: return node != this->node || piece != this->piece;
        case Data::Only: return node == this->node && piece == this->piece;
        }
        return true;
    }
    [[nodiscard]] int namesKeptOf(int folder, const Node& node) const {
        if (folder == this->folder) {
            return kept;
        }
        return namesKept ? static_cast<int>(node.pendingNames.size()) : 0;
    }
};

/// The recorder in force; the seam reaches every file of the process without its users knowing.
std::atomic<PowerCutRecorder::Model*> inForce = nullptr;

} // namespace

// What the recording threads share. While the recorder is in force, `live`, `nodesOfFiles` and
// `events` change only under `mutex`; the functions that read the recording take no lock and rely
// on `stop` having come first.
struct PowerCutRecorder::Model {
    QString root;
    // The nodes as the snapshot found them. Each replay starts from a copy, so this must stay as
    // it was before the first event.
    std::vector<Node> initial;
    /// Follows the recording, to find the nodes that names and open files stand for.
    std::vector<Node> live;
    // Finds the node behind an open descriptor, whatever the file is called by now. It holds
    // regular files only. An entry is overwritten when a new file gets the device and inode
    // numbers of one that is gone.
    std::map<FileId, int> nodesOfFiles;
    std::vector<Event> events;
    std::mutex mutex;

    void snapshot(int folder, const QString& path);
    // For the root and the snapshot only. A node that comes later must come by an event with
    // `creates`, or a replay from `initial` would not have it.
    [[nodiscard]] int newNode(bool isFolder) {
        live.emplace_back().isFolder = isFolder;
        return static_cast<int>(live.size()) - 1;
    }
    /// The folder that holds a path under the root, and the name in it; a negative folder outside the root.
    [[nodiscard]] std::pair<int, QString> placeOf(const QString& path) const;
    [[nodiscard]] int nodeOf(const QString& path) const;
    [[nodiscard]] int nodeOf(int descriptor) const;
    [[nodiscard]] QString relative(const QString& path) const { return path.mid(root.size() + 1); }
    /// Records a file or folder that comes to stand at `path`, a name of `folder`, holding `bytes`.
    void recordNew(int folder, const QString& name, const QString& path, bool isFolder, QByteArray bytes,
                   const QString& text);
    // Keeps `live` equal to `initial` with all events replayed. The event is moved from, so the
    // replay has to come first.
    void record(Event event) {
        replay(live, event);
        events.push_back(std::move(event));
    }

    [[nodiscard]] PowerCutRecorder::Image build(const std::vector<Node>& nodes, const Choice& choice) const;
    [[nodiscard]] QString describe(const std::vector<Node>& nodes, const Choice& choice) const;
    [[nodiscard]] QString pathOf(const std::vector<Node>& nodes, int node) const;
};

namespace {

std::optional<FileId> idOf(const QString& path) {
    const auto status = statusOf(path, Links::Keep);
    if (!status) {
        return std::nullopt;
    }
    return FileId{status->st_dev, status->st_ino};
}

QByteArray contentOf(const QString& path) {
    QByteArray bytes;
    const int descriptor = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return bytes;
    }
    char buffer[65536];
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, count);
    }
    ::close(descriptor);
    return bytes;
}

} // namespace

void PowerCutRecorder::Model::recordNew(int folder, const QString& name, const QString& path, bool isFolder,
                                        QByteArray bytes, const QString& text) {
    // The next free index, taken before the event is recorded, because the replay then grows
    // `live` to hold it.
    const int node = static_cast<int>(live.size());
    record({.kind = Event::Link,
            .node = node,
            .creates = true,
            .isFolder = isFolder,
            .bytes = std::move(bytes),
            .folder = folder,
            .name = name,
            .text = text});
    // Reads the identity from the disk, so the file must already stand at `path`. Folders are left
    // out: they are found by their path.
    if (const auto id = idOf(path); id && !isFolder) {
        nodesOfFiles[*id] = node;
    }
}

// Takes what is there at the start as synced: each name goes into both maps, and each content into
// both states. `newNode` may move the vector, so nodes are reached by index and no reference is
// held across it.
void PowerCutRecorder::Model::snapshot(int folder, const QString& path) {
    for (const QString& name : entriesOf(path)) {
        const QString child = join(path, name);
        const auto status = statusOf(child, Links::Keep);
        // What is neither a folder nor a regular file stays out of the model, and so out of every
        // image.
        if (!status || !(S_ISDIR(status->st_mode) || S_ISREG(status->st_mode))) {
            continue;
        }
        const int node = newNode(S_ISDIR(status->st_mode));
        live[folder].durableNames[name] = node;
        live[folder].currentNames[name] = node;
        if (S_ISDIR(status->st_mode)) {
            snapshot(node, child);
        } else {
            live[node].durable = live[node].current = contentOf(child);
            nodesOfFiles[{status->st_dev, status->st_ino}] = node;
        }
    }
}

// Compares text only, so a path that reaches the root by a link counts as outside. With the root
// "/t/work", "/t/work/A/B.DBF" gives the node of "A" and the name "B.DBF". The last name need not
// exist, but each folder before it must be known.
std::pair<int, QString> PowerCutRecorder::Model::placeOf(const QString& path) const {
    if (!path.startsWith(root + '/')) {
        return {-1, {}};
    }
    const QStringList parts = relative(path).split('/', Qt::SkipEmptyParts);
    int folder = rootNode;
    for (qsizetype part = 0; part + 1 < parts.size(); ++part) {
        const auto found = live[folder].currentNames.find(parts[part]);
        if (found == live[folder].currentNames.end() || !live[found->second].isFolder) {
            return {-1, {}};
        }
        folder = found->second;
    }
    return {parts.isEmpty() ? -1 : folder, parts.isEmpty() ? QString() : parts.back()};
}

int PowerCutRecorder::Model::nodeOf(const QString& path) const {
    if (path == root) {
        return rootNode;
    }
    const auto [folder, name] = placeOf(path);
    if (folder < 0) {
        return -1;
    }
    const auto found = live[folder].currentNames.find(name);
    return found == live[folder].currentNames.end() ? -1 : found->second;
}

// Goes by device and inode, so it finds a file that was renamed or lost its name while open. A
// file that the model does not know gives -1, and its changes are not recorded.
int PowerCutRecorder::Model::nodeOf(int descriptor) const {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return -1;
    }
    const auto found = nodesOfFiles.find({status.st_dev, status.st_ino});
    return found == nodesOfFiles.end() ? -1 : found->second;
}

QString PowerCutRecorder::Model::pathOf(const std::vector<Node>& nodes, int node) const {
    // The names as they stand in the end are the ones that the test knows.
    const std::function<QString(int, const QString&)> find = [&](int folder, const QString& path) -> QString {
        for (const auto& [name, child] : nodes[folder].currentNames) {
            const QString childPath = path.isEmpty() ? name : path + '/' + name;
            if (child == node) {
                return childPath;
            }
            if (nodes[child].isFolder && child != folder) {
                if (QString found = find(child, childPath); !found.isEmpty()) {
                    return found;
                }
            }
        }
        return {};
    };
    // A file with several names is called by the first one that the search comes to, in the order
    // of the map.
    const QString found = find(rootNode, {});
    return found.isEmpty() ? QString("a file removed since") : found;
}

PowerCutRecorder::Image PowerCutRecorder::Model::build(const std::vector<Node>& nodes, const Choice& choice) const {
    std::vector<std::map<QString, int>> names(nodes.size());
    // All durable names are copied before any change is applied. A move filed with folder 1 may
    // erase a name of folder 5; copied later, folder 5 would get that name back.
    for (std::size_t folder = 0; folder < nodes.size(); ++folder) {
        names[folder] = nodes[folder].durableNames;
    }
    for (std::size_t folder = 0; folder < nodes.size(); ++folder) {
        const Node& node = nodes[folder];
        const int kept = choice.namesKeptOf(static_cast<int>(folder), node);
        for (int change = 0; change < kept; ++change) {
            const NameChange& name = node.pendingNames[change];
            if (name.fromFolder >= 0) {
                names[name.fromFolder].erase(name.fromName);
            }
            applyNames(names[folder], name);
        }
    }
    Image image;
    // With only some name changes kept, a folder can stand under two names, say when a rename is
    // lost but a later move to another folder is kept. It is laid out under the first one met,
    // which also keeps the walk from going in circles.
    std::set<int> visited;
    const std::function<void(int, const QString&)> walk = [&](int folder, const QString& path) {
        for (const auto& [name, node] : names[folder]) {
            const QString childPath = path.isEmpty() ? name : path + '/' + name;
            if (nodes[node].isFolder) {
                if (visited.insert(node).second) {
                    // Listed before its contents, so that a parent comes before its children.
                    image.folders << childPath;
                    walk(node, childPath);
                }
                continue;
            }
            // Starts from the synced bytes and adds the kept pieces in their old order, so that
            // where two overlap the later one wins.
            QByteArray content = nodes[node].durable;
            for (std::size_t piece = 0; piece < nodes[node].pending.size(); ++piece) {
                if (choice.keeps(node, static_cast<int>(piece))) {
                    applyPiece(content, nodes[node].pending[piece]);
                }
            }
            image.files[childPath] = content;
        }
    };
    walk(rootNode, {});
    return image;
}

QString PowerCutRecorder::Model::describe(const std::vector<Node>& nodes, const Choice& choice) const {
    QString text;
    // Called only for `AllBut` and `Only`: the other choices leave `node` and `piece` at -1, which
    // are no indices.
    const auto pieceText = [&] {
        const Piece& piece = nodes[choice.node].pending[choice.piece];
        const QString what = piece.truncatedTo >= 0
                                 ? QString("the truncation to %1").arg(piece.truncatedTo)
                                 : QString("%1 bytes at %2").arg(piece.bytes.size()).arg(piece.offset);
        return what + " of " + pathOf(nodes, choice.node);
    };
    switch (choice.data) {
    case Choice::Data::All: text = "every unsynced write kept"; break;
    case Choice::Data::None: text = "every unsynced write lost"; break;
    case Choice::Data::AllBut: text = "every unsynced write kept but " + pieceText(); break;
    case Choice::Data::Only: text = "of the unsynced writes only " + pieceText(); break;
    }
    text += choice.namesKept ? ", every name change kept" : ", every unsynced name change lost";
    if (choice.folder >= 0) {
        const QString folder = choice.folder == rootNode ? QString("the root") : pathOf(nodes, choice.folder);
        text += QString(" but those of %1 after the first %2").arg(folder).arg(choice.kept);
    }
    return text;
}

PowerCutRecorder::PowerCutRecorder(const QString& root) : model_(std::make_unique<Model>()) {
    model_->root = canonical(root);
    static_cast<void>(model_->newNode(true));
    model_->snapshot(rootNode, model_->root);
    model_->initial = model_->live;
    Model* expected = nullptr;
    // Done last, since other threads may record from here on and need `live` complete. The
    // exchange succeeds only where no other recorder is in force.
    const bool alone = inForce.compare_exchange_strong(expected, model_.get());
    Q_ASSERT(alone);
}

PowerCutRecorder::~PowerCutRecorder() {
    stop();
}

void PowerCutRecorder::stop() {
    Model* mine = model_.get();
    // Clears the place only if this recorder holds it, so a second call, as from the destructor,
    // does no harm to another recorder.
    inForce.compare_exchange_strong(mine, nullptr);
    // A change under way in another thread finishes before the recording is read.
    const std::lock_guard lock(model_->mutex);
}

int PowerCutRecorder::changes() const {
    return static_cast<int>(model_->events.size());
}

// Counts from 1, as `changesMade` does: change 1 is the event that leads from the image of 0
// changes to that of 1. Other numbers give an empty text.
QString PowerCutRecorder::change(int number) const {
    return number >= 1 && number <= changes() ? model_->events[number - 1].text : QString();
}

// Returns how many images were given to `each`, with the one at which it returned false and ended
// the run.
int PowerCutRecorder::forEachImage(const std::function<bool(const Image&)>& each) const {
    std::vector<Node> nodes = model_->initial;
    std::set<QByteArray> seen;
    int given = 0;
    const auto offer = [&](int changesMade, const Choice& choice) {
        Image image = model_->build(nodes, choice);
        // Different choices often give the same image, so each is known by a hash. The size stands
        // before the content, so that the end of one file cannot be taken for the name of the
        // next.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& folder : image.folders) {
            hash.addData(folder.toUtf8() + '/' + '\0');
        }
        for (const auto& [path, content] : image.files) {
            hash.addData(path.toUtf8() + '\0' + QByteArray::number(content.size()) + '\0');
            hash.addData(content);
        }
        if (!seen.insert(hash.result()).second) {
            return true;
        }
        ++given;
        image.changesMade = changesMade;
        image.kept = model_->describe(nodes, choice);
        return each(image);
    };
    // The count starts at 0, the state before any change, and includes the last, after which only
    // what was never synced can be lost.
    for (int made = 0; made <= changes(); ++made) {
        if (made > 0) {
            replay(nodes, model_->events[made - 1]);
        }
        if (made == changes()) {
            // Once the work has returned, more is asked of an image: what was seen before comes again.
            seen.clear();
        }
        // One piece or one folder departs from the rest at a time, so the number of choices grows
        // evenly: 4, and 2 for each pending piece and each pending name change. Two pieces and one
        // name change make 4 + 4 + 2 = 10, where trying every combination would double with each
        // change.
        std::vector<Choice> choices;
        for (const bool namesKept : {true, false}) {
            for (const auto data : {Choice::Data::All, Choice::Data::None}) {
                choices.push_back({.data = data, .namesKept = namesKept});
            }
        }
        for (std::size_t node = 0; node < nodes.size(); ++node) {
            for (std::size_t piece = 0; piece < nodes[node].pending.size(); ++piece) {
                for (const auto data : {Choice::Data::AllBut, Choice::Data::Only}) {
                    choices.push_back({.data = data, .node = static_cast<int>(node), .piece = static_cast<int>(piece)});
                }
            }
        }
        for (std::size_t folder = 0; folder < nodes.size(); ++folder) {
            // Stops short of the full number, since keeping all name changes is among the first
            // four choices.
            for (std::size_t kept = 0; kept < nodes[folder].pendingNames.size(); ++kept) {
                for (const auto data : {Choice::Data::All, Choice::Data::None}) {
                    choices.push_back(
                        {.data = data, .folder = static_cast<int>(folder), .kept = static_cast<int>(kept)});
                }
            }
        }
        for (const Choice& choice : choices) {
            if (!offer(made, choice)) {
                return given;
            }
        }
    }
    return given;
}

PowerCutRecorder::Image PowerCutRecorder::asLeft() const {
    // The default choice keeps every piece and every name change, which gives the state without a
    // power cut.
    Image image = model_->build(model_->live, {});
    image.changesMade = changes();
    return image;
}

// Deletes everything in `root` first, so it must be given a folder that holds nothing else of
// worth. It makes its system calls directly, and a recorder in force learns nothing of them.
void PowerCutRecorder::layOut(const QString& root, const Image& image) {
    namespace fs = std::filesystem;
    const fs::path base(native(canonical(root)).toStdString());
    for (const auto& entry : fs::directory_iterator(base)) {
        fs::remove_all(entry.path());
    }
    for (const QString& folder : image.folders) {
        fs::create_directories(base / native(folder).toStdString());
    }
    for (const auto& [path, content] : image.files) {
        // Opening creates the file but no folder, so the folders of the image have to be there by
        // now.
        const int descriptor =
            ::open((base / native(path).toStdString()).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            throw platform::Error(platform::CannotWrite, path);
        }
        const ssize_t written = ::write(descriptor, content.constData(), static_cast<std::size_t>(content.size()));
        ::close(descriptor);
        // A write that takes fewer bytes than asked also ends in the error, since a shortened file
        // would pass for a different image.
        if (written != content.size()) {
            throw platform::Error(platform::CannotWrite, path);
        }
    }
}

namespace recorded {
namespace {

/// Runs `record` on the recorder in force, if there is one.
template <typename Record>
void onRecorder(Record&& record) {
    PowerCutRecorder::Model* model = inForce;
    if (model != nullptr) {
        const std::lock_guard lock(model->mutex);
        // Looked at again under the lock: `stop` may have come while this thread waited, and
        // nothing may be added to a recording that is being read.
        if (inForce == model) {
            record(*model);
        }
    }
}

} // namespace

// A write of no bytes still counts as a change but leaves no piece to lose.
void written(int descriptor, qint64 offset, std::string_view bytes) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        if (const int node = model.nodeOf(descriptor); node >= 0) {
            model.record({.kind = Event::Write,
                          .node = node,
                          .offset = offset,
                          .bytes = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                          .text = QString("write %1 bytes at %2 of %3")
                                      .arg(bytes.size())
                                      .arg(offset)
                                      .arg(model.pathOf(model.live, node))});
        }
    });
}

void truncated(int descriptor, qint64 size) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        if (const int node = model.nodeOf(descriptor); node >= 0) {
            model.record({.kind = Event::Truncate,
                          .node = node,
                          .offset = size,
                          .text = QString("truncate %1 to %2").arg(model.pathOf(model.live, node)).arg(size)});
        }
    });
}

void synced(int descriptor) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        if (const int node = model.nodeOf(descriptor); node >= 0) {
            model.record({.kind = Event::Sync, .node = node, .text = "sync " + model.pathOf(model.live, node)});
        }
    });
}

void created(const QString& path) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        const auto [folder, name] = model.placeOf(path);
        const auto id = idOf(path);
        // The file is looked up on the disk, so the call must follow its making; with nothing
        // there, nothing is recorded.
        if (folder < 0 || !id) {
            return;
        }
        const auto status = statusOf(path, Links::Keep);
        const bool isFolder = status && S_ISDIR(status->st_mode);
        if (const int existing = model.nodeOf(path); existing >= 0) {
            const auto bound = model.nodesOfFiles.find(*id);
            // A known folder name is enough to tell that nothing is new. A file must also be the
            // one bound to that node: another inode under the known name is a new file, which gets
            // a node of its own.
            if (isFolder || (bound != model.nodesOfFiles.end() && bound->second == existing)) {
                return; // It was there already.
            }
        }
        model.recordNew(folder, name, path, isFolder, {},
                        (isFolder ? "make folder " : "create ") + model.relative(path));
    });
}

void renamed(const QString& from, const QString& to) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        const auto [fromFolder, fromName] = model.placeOf(from);
        const auto [toFolder, toName] = model.placeOf(to);
        // Looked up in the model, which still has the old name, while the disk is asked about
        // `to`. So the call has to come after the rename itself.
        const int node = model.nodeOf(from);
        if (node < 0 || fromFolder < 0) {
            // Brought in from outside: what it holds is taken as it is now.
            if (toFolder >= 0) {
                const auto status = statusOf(to, Links::Keep);
                const bool isFolder = status && S_ISDIR(status->st_mode);
                model.recordNew(toFolder, toName, to, isFolder, isFolder ? QByteArray() : contentOf(to),
                                "move in " + model.relative(to));
            }
            return;
        }
        // To the model a move out of the root is a removal. The node stays, so writes through a
        // descriptor still open are recorded as before.
        if (toFolder < 0) {
            model.record({.kind = Event::Unlink,
                          .folder = fromFolder,
                          .name = fromName,
                          .text = "move out " + model.relative(from)});
            return;
        }
        model.record({.kind = Event::Link,
                      .node = node,
                      .folder = toFolder,
                      .name = toName,
                      .fromFolder = fromFolder,
                      .fromName = fromName,
                      .text = "rename " + model.relative(from) + " to " + model.relative(to)});
    });
}

void linked(const QString& existing, const QString& path) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        const int node = model.nodeOf(existing);
        const auto [folder, name] = model.placeOf(path);
        if (node >= 0 && folder >= 0) {
            // Without `fromFolder` the first name stays, and both lead to one node: a write
            // through either shows under both.
            model.record({.kind = Event::Link,
                          .node = node,
                          .folder = folder,
                          .name = name,
                          .text = "link " + model.relative(existing) + " as " + model.relative(path)});
        }
    });
}

void removed(const QString& path) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        const auto [folder, name] = model.placeOf(path);
        // A name that the model does not hold was never recorded, so its removal is no change
        // either.
        if (folder >= 0 && model.live[folder].currentNames.contains(name)) {
            model.record(
                {.kind = Event::Unlink, .folder = folder, .name = name, .text = "remove " + model.relative(path)});
        }
    });
}

void syncedFolder(const QString& path) {
    onRecorder([&](PowerCutRecorder::Model& model) {
        const int folder = model.nodeOf(path);
        if (folder >= 0 && model.live[folder].isFolder) {
            model.record({.kind = Event::SyncFolder,
                          .folder = folder,
                          .text = "sync folder " + (folder == rootNode ? QString(".") : model.relative(path))});
        }
    });
}

} // namespace recorded
} // namespace files
