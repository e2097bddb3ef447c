/*
 * Writes a PDF file front to back, noting where each object starts, and formats the numbers, texts
 * and letter maps that go into it. An object's number is reserved first, so others can refer to it
 * before it is written. A stream passes through one shared zlib state straight into the file, and
 * its length follows as an object of its own once it is known. Since streams share that state and
 * the file, each must be ended before another object is begun. Closing turns the noted places into
 * the cross-reference table.
 */
#include "platform/report/export/pdf_file.h"

#include "platform/base/error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>

namespace report {
namespace {

// The second line tells programs that look for it that the file holds binary data.
constexpr std::string_view header = "%PDF-1.6\n%\xe2\xe3\xcf\xd3\n";

// The number and generation 0, to be followed by "obj" where the object is defined or by "R" where
// it is referred to.
std::string numbered(int number) {
    return std::to_string(number) + " 0 ";
}

} // namespace

std::string pdfNumber(double value, int decimals) {
    // Readers hold reals in single precision at best: a larger number is no number to them.
    constexpr double largest = 3.4e38;
    if (!std::isfinite(value) || std::abs(value) > largest) {
        throw platform::Error(platform::NumericOverflow, "PDF");
    }
    const double unit = std::pow(10, decimals);
    const double rounded = std::round(value * unit) / unit;
    // Not by the C library's formatting, which follows the locale and would write a decimal comma.
    std::array<char, 64> text{};
    // The comparison with 0 also catches the negative zero that rounding -0.0004 gives, which
    // would come out as "-0".
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), rounded == 0 ? 0.0 : rounded,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        throw platform::Error(platform::NumericOverflow, "PDF");
    }
    std::string result(text.data(), end);
    // Zeros are cut only behind a decimal point: "12.500" becomes "12.5" and "12.000" becomes
    // "12", while 100 written with no decimals keeps its zeros.
    if (result.find('.') != std::string::npos) {
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.') {
            result.pop_back();
        }
    }
    return result;
}

std::string pdfHex(quint32 value, int digits) {
    constexpr std::string_view numerals = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += numerals[(value >> shift) & 0xf];
    }
    return text;
}

std::string pdfText(QStringView text) {
    std::string hex = "<FEFF";
    for (const QChar unit : text) {
        hex += pdfHex(unit.unicode(), 4);
    }
    return hex + '>';
}

std::string textMap(const std::map<quint32, QString>& letters, int codeBytes) {
    std::string text = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<" +
                       pdfHex(0, 2 * codeBytes) + "> <" + std::string(2 * codeBytes, 'F') + ">\nendcodespacerange\n";
    std::vector<std::string> entries;
    for (const auto& [code, text] : letters) {
        if (!text.isEmpty()) {
            // A code may stand for several letters: the code 5 for "fi" gives <0005> <00660069>.
            // Codes without letters get no entry.
            std::string entry = '<' + pdfHex(code, 2 * codeBytes) + "> <";
            for (const QChar unit : text) {
                entry += pdfHex(unit.unicode(), 4);
            }
            entries.push_back(entry + ">\n");
        }
    }
    constexpr std::size_t perBlock = 100; // The most that one block may hold.
    for (std::size_t first = 0; first < entries.size(); first += perBlock) {
        const std::size_t end = std::min(entries.size(), first + perBlock);
        text += std::to_string(end - first) + " beginbfchar\n";
        std::for_each(entries.begin() + first, entries.begin() + end, [&](const std::string& entry) { text += entry; });
        text += "endbfchar\n";
    }
    return text + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

PdfFile::PdfFile(files::Replacement& file) : file_(file) {
    file_.append(header);
    if (deflateInit(&zip_, Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::bad_alloc(); // Its only failure here.
    }
}

PdfFile::~PdfFile() {
    deflateEnd(&zip_);
}

int PdfFile::reserve() {
    places_.push_back(-1);
    return static_cast<int>(places_.size());
}

void PdfFile::begin(int number) {
    // Taken before the object's first byte is appended, as the table must point at its number.
    places_[static_cast<std::size_t>(number - 1)] = file_.size();
    file_.append(numbered(number) + "obj\n");
}

void PdfFile::write(int number, std::string_view object) {
    begin(number);
    file_.append(std::string(object) + "\nendobj\n");
}

void PdfFile::beginStream(int number, std::string_view keys) {
    // The compressed length is not known yet, so the dictionary refers to an object that endStream
    // writes.
    lengthNumber_ = reserve();
    begin(number);
    file_.append("<< /Length " + numbered(lengthNumber_) + "R /Filter /FlateDecode " + std::string(keys) +
                 " >>\nstream\n");
    streamStart_ = file_.size();
}

void PdfFile::addToStream(std::string_view bytes) {
    // zlib takes a pointer that is not const but only reads from it. The bytes are used up before
    // this returns, so the caller need not keep them.
    zip_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zip_.avail_in = static_cast<uInt>(bytes.size());
    deflateInto(Z_NO_FLUSH);
}

void PdfFile::deflateInto(int flush) {
    std::array<char, 1 << 16> out{};
    do {
        zip_.next_out = reinterpret_cast<Bytef*>(out.data());
        zip_.avail_out = out.size();
        deflate(&zip_, flush);
        // A buffer filled to the end may mean that zlib has more to give, so the loop runs until
        // some room is left.
        file_.append({out.data(), out.size() - zip_.avail_out});
    } while (zip_.avail_out == 0);
}

void PdfFile::endStream() {
    // Finishing brings out what zlib still holds back, so the length can be measured only
    // afterwards, and before the line break that precedes "endstream". The reset readies the same
    // state for the next stream.
    deflateInto(Z_FINISH);
    deflateReset(&zip_);
    const qint64 length = file_.size() - streamStart_;
    file_.append("\nendstream\nendobj\n");
    write(lengthNumber_, std::to_string(length));
}

void PdfFile::writeStream(int number, std::string_view keys, std::string_view bytes) {
    beginStream(number, keys);
    addToStream(bytes);
    endStream();
}

void PdfFile::close(int catalog, int info, const QByteArray& id) {
    const qint64 table = file_.size();
    // The entry for object 0 heads the list of free numbers, which makes the table one longer than
    // the places.
    std::string text = "xref\n0 " + std::to_string(places_.size() + 1) + "\n0000000000 65535 f \n";
    for (const qint64 place : places_) {
        Q_ASSERT(place >= 0);
        std::array<char, 24> line{};
        // Each entry must be exactly 20 bytes long, the blank before the line break included,
        // since readers find an entry by its number times 20.
        std::snprintf(line.data(), line.size(), "%010lld 00000 n \n", static_cast<long long>(place));
        text += line.data();
    }
    text += "trailer\n<< /Size " + std::to_string(places_.size() + 1) + " /Root " + numbered(catalog) + "R /Info " +
            numbered(info) + "R /ID [<" + id.toHex().toUpper().toStdString() + "> <" +
            id.toHex().toUpper().toStdString() + ">] >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    file_.append(text);
}

} // namespace report
