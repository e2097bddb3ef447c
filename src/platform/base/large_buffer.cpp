/*
 * Keeps a growing run of bytes on the heap while it is small and in an anonymous mapping once it
 * is large. `capacity_` alone tells which of the two holds the data, so it must change together
 * with `data_`.
 */
#include "platform/base/large_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace platform {
namespace {

constexpr std::size_t largestOnHeap = 256 << 10;
/// Mappings are whole multiples of this. What is not touched takes no memory.
constexpr std::size_t mappingStep = 16 << 20;

char* checked(void* memory) {
    if (memory == nullptr || memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return static_cast<char*>(memory);
}

} // namespace

LargeBuffer::~LargeBuffer() {
    if (capacity_ > largestOnHeap) {
        munmap(data_, capacity_);
    } else {
        std::free(data_);
    }
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept {
    *this = std::move(other);
}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
    // Swapping leaves the old memory to `other`, whose destructor releases it.
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

void LargeBuffer::grow(std::size_t needed) {
    // At least doubling keeps the number of moves small when many short pieces are appended.
    const std::size_t wanted = std::max(needed, 2 * capacity_);
    if (wanted <= largestOnHeap) {
        // `checked` throws before the assignment, so after a failure the old block is still owned.
        data_ = checked(std::realloc(data_, wanted));
        capacity_ = wanted;
        return;
    }
    // Rounds up: 300 KiB becomes 16 MiB, and 20 MiB becomes 32 MiB.
    const std::size_t length = (wanted + mappingStep - 1) / mappingStep * mappingStep;
    if (capacity_ > largestOnHeap) {
        data_ = checked(mremap(data_, capacity_, length, MREMAP_MAYMOVE));
    } else {
        char* mapping = checked(mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        madvise(mapping, length, MADV_HUGEPAGE);
        view().copy(mapping, size_);
        std::free(std::exchange(data_, mapping));
    }
    capacity_ = length;
}

} // namespace platform
