/*
 * Loads a preference file into the inherited map at construction, checks each new value against
 * what the reader would accept, and writes the whole map back on flush. Loading fills the map
 * directly and the constructor then counts its bytes; from there on setText and remove keep that
 * count in step and mark the store dirty. readOnly_ is fixed at construction, while blocked_ is
 * raised during loading and never lowered, so such a store lives in memory only.
 */
#include "storage/PrefsFile.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "base/Log.h"
#include "storage/AtomicFile.h"
#include "storage/DecimalText.h"
#include "storage/Keys.h"
#include "storage/MatchKeeper.h"
#include "storage/Statistics.h"

namespace koikoi::storage {
namespace {


constexpr const char* kHeader = "koikoi-prefs 1";

// A preference file is a few hundred bytes; anything much larger is not one,
// and reading it whole would cost its size in memory.
constexpr std::size_t kMaxFileBytes = 1u << 20;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The position of the first equals sign that is not escaped, or npos.
std::size_t findSeparator(const std::string& line) {
    // A backslash takes the next character with it: in a\=b=c the sign at index 2 is passed over
    // and index 4 is returned.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
            return i;
    }
    return std::string::npos;
}

// A key the game itself stores: a file holding none of them, and no header,
// is some other file that --prefs named by mistake.
bool isKnownKey(const std::string& key) {
    // Built at the first call and kept. A new setting must be listed here or in kStatisticsKeys,
    // or a headerless file holding only that key counts as foreign.
    static const std::set<std::string, std::less<>> known = [] {
        std::set<std::string, std::less<>> keys(kStatisticsKeys.begin(), kStatisticsKeys.end());
        for (const char* k : {kBGMEnable, kSEEnable, kCardTipEnable, kJianJiuEnabel,
                              k7PtDoubleEnable, kKoiDoubleEnable, kHandFour, kMemoryAidEnable, kComputerLevel,
                              kSelectMonth, kRateCount, kHaveReview, kBookedRound})
            keys.insert(k);
        return keys;
    }();
    return known.count(key) != 0;
}

}  // namespace

std::string PrefsFile::escape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast, hence
        // below 0x20, and would be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '=')
            out += "\\=";
        else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else
            out += c;
    }
    return out;
}

// Reverses escape. After a failure out holds what was decoded before the bad escape, so callers
// use it only on true.
bool PrefsFile::unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 >= text.size()) return false;
        const char next = text[++i];
        if (next == '\\' || next == '=') {
            out += next;
        } else if (next == 'x' && i + 2 < text.size()) {
            // i stands on the x here: \x3D reads 3 and 13 and yields 3 * 16 + 13 = 61, the equals
            // sign.
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

PrefsFile::PrefsFile(std::string path, Access access)
    : path_(followLinks(path)), readOnly_(access == Access::readOnly) {
    if (path_ != path) base::logInfo("preferences: ", path, " is a link; reading and saving ", path_);
    load();
    // parse writes to values_ without going through store, so the count is taken here, when
    // repeated keys have settled to one entry each.
    for (const auto& [key, value] : values_) bytes_ += lineBytes(key, value);
}

// Measures the escaped line, not the raw text: key a with value b=c takes 1 + 4 + 2 = 7 bytes.
std::size_t PrefsFile::lineBytes(const std::string& key, const std::string& value) {
    return escape(key).size() + escape(value).size() + 2;  // '=' and the newline
}

std::optional<std::string> PrefsFile::refusal(const std::string& key,
                                              const std::string& value) const {
    if (key.empty()) return "an empty key cannot be read back";
    if (const char* rule = valueRule(key, value)) return key + " takes " + rule;
    const auto old = values_.find(key);
    // bytes_ already contains the old line, so the subtraction cannot wrap below zero. Replacing a
    // 30-byte line by one of 50 bytes grows the sum by 20.
    const std::size_t bytes =
        bytes_ - (old == values_.end() ? 0 : lineBytes(key, old->second)) + lineBytes(key, value);
    // The header and its newline come on top, which makes this the same sum as data.size() in
    // flush.
    if (std::string(kHeader).size() + 1 + bytes > kMaxFileBytes)
        return "the file would grow past the " + std::to_string(kMaxFileBytes) +
               " bytes it is read up to";
    return std::nullopt;
}

// Adjusts the byte count only. setText must put the value into the map straight after a true, and
// not before, since the old line's length is looked up here.
bool PrefsFile::store(const std::string& key, const std::string& value) {
    if (const auto why = refusal(key, value)) {
        base::logError("preferences: not keeping ", key, " = '", value.substr(0, 40),
                 value.size() > 40 ? "…" : "", "': ", *why, "; it keeps its old value");
        return false;
    }
    const auto old = values_.find(key);
    if (old != values_.end()) bytes_ -= lineBytes(key, old->second);
    bytes_ += lineBytes(key, value);
    return true;
}

// The save callback may run from here, so whatever it uses has to outlive the store.
PrefsFile::~PrefsFile() {
    if (dirty_) flush();
}

void PrefsFile::setInt(const std::string& key, int value) {
    // Goes through setText so that integers meet the same rules: a negative value for a counter is
    // refused.
    setText(key, std::to_string(value));
}

void PrefsFile::setText(const std::string& key, const std::string& value) {
    if (!store(key, value)) return;
    MapPrefs::setText(key, value);
    dirty_ = true;
}

void PrefsFile::remove(const std::string& key) {
    const auto old = values_.find(key);
    if (old == values_.end()) return;
    bytes_ -= lineBytes(key, old->second);
    MapPrefs::remove(key);
    dirty_ = true;
}

void PrefsFile::load() {
    std::string content, error;
    switch (readWholeFile(path_, kMaxFileBytes, content, error)) {
        case ReadResult::Missing:
            base::logInfo("preferences: no file at ", path_, " yet; starting on defaults");
            return;
        case ReadResult::NotAFile:
            // A folder or a device is nobody's damaged preference file: it is
            // neither moved nor replaced.
            base::logError("preferences: ", path_,
                     " is not a regular file; starting on defaults and not saving");
            blocked_ = true;
            return;
        case ReadResult::TooLarge:
            base::logError("preferences: ", path_, " is larger than ", kMaxFileBytes,
                     " bytes, so it is not a preference file; starting on defaults");
            // Once the rename succeeds the path is free and a later flush may write there;
            // otherwise blocked_ protects the file left in place.
            if (!keepAside(nullptr)) blocked_ = true;
            return;
        case ReadResult::Failed:
            base::logError("preferences: cannot read ", path_, " (", error, "); starting on defaults");
            if (!keepAside(nullptr)) blocked_ = true;
            return;
        case ReadResult::Ok:
            break;
    }
    // Only the owner clears up: beside a read-only store another copy of the game is running, and
    // a temporary file may be its save in progress.
    if (!readOnly_) removeStaleTemporaries(path_);
    parse(content);
}

bool PrefsFile::holdsNoPreferenceLines(const std::string& content) {
    if (content.empty()) return false;  // nothing to lose: taken as an empty store
    if (content.starts_with(kHeader)) return false;
    for (std::size_t pos = 0; pos < content.size();) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t sep = findSeparator(line);
        std::string key;
        // One known key is enough to call it a preference file. The value is not looked at, so a
        // damaged one still counts.
        if (sep != std::string::npos && sep > 0 && unescape(line.substr(0, sep), key) &&
            isKnownKey(key))
            return false;
    }
    return true;
}

bool PrefsFile::isForeignFile(const std::string& path) {
    std::string content, error;
    return readWholeFile(followLinks(path), kMaxFileBytes, content, error) ==
               ReadResult::Ok &&
           holdsNoPreferenceLines(content);
}

// Serves reader and writer alike: on a non-null answer parse skips the line and refusal rejects
// the value, so a rule changed here changes both. The text returned is a literal and needs no
// freeing.
const char* PrefsFile::valueRule(const std::string& key, const std::string& value) {
    static const std::set<std::string, std::less<>> counters = [] {
        std::set<std::string, std::less<>> keys(kStatisticsKeys.begin(), kStatisticsKeys.end());
        keys.insert(kRateCount);
        return keys;
    }();
    if (counters.count(key)) return parseCounterText(value) ? nullptr : "a whole number from 0 up";
    // A damaged booking marker would otherwise be met, and logged, at each of
    // its reads; skipped here, it is logged once and the next save mends it.
    if (key == kBookedRound) return parseBookedRound(value) ? nullptr : "'<match> <round>'";
    return nullptr;
}

void PrefsFile::parse(const std::string& content) {
    // Without a newline headerEnd is npos and substr takes the whole content, so a file of just
    // the header is a valid empty store.
    const std::size_t headerEnd = content.find('\n');
    std::string header = content.substr(0, headerEnd);
    if (!header.empty() && header.back() == '\r') header.pop_back();
    if (header != kHeader) {
        base::logError("preferences: ", path_, " is damaged (no header line); starting on defaults");
        if (!keepAside(nullptr)) blocked_ = true;
        return;
    }
    int skipped = 0;
    int lineNumber = 1;
    std::size_t pos = headerEnd == std::string::npos ? content.size() : headerEnd + 1;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The line is split before unescaping; the other way round, an escaped equals sign in a
        // key would look like the separator.
        const std::size_t sep = findSeparator(line);
        std::string key, value;
        if (sep == std::string::npos || sep == 0 || !unescape(line.substr(0, sep), key) ||
            !unescape(line.substr(sep + 1), value)) {
            base::logWarning("preferences: skipped malformed line ", lineNumber, " of ", path_);
            ++skipped;
            continue;
        }
        if (const char* rule = valueRule(key, value)) {
            base::logWarning("preferences: skipped line ", lineNumber, " of ", path_, ": ", key,
                       " holds '", value, "', not ", rule);
            ++skipped;
            continue;
        }
        // A repeated key is no error: the last valid line wins.
        values_[key] = value;
    }
    if (skipped == 0) return;
    // With the original kept aside, the cleaned store is written back at the
    // next flush, so the same lines are not copied aside again at every start.
    if (keepAside(&content))
        dirty_ = true;
    else
        blocked_ = true;
}

// The result decides whether flush may write to path_, as callers raise blocked_ on false. A
// read-only store gets false every time, but flush looks at readOnly_ first.
bool PrefsFile::keepAside(const std::string* copy) {
    if (readOnly_) return false;  // another copy of the game owns the store
    const std::string target = asideName(path_);
    // A copy is written from the bytes just read rather than copied on disk,
    // so a failed copy can be removed and never leaves a stub behind.
    std::string error;
    if (copy) {
        error = writeNewFile(target, *copy).value_or("");
    } else {
        std::error_code ec;
        std::filesystem::rename(path_, target, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        base::logError("preferences: could not keep ", path_, " aside as ", target, " (", error,
                 "); it will not be written over");
        return false;
    }
    asidePath_ = target;
    base::logWarning("preferences: kept the file as it was in ", target);
    return true;
}

void PrefsFile::reportFailure(const std::string& message) {
    // A failing save is retried at every flush; saying so once is enough
    // until the reason changes.
    if (message == lastFailure_) return;
    lastFailure_ = message;
    base::logError(message);
}

bool PrefsFile::flush() {
    if (readOnly_) {
        if (dirty_)
            reportFailure("preferences: not saving " + path_ +
                          ": the game is already open in another window");
        return !dirty_;
    }
    if (blocked_) {
        reportFailure("preferences: not writing " + path_ +
                      ": its old content could not be kept aside");
        return false;
    }
    // Comes after the blocked_ check, so a blocked store reports failure even with nothing to
    // save.
    if (!dirty_) return true;
    std::string data = kHeader;
    data += '\n';
    for (const auto& [key, value] : values_) {
        data += escape(key);
        data += '=';
        data += escape(value);
        data += '\n';
    }
    // What the reader would refuse never reaches the disk (the setters keep
    // within this too).
    if (data.size() > kMaxFileBytes) {
        reportFailure("preferences: not saving " + path_ + ": " + std::to_string(data.size()) +
                      " bytes is past the " + std::to_string(kMaxFileBytes) +
                      " the file is read up to; the old file is unchanged");
        return false;
    }
    if (const auto error = writeFileAtomically(path_, data)) {
        reportFailure("preferences: saving " + path_ + " failed (" + *error +
                      "); the old file is unchanged");
        return false;
    }
    // Reached only after a complete save: after each failure above dirty_ stays set and the next
    // flush tries again. Clearing lastFailure_ lets the same message be logged if saving breaks a
    // second time.
    dirty_ = false;
    lastFailure_.clear();
    if (onSaved_) onSaved_();
    return true;
}

}  // namespace koikoi::storage
