#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace text {

/// The platform works in 1250; the other two are met in old tables and asked for in exports.
enum class CodePage { Windows1250 = 1250, Latin852 = 852, Kamenicky895 = 895 };

/// Throws `BadCodePage` for any other number.
[[nodiscard]] CodePage codePageOf(int number);

/// A character that the code page lacks becomes "?".
[[nodiscard]] std::string encode(QStringView text, CodePage page = CodePage::Windows1250);
[[nodiscard]] QString decode(std::string_view bytes, CodePage page = CodePage::Windows1250);

using ByteMap = std::array<unsigned char, 256>;

/// Byte for byte from one code page to another. A character that `to` lacks becomes "?".
[[nodiscard]] const ByteMap& translation(CodePage from, CodePage to);
/// The same, but characters without a counterpart take the bytes that are left over, so that translating there and
/// back changes nothing. Rewriting a row of an old table must not damage the fields that were not touched.
[[nodiscard]] const ByteMap& reversibleTranslation(CodePage from, CodePage to);

/// Letter case in code page 1250.
[[nodiscard]] const ByteMap& upperCase();
[[nodiscard]] const ByteMap& lowerCase();

} // namespace text
