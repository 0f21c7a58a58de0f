/*
 * Parses an input script line by line into actions and error messages. Each line is cut at '#',
 * split into tokens and read by the function for its first word, with a LineReader carrying the
 * position and the first error. A bad line adds an error and no action, and parsing goes on with
 * the next. Tokens are views into the caller's text, which must stay alive during the parse.
 */
#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Carriage returns count as blanks, so text with Windows line ends parses the same. Runs of blanks
// yield no empty tokens.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Reads one line's tokens in order; the first problem found is kept.
class LineReader {
public:
    explicit LineReader(std::vector<std::string_view> tokens) : tokens_(std::move(tokens)) {}

    bool done() const { return next_ >= tokens_.size(); }
    const std::string& error() const { return error_; }
    bool failed() const { return !error_.empty(); }
    void Fail(std::string message) {
        // Later problems are often just a result of the first, so they are dropped. This lets the
        // readers carry on after a failure without checking each step.
        if (error_.empty()) error_ = std::move(message);
    }

    // An empty view means the line has run out; the tokens themselves are never empty.
    std::string_view Word() { return done() ? std::string_view() : tokens_[next_++]; }
    // Consumes the token only on a match, so optional words such as "at" can be tried in turn.
    bool Accept(std::string_view word) {
        if (done() || tokens_[next_] != word) return false;
        ++next_;
        return true;
    }
    double Number(const char* what) {
        std::string_view t = Word();
        double v = 0;
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The whole token must be a finite number: "1.5s" stops from_chars before the end, and
        // "inf" parses but is refused by isfinite. The 0 returned on failure is a filler, so
        // callers test failed() before they trust it.
        if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) {
            Fail(std::string("expected ") + what + (t.empty() ? "" : ", not '" + std::string(t) + "'"));
            return 0;
        }
        return v;
    }
    double Time(const char* what) {
        double v = Number(what);
        if (v < 0) Fail(std::string(what) + " is negative");
        return v;
    }
    Vector2 Point(const char* what) {
        // Two statements, because the order in which function arguments are evaluated is not fixed
        // and x must be read before y.
        double x = Number(what);
        double y = Number(what);
        // A pixel position beyond float's range cannot be converted; it is no position either.
        constexpr double kLimit = std::numeric_limits<float>::max();
        if (std::fabs(x) > kLimit || std::fabs(y) > kLimit) {
            Fail(std::string(what) + " is out of range");
            return Vector2(0.f, 0.f);
        }
        return Vector2(static_cast<float>(x), static_cast<float>(y));
    }
    // Looks without consuming. It lets "inf" through, so that Number reads it next and reports it.
    bool PeekIsNumber() const {
        if (done()) return false;
        std::string_view t = tokens_[next_];
        double v = 0;
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        return ec == std::errc() && ptr == t.data() + t.size();
    }
    void ExpectEnd() {
        if (!done()) Fail("unexpected '" + std::string(tokens_[next_]) + "'");
    }

private:
    std::vector<std::string_view> tokens_;
    size_t next_ = 0;
    std::string error_;
};

void ReadSpan(LineReader& r, ScriptAction& a) {
    a.start = r.Time("a start time");
    a.end = r.Time("an end time");
    // After a failed read a time may be the filler 0, so the order is compared only when both
    // times are good. Equal times are allowed.
    if (!r.failed() && a.end < a.start) r.Fail("it ends before it starts");
}

void ReadHold(LineReader& r, ScriptAction& a) {
    a.type = ScriptActionType::Hold;
    ReadSpan(r, a);
    // "to" is looked for only after "at", so "hold 1 2 to 5 5" ends with the error "unexpected
    // 'to'".
    if (r.Accept("at")) {
        a.from = r.Point("a position x y");
        if (r.Accept("to")) a.to = r.Point("a position x y");
    }
}

void ReadTap(LineReader& r, ScriptAction& a) {
    a.type = ScriptActionType::Tap;
    a.start = a.end = r.Time("a time");
    if (r.Accept("at")) a.from = r.Point("a position x y");
}

void ReadKey(LineReader& r, ScriptAction& a) {
    a.type = ScriptActionType::Key;
    a.start = a.end = r.Time("a time");
    // The release time is optional: "key 1 space" starts and ends at 1, "key 1 2.5 space" lasts
    // from 1 to 2.5. A token that reads as a number is taken as the time, never as the key name.
    if (r.PeekIsNumber()) {
        a.end = r.Time("a release time");
        if (!r.failed() && a.end < a.start) r.Fail("it ends before it starts");
    }
    std::string_view name = r.Word();
    a.key = KeyCodeFromName(name);
    if (a.key == KeyCode::None) r.Fail(name.empty() ? "expected a key name" : "unknown key '" + std::string(name) + "'");
}

void ReadTouch(LineReader& r, ScriptAction& a) {
    a.type = ScriptActionType::Touch;
    ReadSpan(r, a);
    // Unlike a hold, a touch must have a position.
    if (!r.Accept("at")) r.Fail("expected 'at x y'");
    a.from = r.Point("a position x y");
    if (r.Accept("to")) a.to = r.Point("a position x y");
    if (r.Accept("finger")) {
        double id = r.Number("a finger id");
        // Checked before the cast: a double beyond the int range would not convert.
        if (id < 0 || id != std::floor(id) || id > std::numeric_limits<int>::max()) {
            // Refuses -1 and 2.5, for instance. An unreadable id comes back as 0 and passes this
            // test, so the branch below checks failed() before storing it.
            r.Fail("a finger id is a whole number from 0");
        } else if (!r.failed()) {
            a.fingerId = static_cast<int>(id);
        }
    }
}

void ReadMove(LineReader& r, ScriptAction& a) {
    a.type = ScriptActionType::Move;
    a.start = a.end = r.Time("a time");
    a.to = r.Point("a position x y");
}

// Fills a from one line; returns the error, empty when the line is good.
std::string ReadAction(std::vector<std::string_view> tokens, ScriptAction& a) {
    LineReader r(std::move(tokens));
    std::string_view command = r.Word();
    if (command == "hold") ReadHold(r, a);
    else if (command == "tap") ReadTap(r, a);
    else if (command == "key") ReadKey(r, a);
    else if (command == "touch") ReadTouch(r, a);
    else if (command == "move") ReadMove(r, a);
    else return "unknown action '" + std::string(command) + "' (hold, tap, key, touch, move)";
    // Leftover tokens make the line bad: "tap 1 at 5 5 9" reports "unexpected '9'".
    r.ExpectEnd();
    return r.error();
}

}  // namespace

InputScriptParse ParseInputScript(std::string_view text) {
    InputScriptParse result;
    int lineNumber = 0;
    // The second condition gives an empty text one pass, which finds no tokens and ends the loop.
    // A newline at the very end does not start another line.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        size_t eol = text.find('\n');
        // Without a newline eol is npos, and substr then takes all that is left.
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        std::string_view code = line.substr(0, line.find('#'));
        auto tokens = Tokens(code);
        // Blank and comment-only lines are skipped after they were counted, so the numbers in
        // actions and errors match the text.
        if (tokens.empty()) continue;
        ScriptAction action;
        action.line = lineNumber;
        std::string error = ReadAction(std::move(tokens), action);
        if (error.empty()) {
            result.actions.push_back(action);
        } else {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
        }
    }
    return result;
}

}  // namespace platform
