// Scenario commands on the store: values written from text and described back.
#include "platform/store/store_commands.h"

#include <gtest/gtest.h>

namespace longshot {
namespace {

struct SetCase {
    const char* type;
    const char* value;
    // Null in the cases of refused values, which have no description to compare; only the first
    // test reads this field.
    const char* described;
};

TEST(StoreCommands, SetValuesAreDescribedWithTheirType) {
    const SetCase cases[] = {
        {"int", "5", "int 5"},
        {"int", "-2147483648", "int -2147483648"},
        {"float", "0.5", "float 0.5"},
        {"float", "3", "float 3.0"},
        {"float", "0.1", "float 0.1"},
        {"float", "-1e-07", "float -1e-07"},
        {"text", "8/16/2017 2:23:00 PM", "text \"8/16/2017 2:23:00 PM\""},
        {"text", "\"say \\\"hi\\\"\\n\"", "text \"say \\\"hi\\\"\\n\""},
        {"text", "\"\"", "text \"\""},
    };
    for (const SetCase& c : cases) {
        ProgressStore store;
        // An empty optional means the value was accepted. Each case gets its own store, so no
        // value is left over from the case before.
        EXPECT_EQ(setStoreValueFromText(store, c.type, "key", c.value), std::nullopt) << c.value;
        EXPECT_EQ(describeStoreValue(store, "key"), c.described) << c.value;
    }
}

TEST(StoreCommands, DescribedTextsReadBackTheSame) {
    ProgressStore store;
    store.writeText("name", "a \"quoted\" back\\slash\nline");
    const std::string described = describeStoreValue(store, "name");
    ProgressStore copy;
    // A described text begins with "text " (five characters), so substr(5) leaves just the quoted
    // literal. Reading that back must undo the escapes for the quotes, the backslash and the
    // newline alike.
    ASSERT_EQ(setStoreValueFromText(copy, "text", "name", described.substr(5)), std::nullopt);
    EXPECT_EQ(copy.readText("name"), store.readText("name"));
}

TEST(StoreCommands, BadArgumentsAreRefusedAndWriteNothing) {
    const SetCase cases[] = {
        {"int", "2147483648", nullptr},
        {"int", "5.5", nullptr},
        {"int", "", nullptr},
        {"int", "12abc", nullptr},
        {"float", "abc", nullptr},
        {"float", "nan", nullptr},
        {"float", "1e39", nullptr},
        {"text", "\"a\"b\"", nullptr},
        {"text", "\"bad \\q\"", nullptr},
        {"bool", "1", nullptr},
    };
    for (const SetCase& c : cases) {
        ProgressStore store;
        const std::optional<std::string> error =
            setStoreValueFromText(store, c.type, "key", c.value);
        ASSERT_TRUE(error.has_value()) << c.type << " " << c.value;
        // The message has to name what was wrong: the type for "bool", the value in the other
        // cases. The empty value is found in any string, so for that case only the presence of an
        // error counts.
        EXPECT_NE(error->find(c.type == std::string("bool") ? "bool" : c.value), std::string::npos)
            << *error;
        // Read after the refusal, so a value that was half parsed and stored all the same would
        // show up here.
        EXPECT_EQ(describeStoreValue(store, "key"), "missing");
    }
}

}  // namespace
}  // namespace longshot
