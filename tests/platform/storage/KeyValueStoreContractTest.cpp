// Behaviour every store must share, run against each implementation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"
#include "platform/storage/TempDir.h"

namespace platform {
namespace {

using storage_test::TempDir;

// Pairs a store's name with the function that builds it. The name ends up in the test name, so it
// must be unique and hold only characters GoogleTest accepts there.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempDir&)> make;
};
// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

const StoreKind kStoreKinds[] = {
    {"Memory", [](const TempDir&) -> std::unique_ptr<KeyValueStore> { return std::make_unique<MemoryKeyValueStore>(); }},
    {"Sqlite",
     [](const TempDir& dir) -> std::unique_ptr<KeyValueStore> {
         return SqliteKeyValueStore::Open(dir.File(SqliteKeyValueStore::kFileName));
     }},
};

// Each test body runs once per entry of kStoreKinds, with a new folder and a new store each time,
// so no test sees keys left by another.
class KeyValueStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.Valid());
        store_ = GetParam().make(dir_);
        ASSERT_TRUE(store_->IsOpen());
    }

    // Declared before store_ so that it is destroyed after it: the store closes its file before
    // the folder is removed.
    TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreContract, IntsRoundTrip) {
    const int values[] = {0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int value : values) {
        const std::string key = "int" + std::to_string(value);
        ASSERT_TRUE(store_->SetInt(key, value));
        // The default 7 is not among the values, so a lost entry cannot pass for a stored one.
        EXPECT_EQ(store_->GetInt(key, 7), value) << key;
        EXPECT_TRUE(store_->HasKey(key));
    }
}

TEST_P(KeyValueStoreContract, FloatsRoundTripExactly) {
    // Compared with exact equality: a store that went through rounded decimal text would lose
    // digits of 1/3, and one that flushed tiny numbers would turn denorm_min into 0.
    const float values[] = {0.f,
                            3.25f,
                            -0.1f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    int i = 0;
    for (float value : values) {
        const std::string key = "float" + std::to_string(i++);
        ASSERT_TRUE(store_->SetFloat(key, value));
        EXPECT_EQ(store_->GetFloat(key, 7.f), value) << key;
    }
    // NaN is unequal to itself, so it needs isnan rather than the loop above. SQLite turns a bound
    // NaN into NULL, so a store built on it cannot rely on a plain round trip here.
    ASSERT_TRUE(store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(store_->GetFloat("nan", 7.f)));
}

TEST_P(KeyValueStoreContract, StringsRoundTripByteForByte) {
    // Covers the empty string, which must differ from a missing key, a null byte inside the text,
    // UTF-8 sequences of two, three and four bytes, and a value of 256 KiB.
    const std::string values[] = {
        "",
        "NewProfile",
        std::string("nul\0inside", 10),
        "unicode \xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x8c",
        R"({"level":1,"Money":0,"OwnBus":[1,0,0]})",
        std::string(256 * 1024, 'x'),
    };
    int i = 0;
    for (const std::string& value : values) {
        const std::string key = "string" + std::to_string(i++);
        ASSERT_TRUE(store_->SetString(key, value));
        EXPECT_EQ(store_->GetString(key, "default"), value) << key;
    }
}

// A key holds one value of one type. After SetInt("k", 2) and SetString("k", "text"), GetInt("k",
// -5) gives -5, not the old 2.
TEST_P(KeyValueStoreContract, OverwriteReplacesValueAndType) {
    ASSERT_TRUE(store_->SetInt("k", 1));
    ASSERT_TRUE(store_->SetInt("k", 2));
    EXPECT_EQ(store_->GetInt("k"), 2);

    ASSERT_TRUE(store_->SetString("k", "text"));
    EXPECT_EQ(store_->GetString("k"), "text");
    EXPECT_EQ(store_->GetInt("k", -5), -5);

    ASSERT_TRUE(store_->SetFloat("k", 0.5f));
    EXPECT_EQ(store_->GetFloat("k"), 0.5f);
    EXPECT_EQ(store_->GetString("k", "none"), "none");
}

// Getters do not convert: the int 3 read as a float gives -1, and the string "3" is not parsed
// into an int.
TEST_P(KeyValueStoreContract, ReadingAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(store_->SetInt("int", 3));
    ASSERT_TRUE(store_->SetFloat("float", 3.f));
    ASSERT_TRUE(store_->SetString("string", "3"));

    EXPECT_EQ(store_->GetFloat("int", -1.f), -1.f);
    EXPECT_EQ(store_->GetString("int", "d"), "d");
    EXPECT_EQ(store_->GetInt("float", -1), -1);
    EXPECT_EQ(store_->GetString("float", "d"), "d");
    EXPECT_EQ(store_->GetInt("string", -1), -1);
    EXPECT_EQ(store_->GetFloat("string", -1.f), -1.f);
}

TEST_P(KeyValueStoreContract, MissingKeyGivesTheDefault) {
    EXPECT_FALSE(store_->HasKey("absent"));
    EXPECT_EQ(store_->GetInt("absent"), 0);
    EXPECT_EQ(store_->GetInt("absent", 1), 1);
    EXPECT_EQ(store_->GetFloat("absent"), 0.f);
    EXPECT_EQ(store_->GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store_->GetString("absent"), "");
    EXPECT_EQ(store_->GetString("absent", "fallback"), "fallback");
}

TEST_P(KeyValueStoreContract, KeysThatLookLikeSqlAreStoredLiterally) {
    // Quotes would end a literal if keys were pasted into SQL, "%" and "_" are LIKE wildcards, and
    // "?1" is a parameter name. The last two keys differ only after their null byte.
    const std::vector<std::string> keys = {
        "",
        "it's",
        "\"quoted\"",
        "'; DROP TABLE kv; --",
        "x' OR '1'='1",
        "a'); DELETE FROM kv; --",
        "%",
        "_",
        "?1",
        std::string("nul\0key", 7),
        std::string("nul\0other", 9),
    };
    // Everything is written before anything is read, so keys that fall together show up: if keys
    // were cut at the null byte, key 10 would overwrite key 9, which would then read "value10".
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(store_->SetString(keys[i], "value" + std::to_string(i))) << i;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store_->GetString(keys[i]), "value" + std::to_string(i)) << i;
    }
    // Wildcards and prefixes match nothing but themselves.
    EXPECT_FALSE(store_->HasKey("it"));
    EXPECT_FALSE(store_->HasKey("nul"));
    EXPECT_FALSE(store_->HasKey("*"));

    // Taken as a pattern, "%" would match every key, so the other entries must survive this.
    ASSERT_TRUE(store_->DeleteKey("%"));
    EXPECT_FALSE(store_->HasKey("%"));
    EXPECT_TRUE(store_->HasKey("_"));
    EXPECT_TRUE(store_->HasKey("it's"));
}

TEST_P(KeyValueStoreContract, DeleteRemovesOnlyWhatItNames) {
    ASSERT_TRUE(store_->SetInt("a", 1));
    ASSERT_TRUE(store_->SetInt("b", 2));

    EXPECT_TRUE(store_->DeleteKey("a"));
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", -1), -1);
    EXPECT_EQ(store_->GetInt("b"), 2);
    // Deleting a key that does not exist counts as success; the result tells whether the operation
    // worked, not whether something was removed.
    EXPECT_TRUE(store_->DeleteKey("never-set"));

    EXPECT_TRUE(store_->DeleteAll());
    EXPECT_FALSE(store_->HasKey("b"));
    // DeleteAll empties the store but leaves it usable for new writes.
    ASSERT_TRUE(store_->SetInt("b", 3));
    EXPECT_EQ(store_->GetInt("b"), 3);
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract, ::testing::ValuesIn(kStoreKinds),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
