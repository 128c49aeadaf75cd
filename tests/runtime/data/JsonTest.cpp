/*
 * Reads and writes JSON text and checks that both directions agree on what is allowed. Limits on
 * depth and on the number of values bind the reader, and costOf must reach the same verdict from
 * the value alone.
 */
#include "runtime/data/Json.h"

#include "runtime/base/Budgets.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using rt::Value;

TEST(Json, KeepsEveryKindThroughReadingAndWriting)
{
    const std::string text = R"({"a":[1,-2.5,true,null,1700000000000,1e+300],"b":{"c":"é\n\""},"d":[],"e":{}})";
    const Value value = rt::parseJson(text);

    EXPECT_EQ(value["b"]["c"].text(), "é\n\"");
    // The member a is a list, so asking it for a name gives null, and asking that null again does
    // too.
    EXPECT_TRUE(value["a"]["no object"]["so nothing"].isNull());
    EXPECT_EQ(rt::toJson(value), text);
}

TEST(Json, RefusesWhatIsMalformedAbsurdlyDeepOrAbsurdlyLarge)
{
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // 100,000 zeros and their list make 100,001 values, one too many; cutting the last ",0"
    // further down leaves exactly 100,000.
    std::string many = "[0";
    for (int value = 1; value < 100'000; ++value)
        many += ",0";
    // The length 4 keeps the zero byte and the x behind it in the text, which would otherwise end
    // after the braces.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string("1e999"),
                                    std::string("{}\0x", 4), std::string("\"\xFF\""), deep, many + "]"}) {
        EXPECT_THROW(rt::parseJson(text), std::runtime_error) << text.substr(0, 10);
        EXPECT_FALSE(rt::tryParseJson(text));
    }
    EXPECT_TRUE(rt::tryParseJson(many.substr(0, many.size() - 2) + "]"));
    EXPECT_THAT([&] { rt::parseJson(many + "]"); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                        "the JSON text holds more than 100,000 values")));
}

// Wraps a null in that many lists: nested(2) is [[null]].
Value nested(int depth)
{
    Value value;
    for (int level = 0; level < depth; ++level)
        value = Value::List{value};
    return value;
}

TEST(Json, WhatIsWrittenIsCountedAsItsReaderCountsIt)
{
    // Member names do not count as values: with them this object would come to JSON_VALUES + 1 and
    // be refused.
    Value::Object emptyObjects;
    for (std::uint64_t member = 0; member < rt::budget::JSON_VALUES / 2; ++member)
        emptyObjects.emplace("k" + std::to_string(member), Value::Object());
    // The limit of 200 levels includes the outer object, so nested(199) inside one still fits. In
    // the last case 99,999 texts, their list, the null and the object make 100,002 values.
    const std::pair<Value, bool> cases[] = {
        {Value::List(rt::budget::JSON_VALUES - 1, 0), true},
        {Value::List(rt::budget::JSON_VALUES, 0), false},
        {nested(200), true},
        {nested(201), false},
        {emptyObjects, true},
        {Value::Object{{"a", nested(199)}, {"b", Value::List(99'000, "x")}}, true},
        {Value::Object{{"a", Value::List(99'999, "x")}, {"b", nullptr}}, false},
    };
    for (const auto& [value, readable] : cases) {
        const std::string text = rt::toJson(value);
        SCOPED_TRACE(text.substr(0, 40));
        const auto read = rt::tryParseJson(text);
        EXPECT_EQ(read.has_value(), readable);
        // A refused text leaves an empty result, which equals no value, so one comparison covers
        // both outcomes.
        EXPECT_EQ(read == value, readable);
        if (readable)
            EXPECT_NO_THROW(rt::costOf(value).check("it"));
        else
            EXPECT_THROW(rt::costOf(value).check("it"), std::runtime_error);
    }
}

TEST(Json, TheLastOfMembersOfOneNameCounts)
{
    EXPECT_EQ(rt::parseJson(R"({"a":1,"b":[{"c":2,"c":[3]}],"a":4})"), rt::parseJson(R"({"a":4,"b":[{"c":[3]}]})"));
}

TEST(Json, WritesWhatItCannotCarryAsSomethingThatItCanRead)
{
    const Value::Function function = [](const Value::List&) { return Value(); };

    EXPECT_EQ(rt::toJson(Value::List{function, NAN, INFINITY, "a\xFF"}), "[null,null,null,\"a\uFFFD\"]");
}

TEST(Value, JoinsToTextWithoutQuotesOrPoint)
{
    // A list has no plain form and is written as JSON, quotes included.
    const std::pair<Value, std::string> cases[] = {{"text", "text"}, {nullptr, "null"}, {false, "false"},
                                                   {3.0, "3"},       {0.1, "0.1"},      {Value::List{"a"}, R"(["a"])"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.toString(), text);
}

} // namespace
