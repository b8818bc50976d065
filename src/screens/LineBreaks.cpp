#include "screens/LineBreaks.h"

#include <vector>

namespace koikoi::screens {

namespace {
// Characters that may not start a line, and those that may not end one.
constexpr std::string_view kNoStart[] = {
    "、", "。", "，", "．", "・", "：", "；", "？", "！", "）", "」", "』", "】", "〕", "〉",
    "》", "ー", "々", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ",
    "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", ")",  "]",  ",",  ".",  ":",  ";",  "!",  "?",  "%"};
constexpr std::string_view kNoEnd[] = {"（", "「", "『", "【", "〔", "〈", "《", "(", "["};

template <std::size_t N>
bool isOneOf(std::string_view unit, const std::string_view (&set)[N]) {
    for (std::string_view s : set)
        if (unit == s) return true;
    return false;
}

bool isWordByte(unsigned char c) {
    return c < 0x80 && c != ' ' && c != '\n' &&
           !isOneOf(std::string_view(reinterpret_cast<const char*>(&c), 1), kNoStart);
}

std::size_t codePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Units that are laid out whole: one CJK character, a Latin word, a space,
// a line break, one punctuation mark.
std::vector<std::string_view> units(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = 1;
        if (isWordByte(c)) {
            while (i + n < text.size() && isWordByte(static_cast<unsigned char>(text[i + n]))) ++n;
        } else {
            n = codePointLength(c);
        }
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

std::string breakLines(std::string_view text, float lineWidth, const MeasureText& measure) {
    std::string out;
    std::vector<std::string_view> line;  // units of the line being set
    float width = 0;
    bool full = false;  // a mark hangs past the end: the next unit starts a new line
    auto flush = [&](bool newline) {
        for (std::string_view u : line) out += u;
        if (newline) out += '\n';
        line.clear();
        width = 0;
        full = false;
    };
    for (std::string_view unit : units(text)) {
        if (unit == "\n") {
            flush(true);
            continue;
        }
        const float w = measure(unit);
        if (line.empty() || (!full && width + w <= lineWidth)) {
            if (!(line.empty() && unit == " ")) {
                line.push_back(unit);
                width += w;
            }
            continue;
        }
        if (isOneOf(unit, kNoStart)) {
            // Hangs at the end of this line.
            line.push_back(unit);
            full = true;
            continue;
        }
        // An opening bracket moves down with what it opens.
        std::string_view carried;
        if (line.size() > 1 && isOneOf(line.back(), kNoEnd)) {
            carried = line.back();
            line.pop_back();
        }
        while (!line.empty() && line.back() == " ") line.pop_back();
        flush(true);
        if (!carried.empty()) {
            line.push_back(carried);
            width += measure(carried);
        }
        if (unit != " ") {
            line.push_back(unit);
            width += w;
        }
    }
    flush(false);
    return out;
}

}  // namespace koikoi::screens
