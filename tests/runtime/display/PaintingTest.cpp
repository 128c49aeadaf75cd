/*
 * Checks what the stage paints and what the painting costs in pixels, bytes and time. Each test
 * builds a scene on the global stage, then looks at it either through a snapshot or by painting
 * only the areas that takeDamage hands out. Taking the damage also empties it, so tests discard
 * what is pending before the change that they measure. Cost is read from the picture cache, the
 * count of held pixels and the stage's count for its last repaint, which are global too. What the
 * runtime reports gathers in one list of errors that the tests compare.
 */
#include "runtime/base/Budgets.h"
#include "runtime/base/Random.h"
#include "runtime/base/Text.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/media/PictureCache.h"
#include "runtime/media/PixelBudget.h"
#include "runtime/media/TextWork.h"
#include "support/Hostile.h"
#include "support/ModuleFiles.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <chrono>

namespace test {
namespace {

// Pixels hold alpha in the top byte, then red, green and blue, while rt::Color takes its three
// channels without alpha. An opaque red shape of 0xFF0000 thus reads back as 0xFFFF0000.
constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t RED = 0xFFFF0000;

// GoogleTest constructs the fixture anew for each test, so every test begins with a runtime just
// started.
class Painting : public testing::Test, public RuntimeHarness
{
protected:
    Painting() { startRuntime(); }

    static std::uint32_t pixel(rt::Point point) { return rt::stage().snapshot().pixel(point); }
    // Copies the pixels out, since the span points into a snapshot that ends with this method.
    static std::vector<std::uint32_t> pixels()
    {
        const rt::Bitmap window = rt::stage().snapshot();
        const std::span<const std::uint32_t> all = window.surface().pixels();
        return {all.begin(), all.end()};
    }
};

TEST_F(Painting, EachScaleModePlacesTheDesignScreen)
{
    struct Case
    {
        rt::ScaleMode mode;
        rt::Size stage;
        rt::Rect inWindow;
    };
    // The design is 1024 by 600 and the window half as high. ShowAll takes the smaller scale, 300
    // / 600 = 0.5, which makes the design 512 wide and leaves (1024 - 512) / 2 = 256 on each side.
    // ExactFit halves the height alone. Under NoScale the stage takes the window's own size, so
    // its height is 300 and not 600.
    resizeWindow({1024, 300});
    for (const Case& c : {Case{rt::ScaleMode::ShowAll, {1024, 600}, {256, 0, 512, 300}},
                          Case{rt::ScaleMode::NoBorder, {1024, 600}, {0, -300, 1024, 600}},
                          Case{rt::ScaleMode::ExactFit, {1024, 600}, {0, 0, 1024, 300}},
                          Case{rt::ScaleMode::NoScale, {1024, 300}, {0, 0, 1024, 600}}}) {
        rt::stage().setScaleMode(c.mode);
        EXPECT_EQ(rt::stage().size(), c.stage) << toString(c.mode);
        EXPECT_EQ(rt::stage().toWindow().map(rt::Rect{0, 0, 1024, 600}), c.inWindow) << toString(c.mode);
    }

    rt::stage().setScaleMode(rt::ScaleMode::ShowAll);
    // Reaches far past both sides of the design, so that only clipping can keep the bars black.
    // The left bar ends at 256, between the two pixels read next.
    rt::stage().add<rt::Shape>(rt::Rect{-500, 0, 2000, 600}, rt::Color{0xFF0000});
    EXPECT_EQ(pixel({255, 10}), BLACK) << "nothing shows in the bars";
    EXPECT_EQ(pixel({256, 10}), RED);

    startRuntime({.id = "portrait", .aspectRatio = "portrait"});
    EXPECT_EQ(rt::stage().size(), (rt::Size{600, 1024}));
}

TEST_F(Painting, AFrameInWhichNothingChangedPaintsNothing)
{
    const auto box = rt::stage().add<rt::Shape>(rt::Rect{0, 0, 10, 10}, rt::Color{0xFF0000});
    const auto hidden = rt::stage().add<rt::Shape>(rt::Rect{0, 0, 10, 10}, rt::Color{0xFF0000});
    hidden->setVisible(false);
    // Discards the damage of building the scene, so that only what follows is judged.
    rt::stage().takeDamage();

    // Sets the position that the box already has, which must not count as a change. The tween
    // below does move its object, but a hidden one, so five frames of it must report nothing
    // either.
    box->setPosition(0, 0);
    hidden->tween({.seconds = 1, .x = 100});
    advanceFrames(5);
    EXPECT_THAT(rt::stage().takeDamage(), testing::IsEmpty());

    box->setPosition(500, 500);
    // The old and the new place must come as areas of their own. One area around both would be
    // about 510 wide, and would repaint much that never changed.
    EXPECT_THAT(rt::stage().takeDamage(), testing::Each(testing::Field(&rt::Rect::width, testing::Lt(20))));
}

TEST_F(Painting, RepaintingOnlyTheDamageGivesTheSamePixelsAsRepaintingAll)
{
    resizeWindow({700, 410});
    const auto left = rt::stage().add<rt::Container>();
    const auto right = rt::stage().add<rt::Container>();
    const auto text = left->add<rt::TextField>(rt::TextFormat{.size = 30, .color = {0xFFFFFF}, .outlineWidth = 3});
    // Holds the nodes while changes take them off the stage. The order matters: the first four are
    // leaves and the last two are containers.
    const std::vector<std::shared_ptr<rt::Node>> nodes{
        text,
        left->add<rt::Shape>(rt::Rect{0, 0, 60, 40}, rt::Color{0x00FF00}),
        right->add<rt::Picture>(rt::Image::fromBytes(plainJpeg({50, 50}, {0x0000FF}))),
        right->add<rt::Shape>(rt::Rect{0, 0, 80, 80}, rt::Color{0xFF00FF, 0.5}),
        left,
        right};
    // The shadow falls outside the objects that cast it, so damage that covered the objects alone
    // would leave traces of it behind.
    right->setShadows({{.color = {0xFFFF00}, .distance = 12}});
    // Gives an index from 0 to count - 1, as long as random stays below 1.
    const auto pick = [](std::size_t count) { return static_cast<std::size_t>(rt::random() * count); };
    // Changes of parent pick among the first four nodes only, so a container is never put into
    // itself or into the other one. They may well pick a node that is off the stage by then, and
    // alpha runs up to 2, past full opacity.
    const std::vector<std::function<void(rt::Node&)>> changes{
        [](rt::Node& node) { node.setPosition(rt::random() * 300, rt::random() * 200); },
        [](rt::Node& node) { node.setScale(0.5 + rt::random()); },
        [](rt::Node& node) { node.setVisible(rt::random() < 0.8); },
        [](rt::Node& node) { node.setAlpha(rt::random() * 2); },
        [&](rt::Node&) { text->setText(std::string(pick(6), 'W')); },
        [&](rt::Node&) { (pick(2) ? left : right)->addChild(nodes[pick(4)]); },
        [&](rt::Node&) { nodes[pick(4)]->removeFromParent(); },
    };

    // This one bitmap lives through all frames and is only ever painted where damage is reported.
    // A place that the damage misses keeps its old pixels and shows up in the comparison.
    rt::Bitmap window = rt::stage().snapshot();
    for (int frame = 0; frame < 150; ++frame) {
        // One to three changes go into each frame, so the damage of several has to add up
        // correctly.
        for (std::size_t count = 1 + pick(3); count > 0; --count)
            changes[pick(changes.size())](*nodes[pick(nodes.size())]);
        for (const rt::Rect& area : rt::stage().takeDamage())
            window.paint(area, [&](rt::Canvas& canvas) { rt::stage().render(canvas, area); });

        // Filtering may round differently when it starts from another edge.
        const auto alike = [](std::uint32_t a, std::uint32_t b) {
            // Compares one channel of eight bits. Red, green and blue may each differ by up to 23,
            // and alpha is left out.
            const auto near = [&](int shift) { return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) < 24; };
            return a == b || (near(0) && near(8) && near(16));
        };
        // Stops at the first frame that differs, because the window carries its wrong pixels into
        // the later ones.
        ASSERT_TRUE(std::ranges::equal(window.surface().pixels(), rt::stage().snapshot().surface().pixels(), alike))
            << "frame " << frame;
    }
}

TEST_F(Painting, OpacityClippingAndShadowsShow)
{
    const auto group = rt::stage().add<rt::Container>();
    const auto box = group->add<rt::Shape>(rt::Rect{100, 100, 50, 50}, rt::Color{0xFFFFFF});
    box->setShadows({{.color = {0xFF0000}, .distance = 60, .angle = 0}});
    // The box spans 100 to 150, so its shadow, 60 to the right, spans 160 to 210. 185 is its
    // middle, where the colour is full, and 210 lies on its edge.
    EXPECT_EQ(pixel({185, 125}), RED);
    EXPECT_THAT(pixel({210, 125}), testing::AllOf(testing::Gt(BLACK), testing::Lt(RED))) << "its edge is soft";

    group->setAlpha(0.5);
    box->setAlpha(0.5);
    // The opacities of group and box multiply: 0.5 * 0.5 * 255 is about 64. The blue byte is read
    // because the red shadow adds nothing to it.
    EXPECT_NEAR(pixel({125, 125}) & 0xFF, 64, 2);
    // The clip ends at 120, so the box still shows up to there but no longer at 125.
    group->setClipRect(rt::Rect{0, 0, 120, 600});
    EXPECT_EQ(pixel({125, 125}), BLACK);
}

TEST_F(Painting, AnInnerShadowKeepsWithinItsObjectAndAKnockedOutObjectStillTakesThePointer)
{
    const auto box = rt::stage().add<rt::Container>();
    box->add<rt::Shape>(rt::Rect{100, 100, 50, 50}, rt::Color{0xFFFFFF});
    int presses = 0;
    const auto listener = box->addEventListener(rt::PointerEvent::DOWN, [&presses] { ++presses; });
    for (const bool inner : {true, false}) {
        box->setShadows({{.color = {0xFF0000}, .distance = 30, .angle = 0, .inner = inner, .knockout = true}});
        // Drops the damage of setting the shadow, which leaves only that of the move.
        rt::stage().takeDamage();
        box->setX(box->x() + 1);
        rt::Rect damaged;
        for (const rt::Rect& area : rt::stage().takeDamage())
            damaged = damaged.united(area);
        // Moving an object 50 wide by 1 damages about 51. An outer shadow 30 to the right brings
        // that past 80, so 60 tells the two cases apart.
        EXPECT_EQ(damaged.width < 60, inner) << "the damage is only the object's when the shadow is inner";
        // The knockout leaves the object itself unpainted, yet the press must reach it. Both
        // rounds press inside the box, which has moved by 2 at most.
        click({126, 125});
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(Painting, ABitmapTakesCopiesAndTransformedDrawsAtAnyDensity)
{
    // Ten units at a density of 2 make 20 by 20 pixels. Positions below are in units, so the red
    // half of the source ends at 5 whatever the density.
    rt::Bitmap source({10, 10}, {2, 2});
    rt::Shape({0, 0, 5, 10}, rt::Color{0xFF0000}).drawInto(source);
    rt::Bitmap target({100, 100}, {2, 2});
    target.copyPixels(source, {20, 20});
    // Mirrors and doubles the source: x goes to 80 - 2x. The red half, 0 to 5, lands on 80 to 70
    // and the empty half on 70 to 60, which the reads at 75 and 65 tell apart.
    target.draw(source, {0, 0, 10, 10}, rt::Matrix::scaling(-2, 2).then(rt::Matrix::translation(80, 0)));
    EXPECT_EQ(target.pixel({24.5, 25}), RED);
    EXPECT_EQ(target.pixel({25, 25}), 0U);
    EXPECT_EQ(target.pixel({75, 15}), RED);
    EXPECT_EQ(target.pixel({65, 15}), 0U);

    // Clears the area down to 22 and then draws inside it alone. The first copy, which starts at
    // 20, loses its top two units and keeps the rest, while the new copy at 30 shows in those two
    // units only.
    target.redraw({0, 0, 50, 22}, [&] { target.copyPixels(source, {30, 20}); });
    EXPECT_EQ(target.pixel({22, 21}), 0U);
    EXPECT_EQ(target.pixel({22, 23}), RED);
    EXPECT_EQ(target.pixel({32, 21}), RED);
    EXPECT_EQ(target.pixel({32, 23}), 0U) << "a redrawing stays within its area";

    // A redraw that draws nothing wipes its area, so the used area must cover everything drawn so
    // far.
    target.redraw(target.usedArea(), [] {});
    EXPECT_THAT(target.surface().pixels(), testing::Each(0U));
}

TEST_F(Painting, ALargePictureIsHeldDecodedOnlyWhileItIsShown)
{
    const auto picture = rt::stage().add<rt::Picture>(rt::Image::fromBytes(plainJpeg({2048, 1200}, {0x808080})));
    picture->setScale(0.5);
    rt::stage().snapshot();
    // The picture is held at the size shown, 2048 * 0.5 by 1200 * 0.5 at four bytes a pixel, which
    // is 2,457,600 bytes and a quarter of the full picture.
    EXPECT_EQ(rt::pictureCache().bytes(), 1024U * 600 * 4);

    picture->removeFromParent();
    // The node still lives in the variable above. Its pixels go because a painting no longer shows
    // it, not because it was destroyed.
    rt::stage().snapshot();
    EXPECT_EQ(rt::pictureCache().bytes(), 0U);
}

TEST_F(Painting, PicturesDecodedAheadAreCutWithoutDecodingAgainAndADamagedOneIsReportedHere)
{
    const auto strip = rt::Image::fromBytes(plainJpeg({160, 20}, {0x0000FF}));
    std::string damaged = onePixelPng();
    // Flips bits in the third byte after the chunk's tag, which is compressed data. The header
    // stays intact, so the check of the header alone accepts the picture and the damage is found
    // only on decoding.
    damaged[damaged.find("IDAT") + 6] ^= 0x55;
    const auto broken = rt::Image::fromBytes(damaged, rt::Image::Check::Header);

    rt::PictureCache cache;
    const rt::PictureCache::Order orders[] = {{strip, {80, 10}}, {broken, {1, 1}}};
    cache.decodeAhead(orders);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("A picture cannot be shown")));
    // The strip takes 80 * 10 pixels and the broken picture still counts one, so 801 * 4 = 3204
    // bytes are held.
    EXPECT_EQ(cache.bytes(), (80U * 10 + 1) * 4);

    // A part at the scale of what is held is cut from that, not from the picture decoded anew at its own size.
    const auto part = cache.get(strip, {{80, 0, 80, 20}, {40, 10}});
    EXPECT_EQ(part->size(), (rt::PixelSize{40, 10}));
    // The strip is held at half its size, and 80 by 20 shown as 40 by 10 is half as well. Only the
    // 400 pixels cut out are added. Decoding at full size would have added 160 * 20 more.
    EXPECT_EQ(cache.bytes(), (80U * 10 + 1 + 40 * 10) * 4);
}

TEST_F(Painting, APictureGetsItsOwnPixelsAtEverySizeAfterOthersWereFreed)
{
    // Pictures made and freed one after another tend to take the same memory, which the cache must not mistake for the
    // last one's.
    rt::PictureCache cache;
    const auto firstPixel = [](const std::shared_ptr<const rt::Surface>& pixels) {
        // Keeps alpha and the top two bits of each channel, so that small losses of JPEG do not
        // matter: 0xFE and 0xFF both become 0xC0.
        return std::const_pointer_cast<rt::Surface>(pixels)->pixels()[0] & 0xFFC0C0C0;
    };
    for (std::uint32_t round = 0; round < 16; ++round) {
        // Alternates the colour, so that pixels left over from the picture of the round before are
        // sure to be noticed.
        const std::uint32_t color = round % 2 ? 0xFF0000 : 0x0000FF;
        const auto image = rt::Image::fromBytes(plainJpeg({64, 40}, {color}));
        for (const int width : {64, 40, 13, 5, 64}) {
            const auto pixels = cache.get(image, {{0, 0, 64, 40}, {width, width}});
            ASSERT_EQ(pixels->size(), (rt::PixelSize{width, width}));
            EXPECT_EQ(firstPixel(pixels), 0xFF000000 | (color & 0xC0C0C0)) << round << ", " << width;
        }
        // A part is cut from what is held of the same picture.
        EXPECT_EQ(firstPixel(cache.get(image, {{32, 0, 32, 40}, {16, 20}})), 0xFF000000 | (color & 0xC0C0C0));
        cache.trim();
    }
    // The trim inside the loop runs while the picture of its round still lives. Only this one
    // comes after the last picture was freed.
    cache.trim();
    EXPECT_EQ(cache.bytes(), 0U) << "nothing of a freed picture stays past a trim";
}

TEST_F(Painting, LayersPastTheBudgetOfARepaintAreCompositedCoarserAndShowWhole)
{
    // Kept across all repaints, so each paints over what the former ones left, as a real window
    // would.
    const rt::Bitmap window = rt::stage().snapshot();
    const auto repaint = [&] {
        for (const rt::Rect& area : rt::stage().takeDamage())
            rt::stage().render(*window.surface().paint(), area);
        rt::stage().takeDamage();
        return rt::stage().lastRepaintPixels();
    };
    rt::stage().add<rt::Shape>(rt::Rect{0, 0, 1024, 600}, rt::Color{0xFFFFFF});
    EXPECT_LT(repaint(), rt::budget::COMPOSITED_PIXELS_A_PAINT);
    EXPECT_EQ(window.pixel({512, 300}), 0xFFFFFFFFU) << "a screen within the budget keeps every pixel";

    // Far past the budget, in layers that all show through one another, under a line a pixel wide.
    const std::uint64_t layers = 4 * rt::budget::COMPOSITED_PIXELS_A_PAINT / (1024 * 600);
    for (std::uint64_t layer = 0; layer < layers; ++layer)
        rt::stage().add<rt::Shape>(rt::Rect{0, 0, 1024, 600}, rt::Color{layer % 2 ? 0xFF0000U : 0x0000FFU, 0.01});
    // One pixel wide, so that any coarser pixel has to mix it with its neighbours, and it can no
    // longer read as pure white.
    rt::stage().add<rt::Shape>(rt::Rect{700, 0, 1, 600}, rt::Color{0xFFFFFF});
    EXPECT_GT(repaint(), rt::budget::COMPOSITED_PIXELS_A_PAINT) << "it counts all that it would have filled";
    EXPECT_GT(rt::stage().frameStride(), 1U) << "so what sways steps less often";
    EXPECT_NE(window.pixel({700.5, 300}), 0xFFFFFFFFU) << "the window is composited with fewer pixels";
    // Two opposite corners and the middle: the coarser picture must still be stretched over the
    // whole window.
    for (const rt::Point point : {rt::Point{1, 1}, rt::Point{1022, 598}, rt::Point{512, 300}}) {
        const std::uint32_t shown = window.pixel(point);
        // Red and blue alternate at one percent each, so under enough layers both channels settle
        // near half of 255, whatever the white below them was.
        EXPECT_NEAR(shown >> 16 & 0xFF, 128, 24) << point.x << ", " << point.y;
        EXPECT_NEAR(shown & 0xFF, 128, 24) << point.x << ", " << point.y;
    }
    rt::stage().takeDamage();

    // Once it is cheap again, it is painted finely again.
    rt::stage().removeChildren();
    rt::stage().add<rt::Shape>(rt::Rect{0, 0, 1024, 600}, rt::Color{0xFFFFFF});
    repaint();
    // A single red pixel beside a white one can only come out clean if the window is composited at
    // its full number of pixels again.
    rt::stage().add<rt::Shape>(rt::Rect{100, 100, 1, 1}, rt::Color{0xFF0000});
    repaint();
    EXPECT_EQ(window.pixel({100.5, 100.5}), 0xFFFF0000U);
    EXPECT_EQ(window.pixel({101.5, 100.5}), 0xFFFFFFFFU);
}

TEST_F(Painting, PixelsOfEveryKindShareOneBudgetAndPastItStillShowWhole)
{
    resizeWindow({2048, 1200});
    const std::uint64_t before = rt::pixels::held();
    const std::string jpeg = plainJpeg({8, 8}, {0xFFFFFF});
    for (int copy = 0; copy < 10; ++copy) {
        const auto box = rt::stage().add<rt::Shape>(rt::Rect{0, 0, 1000, 1000}, rt::Color{0xFFFFFF});
        box->setShadows({{.color = {0xFF0000}, .distance = 10, .angle = 0}});
        rt::stage().add<rt::Picture>(rt::Image::fromBytes(jpeg), rt::Rect{0, 0, 1600, 1600}, rt::Rect{0, 0, 8, 8}, 0);
        rt::stage().add<rt::TextField>(rt::TextFormat{}, rt::Rect{0, 0, 1000, 600})->setText(std::string(3000, 'W'));
    }
    // The last comes when the budget is full, and still covers all its box.
    const auto last = rt::stage().add<rt::TextField>(rt::TextFormat{}, rt::Rect{0, 0, 1000, 600});
    // The window is twice the design, so this box of 1000 by 600 covers 2000 by 1200 pixels, and
    // all four corners read below lie just within it.
    last->setBoxStyle({.fill = {{0, rt::Color{0xFF0000}}}});

    const rt::Bitmap window = rt::stage().snapshot();
    // The budget may be passed by 1 MiB at most, however much the scene asks for.
    EXPECT_LE(rt::pixels::held(), rt::budget::PIXEL_BYTES + (1 << 20));
    for (const rt::Point corner : {rt::Point{10, 10}, rt::Point{1990, 10}, rt::Point{10, 1190}, rt::Point{1990, 1190}})
        EXPECT_EQ(window.pixel(corner) & 0xFFC0C0C0, 0xFFC00000) << corner.x << ", " << corner.y;

    rt::stage().removeChildren();
    // The cache holds decoded pictures until it is trimmed, so without this the count would not
    // return to where it began.
    rt::pictureCache().trim();
    EXPECT_EQ(rt::pixels::held(), before) << "each gives back what it took";
}

TEST_F(Painting, ATextKeepsPixelsForItsLettersAloneAndShowsThemAll)
{
    resizeWindow({2048, 1200});
    // Each alignment puts the letters at another place in the box, and pixels kept for them alone
    // must still land there.
    for (const rt::Align align : {rt::Align::Left, rt::Align::Center, rt::Align::Right}) {
        rt::stage().removeChildren();
        const auto field = rt::stage().add<rt::TextField>(
            rt::TextFormat{.size = 40, .color = {0xFFFFFF}, .align = align, .outline = {0xFF00}, .outlineWidth = 3},
            rt::Rect{10, 200, 1000, 300});
        field->setWordWrap(true);
        field->setText("Words that wrap onto a second line, and a last one");
        field->setVerticalAlign(rt::VerticalAlign::Middle);
        const std::vector<std::uint32_t> letters = pixels();
        // At twice the design's size the box would take 2000 * 600 * 4 = 4,800,000 bytes. The text
        // must stay under half of that.
        EXPECT_LT(rt::pixels::held(), 2000U * 600 * 4 / 2) << "a text costs far less than its box";

        // A selectable field keeps the pixels of all its box.
        field->setInteraction(rt::TextField::Interaction::Selectable);
        // The field is now drawn from pixels of its whole box, which makes it the measure for the
        // smaller drawing: both must agree exactly.
        EXPECT_EQ(pixels(), letters) << static_cast<int>(align);
    }

    // Many short texts in large boxes, as a hostile scene has them, cost little.
    rt::stage().removeChildren();
    for (int copy = 0; copy < 1000; ++copy)
        rt::stage().add<rt::TextField>(rt::TextFormat{}, rt::Rect{0, 0, 1000, 600})->setText("Short");
    rt::stage().snapshot();
    // Leaves about 16 KiB for each of the thousand texts, where a full box would take 9,600,000
    // bytes.
    EXPECT_LT(rt::pixels::held(), 16U << 20);
}

TEST_F(Painting, TextWrapsInItsBoxAndAbsurdNumbersAreSurvived)
{
    const auto field = rt::stage().add<rt::TextField>(rt::TextFormat{.size = 20}, rt::Rect{0, 0, 80, 200});
    field->setText("three small words");
    const rt::Size oneLine = field->textSize();
    field->setWordWrap(true);
    EXPECT_LE(field->textSize().width, 80);
    // At a width of 80 each of the three words gets a line of its own.
    EXPECT_NEAR(field->textSize().height, 3 * oneLine.height, 1);

    const auto picture = rt::stage().add<rt::Picture>(rt::Image::fromBytes(plainJpeg({8, 8}, {0})));
    // Nothing is expected of the pixels here: the rounds pass if painting returns without a crash.
    // The shapes stay on the stage, so later rounds paint the earlier ones again.
    for (const double absurd : {1e300, -1e300, 1e-300, std::nan("")}) {
        field->setFormat({.size = absurd, .leading = absurd, .outlineWidth = absurd});
        field->setBox(rt::Rect{0, 0, absurd, absurd});
        field->setShadows(
            {{.distance = absurd, .angle = absurd, .blurX = absurd, .strength = absurd, .quality = 9999}});
        picture->setScale(absurd);
        rt::stage().add<rt::Shape>(rt::Rect{0, 0, absurd, absurd}, rt::Color{0, absurd});
        rt::stage().takeDamage();
        rt::stage().snapshot();
    }
}

TEST_F(Painting, AnEndlessWordAndAVastPictureCostLittle)
{
    // A box one unit wide and a word without a space to break at.
    const auto field = rt::stage().add<rt::TextField>(rt::TextFormat{}, rt::Rect{0, 0, 1, 200});
    field->setWordWrap(true);
    field->setText(std::string(100'000, 'w'));
    const auto image = rt::Image::fromBytes(plainJpeg({8, 8}, {0xFFFFFF}));
    rt::stage().add<rt::Picture>(image, rt::Rect{0, 0, 8000, 8000}, rt::Rect{0, 0, 8, 8}, 2);
    EXPECT_EQ(pixel({500, 300}), 0xFFFFFFFF);
    // Enlarged in full, the picture would take 8000 * 8000 * 4 = 256,000,000 bytes. What is held
    // must stay under 16 MiB.
    EXPECT_LT(rt::pictureCache().bytes(), 16U << 20);

    // A surface as large as a scene may ask for keeps its shape, and all its area, with fewer pixels.
    rt::Bitmap vast({8000, 4000}, {2, 2});
    // At the density asked for, this would be 16,000 by 8,000 pixels.
    const rt::PixelSize size = vast.surface().size();
    EXPECT_LE(static_cast<std::uint64_t>(size.width) * size.height, rt::budget::SURFACE_PIXELS);
    EXPECT_NEAR(size.width, 2 * size.height, 1);
    vast.paint({7900, 3900, 100, 100}, [](rt::Canvas& canvas) {
        canvas.drawBox({7900, 3900, 100, 100}, {.fill = {{0, rt::Color{0xFF0000}}}});
    });
    // Positions stay in units though the surface has fewer pixels, so the far corner can still be
    // painted and read.
    EXPECT_EQ(vast.pixel({7950, 3950}), RED);
}

TEST_F(Painting, ALongTextInManyScriptsWrapsAndPaintsInTimeLinearInItsLength)
{
    // A legal text of the longest that a scene may hold, in words of several scripts.
    const std::vector<std::string> words{"Terms", "conditions", "Условия", "Όροι", "شروط", "条款和条件", "शर्तें"};
    const auto paint = [&](std::uint64_t characters) {
        std::string text;
        // Stops 12 characters short, since the longest word and its separator take 11. The text
        // thus never passes the length asked for, and is not cut.
        for (std::size_t index = 0; rt::characterCount(text) + 12 < characters; ++index)
            text += words[index % words.size()] + (index % 40 == 39 ? "\n" : " ");
        rt::stage().removeChildren();
        const auto field =
            rt::stage().add<rt::TextField>(rt::TextFormat{.size = 12, .color = {0xFFFFFF}}, rt::Rect{0, 0, 1000, 600});
        field->setWordWrap(true);
        // The clock starts after the text is built, because counting its characters anew for each
        // word takes time that grows with the square of the length.
        const auto started = std::chrono::steady_clock::now();
        field->setText(text);
        const rt::Bitmap shown = rt::stage().snapshot();
        const auto took = std::chrono::steady_clock::now() - started;
        std::size_t lit = 0;
        for (double x = 0; x < 200; ++x)
            lit += shown.pixel({x, 8}) != BLACK ? 1 : 0;
        EXPECT_GT(lit, 10U) << "the first line shows";
        return std::pair{field->textSize().height, took};
    };
    const auto [quarterHeight, quarterTime] = paint(rt::budget::TEXT_CHARACTERS / 4);
    const auto [height, time] = paint(rt::budget::TEXT_CHARACTERS);
    // Four times the text must make four times the lines. If the end were dropped, the height
    // would fall short.
    EXPECT_NEAR(height, 4 * quarterHeight, quarterHeight / 10);
    // Linear work takes 4 times as long and work that grows with the square 16 times. 8 lies
    // between them, and the 100 milliseconds absorb the noise of short runs.
    EXPECT_LT(time, 8 * quarterTime + std::chrono::milliseconds(100));
    EXPECT_LT(time, std::chrono::seconds(1));
}

TEST_F(Painting, EveryTextThatAFieldTakesIsCutToItsBudgetsWithALine)
{
    const auto marks = [](std::size_t count, const std::string& mark = "\u0301") {
        std::string all;
        for (std::size_t index = 0; index < count; ++index)
            all += mark;
        return all;
    };
    const std::string most(rt::budget::TEXT_CHARACTERS, 'w');
    const std::string marksLine = "holds more than 30 combining marks in a row, and shows without those past them";
    const std::string charactersLine = "holds more than 40,000 characters, and shows its first 40,000 characters";
    struct Case
    {
        std::vector<std::string> given;
        bool log;
        std::string shown;
        std::vector<std::string> lines;
    };
    // In the third case from the end, 20 marks and then 20 of another script keep 20 + 10, and the
    // 30 after the "b" start a new count. Marks past their limit are dropped before characters are
    // counted, so 160,000 of them bring only the line about marks. The log drops its first 7
    // characters to make room for the 7 of "\nlatest".
    const Case cases[] = {
        {{most + "w"}, false, most, {"the text \"wwwwwwwwwwwwwwwwwwwwwwww...\" " + charactersLine}},
        {{most, "more"}, false, most, {charactersLine}},
        {{"a" + marks(31)}, false, "a" + marks(30), {marksLine}},
        // A row goes on across texts added, and marks of any script count; a character that is no mark ends it.
        {{"a" + marks(20), marks(20, "\u0951"), "b" + marks(30, "\u20DD")},
         false,
         "a" + marks(20) + marks(10, "\u0951") + "b" + marks(30, "\u20DD"),
         {marksLine}},
        {{"a" + marks(rt::budget::TEXT_CHARACTERS * 4)}, false, "a" + marks(30), {marksLine}},
        // A log keeps its latest lines, and says nothing of those it leaves out.
        {{most, "\nlatest"}, true, most.substr(7) + "\nlatest", {}},
    };
    for (const Case& c : cases) {
        const auto field = rt::stage().add<rt::TextField>();
        if (c.log)
            field->setScrolling();
        field->setText(c.given.front());
        // The first text added is bold and the next is not, so a row of marks is followed across
        // changes of format as well.
        for (std::size_t index = 1; index < c.given.size(); ++index)
            field->appendText(c.given[index], rt::TextFormat{.bold = index % 2 == 1});
        EXPECT_EQ(field->text(), c.shown);
        // Must stop the test on a mismatch, since the loop below indexes the errors by the
        // expected lines.
        ASSERT_EQ(errors.size(), c.lines.size());
        for (std::size_t index = 0; index < c.lines.size(); ++index)
            EXPECT_THAT(errors[index], testing::EndsWith(c.lines[index]));
        // The list goes on through all cases, and each compares its full length.
        errors.clear();
    }
}

TEST_F(Painting, ATextWhoseLettersWouldCostTooMuchToPaintShowsWithoutThemAndSaysSo)
{
    // Letters that each take the box, one more than the budget allows at the window's density of 1: those past the box
    // count too, since what a text costs to paint is judged from the text alone.
    const rt::TextFormat large{.size = 1000, .color = {0xFFFFFF}, .outline = {0xFF0000}, .outlineWidth = 100};
    const std::uint64_t letter = rt::paintingWork(std::vector<rt::TextRun>{{"a", large}}, {1, 1});
    // The division rounds down, so this is the smallest count that passes the budget. If a letter
    // cost 3,000,000 of 256,000,000, 85 would fit and 86 would not.
    const std::string letters(rt::budget::TEXT_PAINTING_WORK / letter + 1, 'a');
    const auto field = rt::stage().add<rt::TextField>(large, rt::Rect{0, 0, 1024, 600});
    field->setBoxStyle({.fill = {{0, rt::Color{0x0000FF}}}});
    // The blue box fills the whole window of 1024 by 600, so every pixel of another colour belongs
    // to a letter or its outline.
    const auto lit = [] { return std::ranges::count_if(pixels(), [](std::uint32_t at) { return at != 0xFF0000FF; }); };

    field->setText(letters);
    EXPECT_EQ(lit(), 0) << "the box shows, and no letter";
    // Makes the field draw again without a new text, which must neither bring the letters back nor
    // report a second time.
    field->setVerticalAlign(rt::VerticalAlign::Middle);
    EXPECT_EQ(lit(), 0) << "drawn again";
    ASSERT_THAT(errors, testing::SizeIs(1)) << "said once";
    EXPECT_THAT(errors.front(), testing::StartsWith("the text \"aaa"));
    EXPECT_THAT(errors.front(),
                testing::EndsWith("takes more than 256,000,000 pixels of painting, and shows without its letters"));

    // One letter fewer is exactly the count that fits, so this takes the other side of the same
    // edge.
    field->setText(letters.substr(1));
    EXPECT_GT(lit(), 1024 * 600 / 10) << "a text within the budget shows whole";
    EXPECT_THAT(errors, testing::SizeIs(1));
}

} // namespace
} // namespace test
