/*
 * Turns one stream of bytes into an OLE 2 compound file by chaining three libgsf outputs: the
 * stream writes into the root, the root into a sink, and the sink into the `files::Replacement`. A
 * C++ exception raised at the far end is kept in the `Destination` and thrown again by the check
 * that follows each write or close. Appends come first and `close` last. Neither commits the
 * replacement, which stays with its owner.
 */
#include "platform/convert/sheets/compound_file.h"

#include "platform/base/error.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-impl.h>
#include <gsf/gsf-output.h>

#include <exception>

namespace convert {
namespace {

/// Where libgsf's bytes go. An exception must not pass through its C code, so the first one is kept and the rest of the
/// output is dropped.
struct Destination {
    files::Replacement* file;
    std::exception_ptr failure;

    // libgsf returns to places it has already written, so a block may lie partly over old bytes.
    // In a file of 1000 bytes, 150 bytes at offset 900 are split into 100 that patch and 50 that
    // are appended. This counts on an offset no greater than the file's size.
    void write(qint64 offset, std::string_view bytes) noexcept {
        if (file == nullptr || failure) {
            return;
        }
        try {
            const std::string_view overwriting = bytes.substr(0, file->size() - offset);
            if (!overwriting.empty()) {
                file->patch(offset, overwriting);
            }
            file->append(bytes.substr(overwriting.size()));
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

/// A libgsf output over a `Destination`. Its base keeps track of the position.
struct Sink {
    // Must stay the first member: GObject treats the whole struct as its base, and the write
    // method casts the base pointer back to `Sink`.
    GsfOutput base;
    Destination* destination;
};

void initSinkClass(gpointer sinkClass, gpointer) {
    auto* methods = static_cast<GsfOutputClass*>(sinkClass);
    methods->Close = [](GsfOutput*) -> gboolean { return TRUE; };
    // libgsf tracks the position itself, and the write method asks for it, so a seek has nothing
    // to do here.
    methods->Seek = [](GsfOutput*, gsf_off_t, GSeekType) -> gboolean { return TRUE; };
    methods->Write = [](GsfOutput* output, std::size_t count, const guint8* bytes) -> gboolean {
        reinterpret_cast<Sink*>(output)->destination->write(gsf_output_tell(output),
                                                            {reinterpret_cast<const char*>(bytes), count});
        // Success even when the write failed; the kept exception surfaces in `State::check`, once
        // libgsf has returned.
        return TRUE;
    };
}

GsfOutput* newSink(Destination& destination) {
    // Static because GObject accepts a type name only once in a process.
    static const GType type = g_type_register_static_simple(GSF_OUTPUT_TYPE, "DelmaroSink", sizeof(GsfOutputClass),
                                                            initSinkClass, sizeof(Sink), nullptr, GTypeFlags{});
    auto* sink = static_cast<Sink*>(g_object_new(type, nullptr));
    sink->destination = &destination;
    return &sink->base;
}

struct CloseAndRelease {
    void operator()(GsfOutput* output) const {
        if (gsf_output_is_closed(output) == FALSE) {
            gsf_output_close(output);
        }
        g_object_unref(output);
    }
};

using Output = std::unique_ptr<GsfOutput, CloseAndRelease>;

} // namespace

struct CompoundFile::State {
    // The order matters: members are destroyed from the last to the first, and an output that is
    // closed on destruction still writes into the one declared before it.
    Destination destination;
    Output sink;
    Output root;
    Output stream;

    void check(gboolean succeeded) const {
        if (destination.failure) {
            std::rethrow_exception(destination.failure);
        }
        if (succeeded == FALSE) {
            throw platform::Error(platform::CannotWrite, destination.file->path());
        }
    }
};

CompoundFile::CompoundFile(files::Replacement& file, const char* streamName) : state_(std::make_unique<State>()) {
    state_->destination.file = &file;
    state_->sink.reset(newSink(state_->destination));
    GsfOutfile* root = gsf_outfile_msole_new(state_->sink.get());
    state_->root.reset(GSF_OUTPUT(root));
    state_->stream.reset(gsf_outfile_new_child(root, streamName, FALSE));
}

// Destroying the outputs closes those still open, which makes them write. Without a file,
// `Destination::write` returns at once.
CompoundFile::~CompoundFile() {
    state_->destination.file = nullptr; // A file that was given up needs no tables.
}

void CompoundFile::append(std::string_view bytes) {
    state_->check(gsf_output_write(state_->stream.get(), bytes.size(), reinterpret_cast<const guint8*>(bytes.data())));
}

void CompoundFile::close() {
    // The stream goes first, because the root's tables record its final size.
    state_->check(gsf_output_close(state_->stream.get()));
    state_->check(gsf_output_close(state_->root.get()));
}

} // namespace convert
