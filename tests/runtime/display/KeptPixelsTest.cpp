#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/Folder.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace std::chrono_literals;

/// Pixels that steps build, as a clip's turns build its frames, are drawn once and found again by their digest.
class KeptPixels : public testing::Test, public RuntimeHarness
{
protected:
    KeptPixels() { startRuntime(); }

    /// Builds the stage's content afresh in a step, and gives the window as it then shows.
    static std::vector<std::uint32_t> show(const std::function<void()>& build)
    {
        rt::stage().removeChildren();
        rt::stage().step(rt::stage(), build);
        const rt::Bitmap window = rt::stage().snapshot();
        const std::span<const std::uint32_t> all = window.surface().pixels();
        return {all.begin(), all.end()};
    }

    /// Shows two contents that should look different, the first twice, and checks that the first is found again and
    /// the second is not taken for it.
    static void expectTold(const std::function<void()>& first, const std::function<void()>& second)
    {
        const rt::KeptPixels& kept = rt::stage().keptPixels();
        const std::vector<std::uint32_t> look = show(first);
        const std::uint64_t made = kept.made();
        EXPECT_GT(made, 0U) << "what a step builds is kept";
        EXPECT_TRUE(show(first) == look);
        EXPECT_EQ(kept.made(), made) << "the same content is found again";
        EXPECT_TRUE(show(second) != look) << "other content is not taken for it";
    }
};

/// A text of two runs in a box with a fill, whose pixels take the box whatever its letters do, and a shadowed shape.
struct Look
{
    rt::TextFormat format{.size = 16, .color = {0xFFFFFF}};
    rt::TextFormat second{.size = 16, .color = {0xFFFFFF}, .bold = true};
    bool wrap = true;
    rt::Color shadow{0xFF0000};

    void build() const
    {
        const auto field = rt::stage().add<rt::TextField>(format, rt::Rect{20, 20, 300, 200});
        field->setBoxStyle({.fill = {{0, rt::Color{0x203040}}}});
        field->setWordWrap(wrap);
        field->setText("Letters that are kept, in a box too narrow for them, ");
        field->appendText("and a run of their own", second);
        rt::stage().add<rt::Shape>(rt::Rect{400, 100, 200, 200}, rt::Color{0x336699})->setShadows({{.color = shadow}});
    }
};

TEST_F(KeptPixels, AreFoundOnlyForAllThatDrawsThem)
{
    const Look plain;
    std::vector<std::pair<std::string, Look>> others(4, {"", plain});
    others[0].first = "the colour of the letters";
    others[0].second.format.color = rt::Color{0xFFFF00};
    others[1].first = "the format of a run";
    others[1].second.second.size = 20;
    others[2].first = "the wrap";
    others[2].second.wrap = false;
    others[3].first = "the colour of a shadow";
    others[3].second.shadow = rt::Color{0x00FF00};
    for (const auto& [what, other] : others) {
        SCOPED_TRACE(what);
        expectTold([&] { plain.build(); }, [&] { other.build(); });
    }
}

TEST_F(KeptPixels, OfATextAreNotFoundOnceAFontOfItsFamilyIsRegistered)
{
    // A font of a family that no font of the system has, registered only once its text has been kept.
    std::string font =
        rt::Folder("/usr/share/fonts/truetype/liberation2").read("LiberationMono-Regular.ttf", rt::budget::FONT_BYTES);
    const std::string family = "Liberation Mono";
    const std::string renamed = "Hostile Letters";
    const auto utf16 = [](const std::string& text) {
        std::string wide;
        for (const char letter : text)
            wide += std::string(1, '\0') + letter;
        return wide;
    };
    font = rt::replaceAll(rt::replaceAll(font, family, renamed), utf16(family), utf16(renamed));
    const auto text = [&] {
        const auto field = rt::stage().add<rt::TextField>(
            rt::TextFormat{.font = renamed, .size = 40, .color = {0xFFFFFF}}, rt::Rect{20, 20, 600, 100});
        field->setBoxStyle({.fill = {{0, rt::Color{0x203040}}}});
        field->setText("iiiiWWWW");
    };
    expectTold(text, [&] {
        rt::graphics().registerFont(font);
        text();
    });
}

TEST_F(KeptPixels, ThatNothingShowsAreKeptWithinTheirRoomTheLatestFirst)
{
    rt::KeptPixels kept;
    // Each takes a quarter of the room: the oldest of five does not fit, and the pixels that a node shows stay.
    const rt::Bitmap shown({1024, 1024});
    for (std::uint64_t digest = 0; digest < 5; ++digest)
        kept.keep(digest, rt::Bitmap({1024, 1024}));
    kept.keep(5, shown);
    ASSERT_EQ(4 * shown.surface().bytes(), rt::budget::KEPT_IDLE_BYTES);
    kept.trim(0ms);
    EXPECT_FALSE(kept.find(0));
    for (std::uint64_t digest = 1; digest < 6; ++digest)
        EXPECT_TRUE(kept.find(digest)) << digest;
}

} // namespace
} // namespace test
