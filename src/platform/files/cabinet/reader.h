#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace files::cabinet {

/// An open cabinet, read by libmspack through a `File` once its directory has been checked. Throws `DamagedCabinet`.
class Reader {
public:
    struct Member {
        QString name; ///< With "/". Unique, but not checked for where it leads.
        qint64 size = 0;
    };
    using Sink = std::function<void(std::string_view bytes)>;

    explicit Reader(const QString& path);
    ~Reader();

    [[nodiscard]] const std::vector<Member>& members() const { return members_; }
    /// Hands the member's bytes to `sink`, piece by piece. What `sink` throws comes out here.
    void extract(std::size_t member, const Sink& sink);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::vector<Member> members_;
};

} // namespace files::cabinet
