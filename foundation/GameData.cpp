/*
 * Converts a profile to its JSON text and back. ToJson appends each member through Put, as text
 * made by the small writers. FromJson parses the text, rejects a root that is not an object, and
 * lets ReadMembers fill a freshly built GameData through a Reader, so whatever the text lacks or
 * garbles keeps its default. Reader gathers the names of the members it could not read, and
 * FromJson logs them in one warning. The two directions share no list of members: a new one has to
 * be added to both ToJson and ReadMembers under the same name.
 */
#include "foundation/GameData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "foundation/GameConfig.h"
#include "platform/core/Log.h"

namespace game {

// The profile's tables are indexed like the tuning tables.
static_assert(GameData::kFacilityCount == GameConfig::kFacilityCount);
static_assert(GameData::kSlotsPerFacility == GameConfig::kSlotsPerFacility);

namespace {

using Json = nlohmann::json;

// ---- writing ---------------------------------------------------------------

// Shortest text that reads back as the same float, always with a point so the
// stored member stays a float ("1.0", "1.1"). Never the exponent form.
std::string FloatText(float v) {
    if (!std::isfinite(v)) {
        // JSON has no NaN or infinity; a stored null would make the record unreadable.
        platform::Log::Warning("GameData: busUnlockProgress is not finite, stored as the new-profile value");
        v = GameData{}.busUnlockProgress;
    }
    // Even the smallest and largest finite floats need well under 128 characters in fixed form.
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string text(buf, res.ptr);
    // A whole value comes out without a point; adding ".0" makes the parser read it back as a
    // float, not an integer.
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

template <typename Ints>
std::string IntsText(const Ints& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[i]);
    }
    return out + ']';
}

std::string TableText(const GameData::FacilityTable& table) {
    std::string out = "[";
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) out += ',';
        out += IntsText(table[i]);
    }
    return out + ']';
}

std::string BoolText(bool b) { return b ? "true" : "false"; }

void Put(std::string& out, const char* name, const std::string& value) {
    // Expects `out` to start with "{": a length of 1 means no member yet, so commas begin with the
    // second one. Nothing is escaped here, so `value` must already be JSON text.
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += "\":";
    out += value;
}

// ---- reading ---------------------------------------------------------------

template <typename T>
T Clamped(double d) {
    // The limits of int and float are both exact in a double. Clamping comes before the cast
    // because casting an out-of-range double to int is undefined. NaN would pass through the
    // clamp, so the callers drop it first.
    constexpr double lo = std::numeric_limits<T>::lowest();
    constexpr double hi = std::numeric_limits<T>::max();
    return static_cast<T>(std::clamp(d, lo, hi));
}

// Any JSON number: its integer part, clamped to the int range.
std::optional<int> ToInt(const Json& v) {
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    // Tested first because the library counts unsigned numbers as integers too, and one beyond the
    // long long range would go wrong in the signed branch. 3000000000 gives 2147483647.
    if (v.is_number_unsigned()) {
        return static_cast<int>(std::min<unsigned long long>(v.get<unsigned long long>(), hi));
    }
    if (v.is_number_integer()) return static_cast<int>(std::clamp<long long>(v.get<long long>(), lo, hi));
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isnan(d)) return std::nullopt;
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        return Clamped<int>(std::trunc(d));
    }
    return std::nullopt;
}

std::optional<float> ToFloat(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (std::isnan(d)) return std::nullopt;
    return Clamped<float>(d);
}

std::optional<bool> ToBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    return std::nullopt;
}

// Reads every member it is asked for; what cannot be read keeps the value
// already in place (the new profile's) and is remembered by name.
class Reader {
public:
    explicit Reader(const Json& root) : root_(root) {}

    const std::vector<std::string>& Unreadable() const { return unreadable_; }

    template <typename T, typename Convert>
    void Scalar(const char* name, T& out, Convert convert) {
        const Json* v = Find(name);
        if (!v) return;
        // A null scalar converts to nothing and is marked as unreadable, while a null list or
        // table counts as missing.
        if (const std::optional<T> read = convert(*v)) {
            out = *read;
        } else {
            Mark(name);
        }
    }

    // Keeps every entry of the text; a shorter list is padded from `out`.
    void IntList(const char* name, std::vector<int>& out, int fill) {
        const Json* v = Find(name);
        if (!v || v->is_null()) return;
        if (!v->is_array()) return Mark(name);
        // `out` supplies the padding and then takes the result. With nine entries in place, a text
        // of [1,1] replaces the first two and keeps the other seven.
        out = Ints(name, *v, out, fill);
    }

    // At least out's rows, each at least as long as it was; more of either is kept.
    void Table(const char* name, GameData::FacilityTable& out, int fill) {
        const Json* v = Find(name);
        if (!v || v->is_null()) return;
        if (!v->is_array()) return Mark(name);
        // Rows are added before the loop so that out[r] exists for every row of the text.
        if (v->size() > out.size()) out.resize(v->size(), std::vector<int>(GameData::kSlotsPerFacility, fill));
        for (std::size_t r = 0; r < v->size(); ++r) {
            const Json& row = (*v)[r];
            // A null row keeps its values unmarked; a row of another wrong type keeps them too but
            // marks the member. Either way the rows after it are still read.
            if (row.is_null()) continue;
            if (!row.is_array()) {
                Mark(name);
                continue;
            }
            out[r] = Ints(name, row, out[r], fill);
        }
    }

private:
    const Json* Find(const char* name) const {
        // The result points into root_, so nothing is copied and it is valid only as long as the
        // document.
        const auto it = root_.find(name);
        return it == root_.end() ? nullptr : &*it;
    }

    // An entry that is not a number keeps the entry it replaces (or fill).
    std::vector<int> Ints(const char* name, const Json& v, const std::vector<int>& before, int fill) {
        // Starts from `fill`, lays the old entries over it, then the readable new ones. Old
        // {-1,-1,-1} with the text [5,"x"] gives {5,-1,-1} and marks the member.
        std::vector<int> values(std::max(before.size(), v.size()), fill);
        std::copy(before.begin(), before.end(), values.begin());
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (const std::optional<int> x = ToInt(v[i])) {
                values[i] = *x;
            } else {
                Mark(name);
            }
        }
        return values;
    }

    void Mark(const char* name) {
        // A table can hold many bad entries, yet its member is listed once, in the order first
        // met.
        if (std::find(unreadable_.begin(), unreadable_.end(), name) == unreadable_.end()) unreadable_.push_back(name);
    }

    // Held by reference: the parsed document must outlive the Reader, which is why FromJson
    // declares root first.
    const Json& root_;
    std::vector<std::string> unreadable_;
};

// Values for positions past the new profile's own entries, needed when the text is longer than the
// defaults and an entry or row there cannot be read or is short.
struct Fill {
    static constexpr int kOwnBus = 0;          // a bus model beyond the text is not owned
    static constexpr int kFacilityRemain = -1;  // not yet offered
    static constexpr int kMoneyRemain = 0;
    static constexpr int kStaffState = -1;      // not yet offered
};

// Names must match the text exactly, case included. `d` must hold its defaults on entry, since a
// member that is missing or unreadable is left as it is.
void ReadMembers(Reader& in, GameData& d) {
    in.Scalar("level", d.level, ToInt);
    in.Scalar("BalloonCount", d.BalloonCount, ToInt);
    in.Scalar("BusModelId", d.BusModelId, ToInt);
    in.Scalar("PeopletotalCount", d.PeopletotalCount, ToInt);
    in.Scalar("Money", d.Money, ToInt);
    in.Scalar("GateMoney", d.GateMoney, ToInt);
    in.Scalar("inPark", d.inPark, ToBool);
    in.Scalar("busUnlockProgress", d.busUnlockProgress, ToFloat);
    in.IntList("OwnBus", d.OwnBus, Fill::kOwnBus);
    in.Scalar("FirstTip", d.FirstTip, ToBool);
    in.Table("FacilityRemain", d.FacilityRemain, Fill::kFacilityRemain);
    in.IntList("MoneyRemain", d.MoneyRemain, Fill::kMoneyRemain);
    in.Table("StaffState", d.StaffState, Fill::kStaffState);
}

std::string NameList(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "\"" : ", \"") + n + "\"";
    return out;
}

std::optional<GameData> Reject(std::string reason, std::string* error) {
    // Logged before the move below gives the text of `reason` away.
    platform::Log::Warning("GameData: unreadable profile: " + reason);
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::vector<int> GameData::NewOwnBus() {
    std::vector<int> own(kBusModelCount, 0);
    own[0] = 1;  // the first bus comes with the game
    return own;
}

GameData::FacilityTable GameData::FilledTable(int value) {
    return FacilityTable(kFacilityCount, std::vector<int>(kSlotsPerFacility, value));
}

std::string GameData::ToJson() const {
    std::string out = "{";
    Put(out, "level", std::to_string(level));
    Put(out, "BalloonCount", std::to_string(BalloonCount));
    Put(out, "BusModelId", std::to_string(BusModelId));
    Put(out, "PeopletotalCount", std::to_string(PeopletotalCount));
    Put(out, "Money", std::to_string(Money));
    Put(out, "GateMoney", std::to_string(GateMoney));
    Put(out, "inPark", BoolText(inPark));
    Put(out, "busUnlockProgress", FloatText(busUnlockProgress));
    Put(out, "OwnBus", IntsText(OwnBus));
    Put(out, "FirstTip", BoolText(FirstTip));
    Put(out, "FacilityRemain", TableText(FacilityRemain));
    Put(out, "MoneyRemain", IntsText(MoneyRemain));
    Put(out, "StaffState", TableText(StaffState));
    out += '}';
    return out;
}

std::optional<GameData> GameData::FromJson(const std::string& text, std::string* error,
                                           std::vector<std::string>* unreadable) {
    try {
        // With exceptions off, bad syntax yields a discarded value instead of a throw, so that is
        // tested before the type of the root.
        const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) return Reject("not valid JSON", error);
        if (root.is_null()) return Reject("the record is null", error);
        if (!root.is_object()) return Reject("not a JSON object", error);
        Reader in(root);
        GameData data;
        ReadMembers(in, data);
        if (!in.Unreadable().empty()) {
            platform::Log::Warning("GameData: stored member " + NameList(in.Unreadable()) +
                                   " cannot be read; it keeps its new-profile value");
        }
        // Written only on success, replacing what the caller's list held; a rejected text leaves
        // that list untouched.
        if (unreadable) *unreadable = in.Unreadable();
        return data;
    } catch (const std::exception& e) {
        // A standard exception thrown while reading becomes a rejection like the others, with its
        // message as the reason.
        return Reject(e.what(), error);
    }
}

}  // namespace game
