/*
 * Turns the bytes of a text resource into a key-to-text table. The parser walks the content line
 * by line as views into the caller's buffer and copies only what it stores. Each line has to pass
 * isValidUtf8 before its text may reach cutToUtf8, which finds character boundaries by byte
 * pattern alone.
 */
#include "screens/LocalizationFile.h"

#include "base/Log.h"

namespace koikoi::screens {

// The lead byte gives the number of continuation bytes and the top bits of the code point; each
// continuation byte adds six more. E3 81 82 starts as 3, becomes 0xC1, then 0x3042.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the character's last byte, so a character cut off by the end
        // of the text is rejected before it is read.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the number of continuation bytes: a smaller code would have fitted in fewer
        // bytes. C0 AF decodes to 0x2F, below 0x80, and is refused as overlong.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// text[bytes] is the first byte left out; the size check keeps that index in range. With two
// three-byte characters and bytes = 4, the cut moves back to 3.
std::string_view cutToUtf8(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // Back off continuation bytes so the cut falls between characters.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

LocalizationTable parseLocalizationText(std::string_view content, std::string_view name) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());

    LocalizationTable table;
    int lineNumber = 0;
    while (!content.empty()) {
        ++lineNumber;
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // Without a final '\n' the remainder is the last line and content becomes empty, which
        // ends the loop.
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const auto skip = [&](std::string_view why) {
            base::logWarning("text ", name, " line ", lineNumber, ": ", why, ", line skipped");
        };
        if (line.empty()) {
            skip("empty line");
            continue;
        }
        if (!isValidUtf8(line)) {
            skip("invalid UTF-8");
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            skip("no '='");
            continue;
        }
        if (equals == 0) {
            skip("empty key");
            continue;
        }
        const std::string_view key = line.substr(0, equals);
        std::string_view text = line.substr(equals + 1);
        if (const auto second = text.find('='); second != std::string_view::npos) {
            base::logWarning("text ", name, " line ", lineNumber, ": second '=' in \"", key,
                       "\", text after it dropped");
            text = text.substr(0, second);
        }
        if (text.size() > kMaxTextBytes) {
            base::logWarning("text ", name, " line ", lineNumber, ": \"", key, "\" is longer than ",
                       kMaxTextBytes, " bytes, cut there");
            text = cutToUtf8(text, kMaxTextBytes);
        }
        if (!table.emplace(std::string(key), std::string(text)).second)
            base::logWarning("text ", name, " line ", lineNumber, ": repeated key \"", key,
                       "\", first text kept");
    }
    return table;
}

}  // namespace koikoi::screens
