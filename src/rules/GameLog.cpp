/*
 * Builds each event as one line of JSON text and writes it to the stream. Every event method
 * starts its line with begin, which leaves the object open, appends its own fields, each led by a
 * comma, and passes the line to end, which closes and flushes it. After the first failed write the
 * log stays silent, while the methods can still be called.
 */
#include "rules/GameLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/Log.h"

namespace koikoi::rules {

std::string cardText(CardCode card) {
    char buffer[16];
    // The mask limits the text to three hex digits, so it fits the buffer; two digits are the
    // minimum, so kNoCard becomes 0x00.
    std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(card) & 0xFFFu);
    return buffer;
}

std::string cardArray(std::span<const CardCode> cards) {
    std::string out = "[";
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) out += ',';
        out += '"' + cardText(cards[i]) + '"';
    }
    return out + "]";
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // As unsigned, the bytes of a UTF-8 character are 0x80 or more and pass through unchanged;
        // as signed values they could fall below 0x20 and be escaped as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

namespace {

std::string number(double v) {
    char buffer[32];
    // Three decimals always, so 1.5 is written as 1.500.
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    return buffer;
}

}  // namespace

std::string GameLog::begin(double t, const char* event) const {
    // The event name goes in unescaped, so it must hold no quotes, backslashes or control
    // characters.
    return "{\"t\":" + number(t) + ",\"event\":\"" + event + "\"";
}

void GameLog::end(std::string& line) {
    line += "}\n";
    if (failed_) return;
    out_ << line;
    // Flushing before the test brings out errors that buffering would otherwise hide until a later
    // event.
    out_.flush();
    if (!out_) {
        // A full disk or a closed pipe: said once, and the game plays on.
        failed_ = true;
        base::logError("the event log could not be written (", std::strerror(errno),
                 "); later events are not logged");
    }
}

void GameLog::matchStart(double t, int rounds, int computerLevel) {
    std::string line = begin(t, "match_start");
    line += ",\"rounds\":" + std::to_string(rounds) + ",\"level\":" + std::to_string(computerLevel);
    end(line);
}

void GameLog::deal(double t, int round, int dealer, std::span<const CardCode> stock,
                   std::span<const CardCode> hand0, std::span<const CardCode> hand1,
                   std::span<const Pile> desk) {
    std::string line = begin(t, "deal");
    line += ",\"round\":" + std::to_string(round) + ",\"dealer\":" + std::to_string(dealer);
    line += ",\"stock\":" + cardArray(stock);
    line += ",\"hands\":[" + cardArray(hand0) + "," + cardArray(hand1) + "]";
    line += ",\"table\":[";
    // An empty pile is written as [], so a position in the array is still the table slot.
    for (size_t k = 0; k < desk.size(); ++k) {
        if (k > 0) line += ',';
        line += cardArray(desk[k]);
    }
    line += "]";
    end(line);
}

void GameLog::move(double t, const char* kind, int player, CardCode card, int pile,
                   std::span<const CardCode> captured) {
    // The kind becomes the event name itself, so a play and a draw share this one layout.
    std::string line = begin(t, kind);
    line += ",\"player\":" + std::to_string(player) + ",\"card\":\"" + cardText(card) + "\"";
    line += ",\"pile\":" + std::to_string(pile) + ",\"captured\":" + cardArray(captured);
    end(line);
}

void GameLog::yaku(double t, int player, std::span<const std::string> names) {
    std::string line = begin(t, "yaku");
    line += ",\"player\":" + std::to_string(player) + ",\"yaku\":[";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) line += ',';
        // Names are escaped here, unlike the fixed texts written by the other events.
        line += jsonString(names[i]);
    }
    line += "]";
    end(line);
}

void GameLog::koikoiQuestion(double t, int player) {
    std::string line = begin(t, "koikoi_question");
    line += ",\"player\":" + std::to_string(player);
    end(line);
}

void GameLog::koikoiAnswer(double t, int player, bool koikoi) {
    std::string line = begin(t, "koikoi_answer");
    line += ",\"player\":" + std::to_string(player) + ",\"answer\":\"" +
            (koikoi ? "koikoi" : "stop") + "\"";
    end(line);
}

void GameLog::roundEnd(double t, int round, int winner, const char* how,
                       const RoundScore& score, const std::array<float, 2>& earn) {
    std::string line = begin(t, "round_end");
    line += ",\"round\":" + std::to_string(round) + ",\"winner\":" + std::to_string(winner);
    line += ",\"how\":\"" + std::string(how) + "\",\"lines\":[";
    // Each sheet line becomes an object of its own inside the lines array, which stays open until
    // the score is appended.
    for (size_t i = 0; i < score.lines.size(); ++i) {
        const SheetLine& l = score.lines[i];
        if (i > 0) line += ',';
        line += "{\"caption\":" + jsonString(l.captionKey) + ",\"cards\":" + cardArray(l.cards);
        // Both branches close the object: a doubling line ends with "double":true and carries no
        // points, while a line worth 5 ends with "points":5.
        line += l.doubling ? std::string(",\"double\":true}")
                           : ",\"points\":" + std::to_string(l.points) + "}";
    }
    line += "],\"score\":" + std::to_string(score.score) + ",\"times\":" + std::to_string(score.times);
    line += ",\"total\":" + std::to_string(score.total);
    line += ",\"earn\":[" + number(earn[0]) + "," + number(earn[1]) + "]";
    end(line);
}

void GameLog::matchEnd(double t, std::span<const int> history, int totalSelf, int totalOppo,
                       bool won) {
    std::string line = begin(t, "match_end");
    line += ",\"history\":[";
    for (size_t i = 0; i < history.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(history[i]);
    }
    line += "],\"you\":" + std::to_string(totalSelf) + ",\"opponent\":" + std::to_string(totalOppo);
    // The std::string is needed because two plain character pointers cannot be joined with +.
    line += std::string(",\"result\":\"") + (won ? "won" : "lost") + "\"";
    end(line);
}

}  // namespace koikoi::rules
