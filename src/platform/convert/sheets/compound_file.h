#pragma once

#include "platform/files/file.h"

#include <memory>
#include <string_view>

namespace convert {

/// Wraps one stream of bytes in a compound (OLE 2) file as it is written.
class CompoundFile {
public:
    CompoundFile(files::Replacement& file, const char* streamName);
    ~CompoundFile();

    void append(std::string_view bytes);
    /// Writes the tables that make the file whole.
    void close();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace convert
