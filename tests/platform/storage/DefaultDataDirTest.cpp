/*
 * Checks which folder DefaultDataDir picks from XDG_DATA_HOME and HOME, that it creates that
 * folder, and that a refused name or failed creation gives an empty string and one logged error.
 * The fixture points HOME into a temp folder, so the fallback never touches the real home.
 * Environment variables belong to the whole process, so the fixture saves both before SetUp and
 * puts them back when the test ends.
 */
#include "platform/storage/DefaultDataDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/storage/LogCapture.h"
#include "platform/storage/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Keeps one environment variable as it was before the test.
class EnvRestore {
public:
    explicit EnvRestore(const char* name) : name_(name) {
        // Copied at once because a later setenv may invalidate the pointer. An unset variable
        // leaves saved_ without a value, which differs from one set to an empty string.
        if (const char* value = getenv(name)) saved_ = value;
    }
    ~EnvRestore() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvRestore(const EnvRestore&) = delete;
    EnvRestore& operator=(const EnvRestore&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class DefaultDataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.Valid());
        setenv("HOME", dir_.File("home").c_str(), 1);
    }

    storage_test::TempDir dir_;
    storage_test::LogCapture log_;
    EnvRestore home_{"HOME"};
    EnvRestore dataHome_{"XDG_DATA_HOME"};
};

TEST_F(DefaultDataDirTest, UsesXdgDataHomeAndCreatesTheFolder) {
    setenv("XDG_DATA_HOME", dir_.File("xdg/data").c_str(), 1);
    const std::string result = DefaultDataDir("BusGame");
    EXPECT_EQ(result, dir_.File("xdg/data/BusGame"));
    EXPECT_TRUE(fs::is_directory(result));
    // The second call finds the folder already there, which must not count as a failure.
    EXPECT_EQ(DefaultDataDir("BusGame"), result);
}

TEST_F(DefaultDataDirTest, FallsBackToHomeWhenXdgDataHomeIsUnusable) {
    const char* values[] = {nullptr, "", "relative/data"};
    for (const char* value : values) {
        SCOPED_TRACE(value ? value : "(unset)");
        if (value) {
            setenv("XDG_DATA_HOME", value, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        const std::string result = DefaultDataDir("BusGame");
        EXPECT_EQ(result, dir_.File("home/.local/share/BusGame"));
        EXPECT_TRUE(fs::is_directory(result));
    }
}

TEST_F(DefaultDataDirTest, RejectsNamesThatAreNotOneFolder) {
    setenv("XDG_DATA_HOME", dir_.File("xdg").c_str(), 1);
    // The explicit length 5 keeps the null byte and the x behind it; without it the string would
    // end at "nul".
    const std::string names[] = {"", ".", "..", "a/b", "../escape", std::string("nul\0x", 5)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log_.Clear();
        EXPECT_EQ(DefaultDataDir(name), "");
        EXPECT_EQ(log_.Errors().size(), 1u);
    }
    EXPECT_FALSE(fs::exists(dir_.File("xdg")));
}

TEST_F(DefaultDataDirTest, ReportsAFolderThatCannotBeCreated) {
    // A regular file stands where the parent folder should be, so creation fails even for root,
    // whom permissions would not stop.
    std::ofstream(dir_.File("occupied")) << "x";
    setenv("XDG_DATA_HOME", dir_.File("occupied").c_str(), 1);
    EXPECT_EQ(DefaultDataDir("BusGame"), "");
    EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform
