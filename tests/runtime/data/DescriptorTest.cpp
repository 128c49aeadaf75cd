/*
 * Parses application descriptors from literal XML and checks the fields read from them, then the
 * messages for those that are refused.
 */
#include "runtime/data/Descriptor.h"

#include <gmock/gmock.h>

namespace {

using rt::Descriptor;

TEST(Descriptor, ReadsElementsByLocalNameAndTextsAsWritten)
{
    const auto read = Descriptor::parse(R"(<m:application xmlns:m="urn:mirebloom:application:1">
        <m:id>com.example.game</m:id>
        <initialWindow><renderMode>gpu</renderMode><aspectRatio>portrait</aspectRatio></initialWindow>
        <description>
            <text xml:lang="ctx">first</text><text xml:lang="ctx"> xmlns aaa: </text>
            <text xml:lang="gap">  </text><text xml:lang="nil"/><text>no language</text>
            <text xml:lang="cut">a&amp;<!-- not this --><![CDATA[<b>]]></text>
        </description>
        <settings><setting name="gameDataUrl">https://games.example/</setting></settings>
    </m:application>)");

    EXPECT_EQ(read.id, "com.example.game");
    EXPECT_EQ(read.versionNumber, "");
    EXPECT_EQ(read.renderMode, "gpu");
    EXPECT_EQ(read.designSize(), (rt::Size{600, 1024}));
    // Of two texts for ctx the last wins, with its blanks kept. An empty element gives an empty
    // text, and one without a language is dropped. In cut the comment vanishes, and the text
    // before it and the CDATA after it are joined.
    EXPECT_EQ(read.description,
              (Descriptor::Table{{"ctx", " xmlns aaa: "}, {"gap", "  "}, {"nil", ""}, {"cut", "a&<b>"}}));
    EXPECT_EQ(read.settings, (Descriptor::Table{{"gameDataUrl", "https://games.example/"}}));
}

TEST(Descriptor, SaysWhatIsWrong)
{
    // The message has to name the cause. An id is also judged as a folder name, so ".." and a path
    // that climbs out are refused although the XML is sound.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not XML"},
        {"<application><id>a</id>", "not XML"},
        {"<scene><id>a</id></scene>", "<application>"},
        {"<application/>", "no <id>"},
        {"<application><id>..</id></application>", "folder"},
        {"<application><id>../elsewhere</id></application>", "folder"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&each] { Descriptor::parse(each.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.second)));
}

} // namespace
