#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// Bytes that may grow to hundreds of megabytes. The first touch of each page costs more than all the work that a
/// query does on it, so a large buffer grows without being copied and asks the system for huge pages.
class LargeBuffer {
public:
    LargeBuffer() = default;
    ~LargeBuffer();
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;

    [[nodiscard]] char* data() { return data_; }
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] std::string_view view() const { return {data_, size_}; }

    /// Adds bytes that the caller must fill, and returns the first of them. The others may move.
    char* extend(std::size_t count) {
        if (count > capacity_ - size_) {
            grow(size_ + count);
        }
        size_ += count;
        return data_ + (size_ - count);
    }
    void append(std::string_view bytes) { bytes.copy(extend(bytes.size()), bytes.size()); }

private:
    void grow(std::size_t needed);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace platform
