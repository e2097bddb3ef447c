#include "platform/files/cabinet/reader.h"

#include "platform/base/error.h"
#include "platform/files/cabinet/directory.h"
#include "platform/files/cabinet/listing.h"
#include "platform/files/file.h"

#include <mspack.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unordered_map>
#include <utility>

namespace files::cabinet {
namespace {

/// What libmspack takes for the operating system. Whatever it opens for reading is the cabinet, and whatever it writes
/// goes to the sink.
struct System : mspack_system {
    explicit System(const QString& path);

    /// An exception must not pass through the library's C code, so it is kept for `check`.
    template <typename Work>
    int guarded(Work work) noexcept {
        try {
            return static_cast<int>(work());
        } catch (...) {
            failure = std::current_exception();
            return -1;
        }
    }

    void check(bool sound) {
        if (failure) {
            std::rethrow_exception(std::exchange(failure, nullptr));
        }
        if (!sound) {
            throw platform::Error(platform::DamagedCabinet, cabinet.path());
        }
    }

    File cabinet;
    qint64 size;
    const Reader::Sink* sink = nullptr;
    std::exception_ptr failure;
};

struct Handle : mspack_file {
    System* system;
    qint64 position = 0;
};

Handle& handleOf(mspack_file* file) {
    return *static_cast<Handle*>(file);
}

int readBytes(mspack_file* file, void* buffer, int count) {
    Handle& handle = handleOf(file);
    return handle.system->guarded([&] {
        const std::size_t read =
            handle.system->cabinet.read(handle.position, std::span(static_cast<char*>(buffer), count));
        handle.position += static_cast<qint64>(read);
        return read;
    });
}

int writeBytes(mspack_file* file, void* buffer, int count) {
    System& system = *handleOf(file).system;
    return system.guarded([&] {
        (*system.sink)(std::string_view(static_cast<const char*>(buffer), count));
        return count;
    });
}

int seekTo(mspack_file* file, off_t offset, int from) {
    Handle& handle = handleOf(file);
    offset += from == MSPACK_SYS_SEEK_CUR ? handle.position : from == MSPACK_SYS_SEEK_END ? handle.system->size : 0;
    if (offset < 0) {
        return -1;
    }
    handle.position = offset;
    return 0;
}

void ignoreWarning(mspack_file*, const char*, ...) {}

System::System(const QString& path)
    : mspack_system{}, cabinet(path, Access::Read, Claim::Shared), size(cabinet.size()) {
    open = [](mspack_system* self, const char*, int) -> mspack_file* {
        return new (std::nothrow) Handle{{}, static_cast<System*>(self)};
    };
    close = [](mspack_file* file) { delete static_cast<Handle*>(file); };
    read = readBytes;
    write = writeBytes;
    seek = seekTo;
    tell = [](mspack_file* file) -> off_t { return handleOf(file).position; };
    message = ignoreWarning;
    alloc = [](mspack_system*, std::size_t count) { return std::calloc(1, count); };
    free = std::free;
    copy = [](void* from, void* to, std::size_t count) { std::memcpy(to, from, count); };
}

/// Whether the library read a member as the listing did, so that what was checked is what will be unpacked.
bool isAsListed(const mscabd_file& file, int stream, const Listed& listed) {
    return file.length == listed.size && file.offset == listed.offset && stream == listed.stream &&
           ((file.attribs & MSCAB_ATTRIB_UTF_NAME) != 0) == listed.utf8 && file.filename == listed.storedName;
}

} // namespace

struct Reader::State {
    explicit State(const QString& path) : system(path), library(mspack_create_cab_decompressor(&system)) {
        if (library == nullptr) {
            throw std::bad_alloc();
        }
        // A block whose checksum is wrong is refused rather than repaired or skipped. The checksum is optional: a
        // block without one is only checked by its decompression.
        library->set_param(library, MSCABD_PARAM_FIXMSZIP, 0);
        library->set_param(library, MSCABD_PARAM_SALVAGE, 0);
    }

    ~State() {
        if (cabinet != nullptr) {
            library->close(library, cabinet);
        }
        mspack_destroy_cab_decompressor(library);
    }

    System system;
    mscab_decompressor* library;
    mscabd_cabinet* cabinet = nullptr;
    std::vector<mscabd_file*> files;
};

Reader::Reader(const QString& path) : state_(std::make_unique<State>(path)) {
    System& system = state_->system;
    system.check(!isSealBroken(system.cabinet));
    const std::vector<Listed> listing = listingOf(system.cabinet);
    const mscabd_cabinet* cabinet = state_->cabinet = state_->library->open(state_->library, "");
    system.check(cabinet != nullptr);
    // Found by a map rather than a search, which for many members in many streams would take the square of their count.
    std::unordered_map<const mscabd_folder*, int> streams;
    for (const mscabd_folder* stream = cabinet->folders; stream != nullptr; stream = stream->next) {
        streams.emplace(stream, static_cast<int>(streams.size()));
    }
    for (mscabd_file* file = cabinet->files; file != nullptr; file = file->next) {
        const std::size_t number = state_->files.size();
        const auto stream = streams.find(file->folder);
        system.check(number < listing.size() && stream != streams.end() &&
                     isAsListed(*file, stream->second, listing[number]));
        state_->files.push_back(file);
        members_.push_back({listing[number].name, listing[number].size});
    }
    system.check(state_->files.size() == listing.size());
}

Reader::~Reader() = default;

void Reader::extract(std::size_t member, const Sink& sink) {
    state_->system.sink = &sink;
    state_->system.check(state_->library->extract(state_->library, state_->files[member], "") == MSPACK_ERR_OK);
}

} // namespace files::cabinet
