#include "foundation/GameData.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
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
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string text(buf, res.ptr);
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
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += "\":";
    out += value;
}

// ---- reading ---------------------------------------------------------------

// Any JSON number that holds a whole value in the int range ("5", "5.0").
bool ToInt(const Json& v, int& out) {
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const auto s = v.get<long long>();
        if (s < lo || s > hi) return false;
        out = static_cast<int>(s);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < lo || d > hi) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

bool ToFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

class Reader {
public:
    explicit Reader(const Json& root) : root_(root) {}

    const std::string& Error() const { return error_; }

    bool Int(const char* name, int& out) {
        const Json* v = Find(name);
        return !v || ToInt(*v, out) || Fail(name, "is not an int");
    }

    bool Bool(const char* name, bool& out) {
        const Json* v = Find(name);
        if (!v) return true;
        if (!v->is_boolean()) return Fail(name, "is not a bool");
        out = v->get<bool>();
        return true;
    }

    bool Float(const char* name, float& out) {
        const Json* v = Find(name);
        return !v || ToFloat(*v, out) || Fail(name, "is not a float");
    }

    // Keeps every entry of the text; pads up to the new-profile length.
    bool IntList(const char* name, std::vector<int>& out, const std::vector<int>& fresh) {
        const Json* v = Find(name);
        if (!v || v->is_null()) return true;
        std::vector<int> values;
        if (!Ints(name, *v, values)) return false;
        for (std::size_t i = values.size(); i < fresh.size(); ++i) values.push_back(fresh[i]);
        out = std::move(values);
        return true;
    }

    // Fixed length: short text keeps the new-profile tail, extra entries are dropped.
    template <std::size_t N>
    bool IntRow(const char* name, const Json& v, std::array<int, N>& out) {
        if (v.is_null()) return true;
        std::vector<int> values;
        if (!Ints(name, v, values)) return false;
        for (std::size_t i = 0; i < N && i < values.size(); ++i) out[i] = values[i];
        return true;
    }

    template <std::size_t N>
    bool IntArray(const char* name, std::array<int, N>& out) {
        const Json* v = Find(name);
        return !v || IntRow(name, *v, out);
    }

    bool Table(const char* name, GameData::FacilityTable& out) {
        const Json* v = Find(name);
        if (!v || v->is_null()) return true;
        if (!v->is_array()) return Fail(name, "is not an array");
        for (std::size_t r = 0; r < v->size(); ++r) {
            std::array<int, GameData::kSlotsPerFacility> scratch{};
            auto& row = r < out.size() ? out[r] : scratch;  // rows beyond 14 are checked, then dropped
            if (!IntRow(name, (*v)[r], row)) return false;
        }
        return true;
    }

private:
    const Json* Find(const char* name) const {
        const auto it = root_.find(name);
        return it == root_.end() ? nullptr : &*it;
    }

    bool Ints(const char* name, const Json& v, std::vector<int>& values) {
        if (!v.is_array()) return Fail(name, "is not an array");
        values.reserve(v.size());
        for (const Json& e : v) {
            int x = 0;
            if (!ToInt(e, x)) return Fail(name, "holds an entry that is not an int");
            values.push_back(x);
        }
        return true;
    }

    bool Fail(const char* name, const char* what) {
        error_ = std::string("member \"") + name + "\" " + what;
        return false;
    }

    const Json& root_;
    std::string error_;
};

bool ReadMembers(Reader& in, GameData& d) {
    const GameData fresh;
    return in.Int("level", d.level) && in.Int("BalloonCount", d.BalloonCount) &&
           in.Int("BusModelId", d.BusModelId) && in.Int("PeopletotalCount", d.PeopletotalCount) &&
           in.Int("Money", d.Money) && in.Int("GateMoney", d.GateMoney) && in.Bool("inPark", d.inPark) &&
           in.Float("busUnlockProgress", d.busUnlockProgress) && in.IntList("OwnBus", d.OwnBus, fresh.OwnBus) &&
           in.Bool("FirstTip", d.FirstTip) && in.Table("FacilityRemain", d.FacilityRemain) &&
           in.IntArray("MoneyRemain", d.MoneyRemain) && in.Table("StaffState", d.StaffState);
}

std::optional<GameData> Reject(std::string reason, std::string* error) {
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
    FacilityTable table;
    for (auto& row : table) row.fill(value);
    return table;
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

std::optional<GameData> GameData::FromJson(const std::string& text, std::string* error) {
    try {
        const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) return Reject("not valid JSON", error);
        if (root.is_null()) return Reject("the record is null", error);
        if (!root.is_object()) return Reject("not a JSON object", error);
        Reader in(root);
        GameData data;
        if (!ReadMembers(in, data)) return Reject(in.Error(), error);
        return data;
    } catch (const std::exception& e) {
        return Reject(e.what(), error);
    }
}

}  // namespace game
