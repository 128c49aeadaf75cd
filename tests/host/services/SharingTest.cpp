/*
 * Checks that a picture or a text from the game reaches the device's share sheet. A picture is
 * first written as a JPEG to one fixed file among the documents, and the path of that file is what
 * is shared, so a failed save must stop the sharing. The fixture starts the game with both
 * extensions installed and clears the calls made by the start.
 */
#include "ServicesTest.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"

namespace test {

namespace {

using namespace testing;

struct Sharing : ServicesTest
{
    Sharing()
    {
        addExtension("device.shareSheet");
        addExtension("sdk.flurry");
        start({{"flr", "key"}});
        deviceCalls.clear();
    }

    void sharePicture(rt::Size size) { game().call("shareImage", {rt::Bitmap(size), "Title", "Best score!"}); }
    static std::filesystem::path file() { return rt::documents().path() / "image_for_share.jpg"; }
};

TEST_F(Sharing, APictureIsSavedAsJpegAndSharedWithALinkAndATextAsItIs)
{
    sharePicture({300, 200});
    game().call("shareText", {"Title", "Hello"});
    // The picture's text is extended by an invitation and a store link, whose nested "=" is
    // encoded as %3D. The plain text goes out unchanged.
    EXPECT_THAT(takeRequests(),
                ElementsAre("logEvent shareImage",
                            "shareFile " + file().string() +
                                " Title Best score! Play for free - https://play.google.com/store/apps/details"
                                "?id=air.com.example.test&referrer=utm_source%3DshareImage",
                            "shareText Title Hello"));

    // A smaller picture replaces the larger one in the same file. The end marker FF D9 as the last
    // bytes shows that nothing of the first is left behind it.
    sharePicture({40, 30});
    const std::string saved = rt::documents().read("image_for_share.jpg", rt::budget::DOWNLOAD_BYTES);
    EXPECT_THAT(saved, AllOf(StartsWith("\xFF\xD8"), EndsWith("\xFF\xD9")));
    EXPECT_EQ(rt::Image::fromBytes(saved)->size(), (rt::Size{40, 30}));
}

TEST_F(Sharing, NothingIsSharedWhenThePictureCannotBeSaved)
{
    // A directory that is not empty takes the file's name, so the picture can neither be written
    // there nor simply replace it.
    std::filesystem::create_directories(file() / "in the way");
    sharePicture({40, 30});
    EXPECT_THAT(callsTo("device.shareSheet"), IsEmpty());
    EXPECT_EQ(commands.back(), "qfLog") << "the game hears of the failure";
}

} // namespace

} // namespace test
