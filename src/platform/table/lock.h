#pragma once

#include <functional>
#include <utility>

namespace table {

/// A lock on a row or a table, held until this object goes. False when the lock was refused. It may outlive its cursor.
class [[nodiscard]] Lock {
public:
    Lock() = default;
    explicit Lock(std::function<void()> release) : release_(std::move(release)) {}
    Lock(Lock&& other) noexcept : release_(std::exchange(other.release_, {})) {}
    Lock& operator=(Lock&& other) noexcept {
        if (this != &other) {
            release();
            release_ = std::exchange(other.release_, {});
        }
        return *this;
    }
    ~Lock() { release(); }

    explicit operator bool() const { return static_cast<bool>(release_); }

    void release() noexcept {
        if (release_) {
            std::exchange(release_, {})();
        }
    }

private:
    std::function<void()> release_;
};

} // namespace table
