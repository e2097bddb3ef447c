// Each variable is a head of 32 bytes (name, type letter, length, decimals) and then its value; an end mark closes the
// file. A name that is too long for the head follows it, which a small type letter announces.

#include "platform/files/memory_file.h"

#include "platform/base/error.h"
#include "platform/base/waiting.h"
#include "platform/files/bytes.h"
#include "platform/files/disk.h"
#include "platform/files/name_lock.h"
#include "platform/files/path.h"
#include "platform/text/code_page.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace files {
namespace {

using text::Type;
using text::Value;

constexpr std::size_t headSize = 32;
constexpr std::size_t longestShortName = 10;
constexpr std::size_t typeAt = 11;
constexpr std::size_t longLengthAt = 12;
constexpr std::size_t lengthAt = 16;
constexpr std::size_t decimalsAt = 17;
constexpr std::size_t longestShortText = 254;
constexpr char smallLetter = 0x20;
constexpr char endMark = 0x1A;
constexpr int numberWidth = 20;
constexpr int mostDecimals = 18;
constexpr double lastDay = 5'373'484; // 31.12.9999

struct Stored {
    char type = 0;
    std::size_t length = 0;
    int decimals = 0;
    std::string bytes;
};

Stored storedNumber(char type, double number, int decimals = 0) {
    Stored stored{type, numberWidth, decimals};
    put<double>(stored.bytes, number);
    return stored;
}

Stored storedForm(const Value& value) {
    std::string storage;
    const text::Datum datum = value.toDatum(storage);
    switch (value.type()) {
    case Type::Text: break;
    case Type::Number: return storedNumber('N', datum.number, value.decimals());
    case Type::Date: return storedNumber('D', datum.number);
    case Type::DateTime: return storedNumber('T', datum.number / text::millisecondsPerDay);
    case Type::Logical: return {'L', 1, 0, std::string(1, value.logical() ? 1 : 0)};
    }
    const std::string bytes(datum.text);
    return bytes.size() > longestShortText ? Stored{'H', bytes.size(), 0, bytes}
                                           : Stored{'C', bytes.size() + 1, 0, bytes + '\0'};
}

std::string entryOf(const std::string& name, const Stored& stored) {
    const bool longName = name.size() > longestShortName;
    std::string entry = longName ? std::string() : name;
    entry.resize(typeAt);
    entry += static_cast<char>(longName ? stored.type | smallLetter : stored.type);
    put<quint32>(entry, stored.type == 'H' ? stored.length : 0);
    put<quint8>(entry, stored.type == 'H' ? 0 : stored.length);
    put<quint8>(entry, stored.decimals);
    entry.resize(headSize);
    if (longName) {
        put<quint16>(entry, name.size());
        entry += name;
    }
    return entry + stored.bytes;
}

class Reader {
public:
    explicit Reader(const QString& path) : path_(path), content_(readAll(path)), rest_(content_, content_.size()) {}

    [[nodiscard]] Variables variables() {
        Variables found;
        while (!rest_.starts_with(endMark)) {
            const std::string_view head = take(headSize);
            const QString name = readName(head);
            found.insert_or_assign(name, readValue(head));
        }
        return found;
    }

private:
    void require(bool sound) const {
        if (!sound) {
            throw platform::Error(platform::DamagedMemoryFile, path_);
        }
    }

    std::string_view take(std::size_t count) {
        require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    QString readName(std::string_view head) {
        const bool longName = (head[typeAt] & smallLetter) != 0;
        const std::string_view name = longName ? take(get<quint16>(take(2))) : head.substr(0, typeAt);
        require(!name.empty() && name.front() != '\0');
        return text::decode(name.substr(0, name.find('\0'))).toUpper();
    }

    double readDay() {
        const auto day = get<double>(take(sizeof(double)));
        require(day >= 0 && day < lastDay + 1);
        return day;
    }

    Value readValue(std::string_view head) {
        // Older programs set the top bit of the type letter.
        switch (head[typeAt] & 0x7F & ~smallLetter) {
        case 'C': {
            const std::string_view terminated = take(get<quint16>(head, lengthAt));
            require(terminated.ends_with('\0'));
            return text::decode(terminated.substr(0, terminated.size() - 1));
        }
        case 'H': return text::decode(take(get<quint32>(head, longLengthAt)));
        case 'L': return take(1).front() != 0;
        case 'D': return Value::fromDatum({.number = std::floor(readDay())}, {Type::Date});
        case 'T':
            return Value::fromDatum({.number = std::round(readDay() * text::millisecondsPerDay)}, {Type::DateTime});
        case 'N': {
            const auto number = get<double>(take(sizeof(double)));
            const int decimals = get<quint8>(head, decimalsAt);
            require(std::isfinite(number) && decimals <= mostDecimals);
            return {number, decimals};
        }
        default: throw platform::Error(platform::DamagedMemoryFile, path_);
        }
    }

    QString path_;
    QByteArray content_;
    std::string_view rest_;
};

/// Keeps the other stations from changing a memory file, for as long as it lives. A replacement puts a new file under
/// the name, so a lock on the file itself would stay with the old one, which the next writer no longer opens, and two
/// writers would each hold "the" lock. Another station's change takes milliseconds, so it is waited for; one that
/// takes this long is not coming to an end.
NameLock lockForChange(const QString& path) {
    constexpr std::chrono::seconds wait{10};
    return NameLock::hold(canonical(path), wait, platform::waits::settings);
}

void replaceVariables(const QString& path, const Variables& variables, const QString& prefix) {
    Replacement file(path);
    for (const auto& [name, value] : variables) {
        if (name.startsWith(prefix, Qt::CaseInsensitive)) {
            file.append(entryOf(text::encode(name.toUpper()), storedForm(value)));
        }
    }
    file.append({&endMark, 1});
    file.commit();
}

} // namespace

void saveVariables(const QString& path, const Variables& variables, const QString& prefix) {
    // Of a file that is not there, nobody can be changing what they read.
    std::optional<NameLock> lock;
    if (isFile(path)) {
        lock.emplace(lockForChange(path));
    }
    replaceVariables(path, variables, prefix);
}

void changeVariables(const QString& path, const std::function<void(Variables&)>& change, const QString& prefix) {
    const NameLock lock = lockForChange(path);
    Variables variables = loadVariables(path);
    change(variables);
    replaceVariables(path, variables, prefix);
}

Variables loadVariables(const QString& path, const QStringList& names) {
    Variables variables = Reader(path).variables();
    if (!names.isEmpty()) {
        std::erase_if(variables, [&](const auto& entry) { return !names.contains(entry.first, Qt::CaseInsensitive); });
    }
    return variables;
}

} // namespace files
