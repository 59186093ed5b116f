// "%1" to "%9" are filled the same way for every message of every backend.
#include "platform/rules/format_string.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatStringTest, FillsEachPlaceholderWithItsArgument) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"“请填入不多于%1个的字符。”", {"30"}, "“请填入不多于30个的字符。”"},
        {"%1：无法连接 X 服务器（DISPLAY=%2）",
         {"quorlin", ":3"},
         "quorlin：无法连接 X 服务器（DISPLAY=:3）"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 twice %1", {"x"}, "x twice x"},
        // An argument is not searched again.
        {"%1", {"%1%2"}, "%1%2"},
        // A placeholder without an argument, and any other "%", stay.
        {"%1 %2 %", {"x"}, "x %2 %"},
        {"100%", {}, "100%"},
        {"%0 %a", {"x"}, "%0 %a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatString(c.pattern, c.arguments), c.expected);
    }
}

}  // namespace
