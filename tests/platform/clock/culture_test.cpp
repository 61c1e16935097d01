// Finding the device culture from the --locale option or the locale environment.
#include "platform/clock/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/log.h"

namespace longshot {
namespace {

// Turns locale names into cultures, then checks which source chooseCulture believes: the option
// first, then LC_ALL, LC_TIME and LANG, and en-US when nothing usable is found. Name parsing is
// tested on plain strings. The choice depends on process-wide environment variables, so those
// tests run in a fixture that empties them first and restores them afterwards.
TEST(Culture, ReadsPosixAndTagNames) {
    // Case, the encoding after the dot and the modifier after the @ make no difference. A language
    // alone picks one region, so "en" means en-US, while a language without a supported culture
    // gives nothing.
    const std::pair<const char*, std::optional<Culture>> names[] = {
        {"en-US", Culture::EnUs},
        {"de_DE.UTF-8", Culture::DeDe},
        {"fr_FR.UTF-8@euro", Culture::FrFr},
        {"ja_JP", Culture::JaJp},
        {"EN-gb", Culture::EnGb},
        {"de", Culture::DeDe},
        {"en", Culture::EnUs},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"es_ES.UTF-8", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, culture] : names)
        EXPECT_EQ(cultureFromLocaleName(name), culture) << name;
}

// Clears the locale variables for one test and puts them back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    // saved_ is filled in this order and restored by index, so the two must stay in step.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_TIME", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            // An empty optional records that the variable was not set at all, which differs from
            // being set to an empty text.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            // A variable that was absent is removed again, not set to empty. The last argument of
            // setenv makes it replace what the test left behind.
            saved_[i] ? setenv(kVariables[i], saved_[i]->c_str(), 1) : unsetenv(kVariables[i]);
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, OptionWinsThenLcAllLcTimeLang) {
    EXPECT_EQ(chooseCulture(std::nullopt), Culture::EnUs);
    // The variables are added from weakest to strongest and stay set, so each new one has to beat
    // all those before it.
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(chooseCulture(std::nullopt), Culture::FrFr);
    setenv("LC_TIME", "ja_JP.UTF-8", 1);
    EXPECT_EQ(chooseCulture(std::nullopt), Culture::JaJp);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(chooseCulture(std::nullopt), Culture::DeDe);
    EXPECT_EQ(chooseCulture("en-GB"), Culture::EnGb);
    // LC_TIME and LANG still name supported cultures here. An unknown LC_ALL therefore ends the
    // search instead of passing it on to them.
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(chooseCulture(std::nullopt), Culture::EnUs) << "an unknown locale means en-US";
}

TEST_F(LocaleEnvironment, UnknownLocaleOptionIsReportedAndMeansEnUs) {
    // A German LANG is set so that falling back to the environment, instead of to en-US, would
    // show.
    setenv("LANG", "de_DE.UTF-8", 1);
    std::string warning;
    // The sink writes to a local variable, so the previous sink has to be put back before this
    // test returns. The text is copied because a string_view does not own its characters.
    const LogSink previous = setLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warning = text;
    });
    EXPECT_EQ(chooseCulture("xx-YY"), Culture::EnUs);
    setLogSink(previous);
    EXPECT_NE(warning.find("xx-YY"), std::string::npos);
}

}  // namespace
}  // namespace longshot
