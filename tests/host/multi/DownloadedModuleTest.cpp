/*
 * Puts modules into the app storage as if they had been downloaded and checks which copy the next
 * start runs. A stored game must carry the publisher's signature, and a stored picker must stay
 * within the budgets for pictures, XML, frames, sounds and unpacked size. When a stored copy is
 * refused, the packaged one of the same name is used and the reason is reported. The fixture
 * creates keys and signatures with the real signing tool, in a scratch folder that is also the
 * data home of the runs, and writes the stored file before starting.
 */
#include "MultiTest.h"
#include "host/ui/HostScene.h"
#include "runtime/base/Budgets.h"
#include "runtime/media/Bitmap.h"
#include "runtime/media/PictureCache.h"
#include "runtime/modules/Library.h"
#include "support/Hostile.h"

#include <QProcess>
#include <random>

namespace {

using namespace testing;
using namespace std::chrono_literals;

struct DownloadedModule : test::MultiTest
{
    struct Outcome
    {
        int status;
        std::string output;
    };

    // The tool uses this folder as its working directory, possibly before a run has created it.
    DownloadedModule() { std::filesystem::create_directories(dataHome()); }

    /// Runs the publisher's command in a scratch folder.
    Outcome tool(const QStringList& arguments) const
    {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(dataHome()));
        process.start(MIREBLOOM_SIGNING_TOOL, arguments);
        // There is no time limit on the wait. The check has to be an EXPECT, because an ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(process.waitForFinished(-1));
        return {process.exitCode(), process.readAllStandardOutput().toStdString()};
    }

    /// Gives the public key as a build has it once the printed line is pasted into its descriptor.
    std::string makeKey(const QString& file) const
    {
        // The printed line goes in between the settings tags unchanged, so it must be valid there
        // as it stands. If it does not define modulePublicKey, the lookup below throws.
        const std::string descriptor = R"(<application xmlns="urn:mirebloom:application:1"><id>a.b</id><settings>)" +
                                       tool({"keygen", file}).output + "</settings></application>";
        return rt::Descriptor::parse(descriptor).settings.at("modulePublicKey");
    }

    // The key is a file name in the scratch folder. Both module files are overwritten by each
    // call, so the signed bytes are handed back for the caller to keep.
    std::string sign(const QString& key, const std::string& module) const
    {
        const rt::Folder scratch(dataHome());
        scratch.write("plain.qfm", module);
        EXPECT_EQ(tool({"sign", key, "plain.qfm", "signed.qfm"}).status, 0);
        return scratch.read("signed.qfm", rt::budget::DOWNLOAD_BYTES);
    }

    /// Starts a run in which the app storage has this file.
    void startWith(const std::string& name, const std::string& bytes, const Table& description = {})
    {
        // Written directly to disk, because the file has to be there before the run that looks for
        // it starts.
        rt::Folder(dataHome() / build.id / "storage").write(name, bytes);
        startPicker(description);
    }

    /// The test game, with a mark by which it is told from the packaged copy.
    test::ModuleFiles newGame() const
    {
        test::ModuleFiles files = rt::Archive(readFromPackage("testgame.qfm")).files();
        // The name goes beyond ASCII, so that such names pass through packing, signing and reading
        // as well.
        files["Édition.txt"] = "second";
        return files;
    }

    // Looks for the mark in the domain of the loaded game, which tells which copy is really
    // running and not just which was found.
    bool runsDownload() const { return container().gameLoader->domain()->file("Édition.txt").has_value(); }
};

TEST_F(DownloadedModule, AGameRunsOnlyAsThePublisherSignedItAndOtherwiseThePackagedOneDoes)
{
    const std::string publicKey = makeKey("publisher.pem");
    makeKey("stranger.pem");
    const std::string plain = test::packModule(newGame());
    const std::string byStranger = sign("stranger.pem", plain);
    const std::string genuine = sign("publisher.pem", plain);
    // Adds one space to a file and keeps the signature as it was. A name that the archive lacks,
    // such as added.txt, is created by the lookup, which makes the case of an extra file.
    const auto tampered = [&](const std::string& name) {
        test::ModuleFiles files = rt::Archive(genuine).files();
        files[name] += ' ';
        return test::packModule(files);
    };

    struct Case
    {
        std::string module;
        std::string key;
        /// Empty for a module that runs.
        std::string reason;
    };
    // The second case is signed by the stranger first and by the publisher afterwards, and runs: a
    // later signature takes the place of an earlier one. An empty key refuses even the genuine
    // module. Half an archive fails before any signature is looked at, and the last module fails
    // for want of a class.
    const Case cases[] = {
        {genuine, publicKey, ""},
        {sign("publisher.pem", byStranger), publicKey, ""},
        {byStranger, publicKey, "signature of downloaded code is not valid"},
        {tampered("module.so"), publicKey, "signature of downloaded code is not valid"},
        {tampered("main.scene.xml"), publicKey, "signature of downloaded code is not valid"},
        {tampered("added.txt"), publicKey, "signature of downloaded code is not valid"},
        {plain, publicKey, "carries no signature"},
        {genuine, "", "it has no key"},
        {genuine.substr(0, genuine.size() / 2), publicKey, "not a module archive"},
        {picker(""), publicKey, "has no class"},
    };
    for (const auto& [module, key, reason] : cases) {
        SCOPED_TRACE(reason);
        // The key belongs to the build and is read by the run, so it has to be set before the
        // start.
        build.settings["modulePublicKey"] = key;
        startWith("game.qfm", module);
        play();
        // The game must come up in each case; which copy it is follows from the mark, and the
        // reported reason has to match.
        ASSERT_TRUE(isShown("quitBtn"));
        EXPECT_EQ(runsDownload(), reason.empty());
        if (reason.empty())
            EXPECT_THAT(take(errors), IsEmpty());
        else
            EXPECT_THAT(take(errors), ElementsAre(AllOf(HasSubstr("Using the packaged game.qfm"), HasSubstr(reason))));
    }
}

TEST_F(DownloadedModule, AKeyIsPrivateAndIsNeverReplaced)
{
    namespace fs = std::filesystem;
    makeKey("key.pem");
    const std::string key = rt::Folder(dataHome()).read("key.pem", rt::budget::DOWNLOAD_BYTES);
    // The permissions are compared whole, so any right for the group or for others fails the test.
    EXPECT_EQ(fs::status(dataHome() / "key.pem").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_NE(tool({"keygen", "key.pem"}).status, 0);
    // Here the key file is also named as the output, which would overwrite it with a signed
    // module.
    EXPECT_NE(tool({"sign", "key.pem", "key.pem", "key.pem"}).status, 0);
    EXPECT_EQ(rt::Folder(dataHome()).read("key.pem", rt::budget::DOWNLOAD_BYTES), key);
}

TEST_F(DownloadedModule, EveryKindFallsBackToThePackage)
{
    putInPackage("overlays/a_b.qfm", readFromPackage("testingMessage.qfm"));
    const Lines names{"combopicker.qfm", "testingMessage.qfm", "newsletterSignUp-l.qfm", "overlays/a_b.qfm"};
    // This first run only serves to store the damaged copies; the next start is the one that comes
    // upon them.
    start();
    for (const std::string& name : names)
        host::FileStorage::storeFile(name, "damaged");

    // The four files are reached by different routes: the picker by the start itself, two overlays
    // by the ovr list, and the newsletter by the scene created below.
    startPicker({{"ovr", "testingMessage;overlays/a_b"}, {"var", "testingMessage,Raised"}});
    bool sceneLoaded = false;
    const host::HostScene scene("newsletterSignUp", [&](rt::Container&) { sceneLoaded = true; });
    // Lets work that is already due run without moving the clock.
    advance(0ms);
    container().reportGameState("message");

    EXPECT_TRUE(isShown(PLAY));
    EXPECT_TRUE(sceneLoaded);
    EXPECT_THAT(shownTexts(), Contains("Raised"));
    // The order in which the routes report is left open; each name just has to appear among the
    // errors.
    for (const std::string& name : names)
        EXPECT_THAT(errors, Contains(StartsWith("Using the packaged " + name)));
}

TEST_F(DownloadedModule, AHostilePickerIsRefusedByItsBudgetsBeforeItCostsMemory)
{
    // Starts from the working picker, so that only the added files can be the cause of a refusal.
    // Merging keeps entries that are already present, so an added file wins over a packaged one of
    // the same name.
    const auto with = [&](test::ModuleFiles added) {
        test::ModuleFiles files = rt::Archive(readFromPackage("combopicker.qfm")).files();
        added.merge(files);
        return test::packModule(added);
    };
    // A symbol is as long as its highest frame number. One of 9,000 frames is within the limit of
    // 10,000, and two together, with 18,000, are not.
    const auto symbols = [](int count) {
        std::string scene = "<scene>";
        for (int symbol = 0; symbol < count; ++symbol)
            scene += "<symbol name='s" + std::to_string(symbol) + "'><frame number='9000'/></symbol>";
        return scene + "</scene>";
    };
    std::string attributes;
    for (int attribute = 0; attribute < 100'000; ++attribute)
        attributes += " a" + std::to_string(attribute) + "=''";
    // The text is 5 MiB long, one more than a document may have, although it holds hardly any
    // nodes.
    const std::string bigText = "<scene><style name='a' font='" + std::string(5 << 20, 'x') + "'/></scene>";
    // Every file of the archive claims 7 MiB in its directory.
    test::ModuleFiles small;
    for (const char name : std::string_view("abcdefghij"))
        small[std::string(1, name) + ".bin"] = std::string(1, name);
    std::string claiming = with(small);
    // This signature begins an entry of the ZIP directory. The name starts 46 bytes in, and the
    // unpacked size takes four bytes at 24, lowest first: 0x00700000 is 7 MiB. Ten such files
    // claim 70 MiB, over the limit of 64, though each really holds one byte.
    for (std::size_t at = claiming.find("PK\x01\x02"); at != claiming.npos; at = claiming.find("PK\x01\x02", at + 1))
        if (claiming.substr(at + 46, 5).ends_with(".bin"))
            claiming.replace(at + 24, 4, std::string{0, 0, '\x70', 0});
    const std::string effect = "<scene><sound name='boom' src='boom.ogg'/></scene>";
    // Each of the three files is a little over 3 MiB, so only their sum passes the 8 MiB for
    // effects.
    const std::string effects =
        "<scene><sound name='a' src='a.ogg'/><sound name='b' src='b.ogg'/><sound name='c' src='c.ogg'/></scene>";
    // A second of sound, and after it what a reader of the stream must pass over to find its end.
    const std::string padded = test::longOgg(1) + std::string(3 << 20, '\0');

    // Each is within a picture's budgets, and quick to check, but counts as the slowest pictures of that size would.
    test::ModuleFiles largePictures;
    // 2048 by 2048 is 4,194,304 pixels, exactly what one picture may have. Eight of them come to
    // 33,554,432, over the 24,000,000 allowed for checking.
    for (int picture = 0; picture < 8; ++picture)
        largePictures["hostile/" + std::to_string(picture) + ".png"] = test::plainPng(2048, 2048);

    // Many cases sit just past a limit, so that a shifted limit or comparison is noticed: 2049 by
    // 2048 is 4,196,352 pixels, and 1025 by 1024 is 1,049,600. An empty reason means that the
    // module must run: 64 scans and an effect of 19 seconds are still accepted. The two documents
    // of 50,000 elements each are within the budget alone and exceed it only together.
    const std::pair<std::string, const char*> cases[] = {
        {with({{"hostile.png", test::onePixelPng(test::claimedPngChunk("tEXt"))}}),
         "hostile.png: the tEXt chunk runs past the end of the file"},
        {with({{"hostile.png", test::onePixelPng({}, test::claimedPngChunk("zTXt"))}}),
         "hostile.png: the zTXt chunk runs past the end of the file"},
        {with({{"hostile.jpg", test::progressiveJpeg(2800, 2800)}}),
         "hostile.jpg: the picture, in several scans, keeps more than 12 MiB of coefficients"},
        {with({{"hostile.jpg", test::repeatedScanJpeg(2048, 20'000)}}),
         "hostile.jpg: the picture has more than 64 scans"},
        {with({{"hostile.jpg", test::repeatedScanJpeg(2048, 64)}}), ""},
        {with({{"hostile.png", test::onePixelPng(test::pngChunk("tEXt", std::string(4 << 20, 'x')))}}),
         "hostile.png: the picture holds more than 4 MiB"},
        {with({{"hostile.png", test::pngHeaderOnly(8193, 1, 8)}}),
         "hostile.png: the picture has a side of more than 8,192 pixels"},
        {with({{"hostile.png", test::pngHeaderOnly(2049, 2048, 8)}}),
         "hostile.png: the picture has more than 4,194,304 pixels"},
        {with({{"hostile.png", test::pngHeaderOnly(1025, 1024, 16)}}),
         "hostile.png: the picture, of 16 bits a channel, has more than 1,048,576 pixels"},
        {with({{"a.scene.xml", "<scene>" + test::emptyElements(100'000) + "</scene>"}}),
         "a.scene.xml holds more than 100,000 XML nodes and attributes"},
        {with({{"a.scene.xml", "<scene><style name='a'" + attributes + "/></scene>"}}),
         "a.scene.xml holds more than 100,000 XML nodes and attributes"},
        {with({{"a.scene.xml", "<scene><symbol name='a'>" + test::emptyElements(50'000) + "</symbol></scene>"},
               {"b.scene.xml", "<scene>" + test::emptyElements(50'000) + "</scene>"}}),
         "b.scene.xml and the documents before it hold more than 100,000 XML nodes and attributes"},
        {with({{"a.scene.xml", bigText}}), "a.scene.xml holds more than 4 MiB of XML"},
        {with({{"frames.scene.xml", symbols(2)}}), "frames.scene.xml: its symbols have more than 10,000 frames"},
        {with({{"a.scene.xml", test::nestedClips(5, true)}}), "symbol s2 unfolds to more than 256 sways"},
        {with({{"a.scene.xml", test::nestedClips(5, false)}}), "symbol s3 unfolds to more than 1,500 texts"},
        {with(largePictures), "and the pictures before it take more than 24,000,000 pixels of checking"},
        {claiming, "the archive unpacks to more than 64 MiB"},
        {with({{"a.scene.xml", effect}, {"boom.ogg", test::longOgg(21)}}),
         "boom.ogg may last more than 20 seconds as an effect"},
        {with({{"a.scene.xml", effect}, {"boom.ogg", test::oggBehindDamagedPage(30)}}),
         "boom.ogg may last more than 20 seconds as an effect"},
        {with({{"a.scene.xml", effect}, {"boom.ogg", test::longOgg(19)}}), ""},
        // Each is within the budgets of an effect, and together they last but a few seconds, yet take long to read.
        {with({{"a.scene.xml", effects}, {"a.ogg", padded}, {"b.ogg", padded}, {"c.ogg", padded}}),
         "its effects hold more than 8 MiB"},
    };
    for (const auto& [module, reason] : cases) {
        SCOPED_TRACE(reason);
        startWith("combopicker.qfm", module);
        // The picker has to show whichever copy runs, so a refusal never leaves the user without
        // one.
        ASSERT_TRUE(isShown(PLAY));
        if (*reason == '\0')
            EXPECT_THAT(take(errors), IsEmpty());
        else
            EXPECT_THAT(take(errors),
                        ElementsAre(AllOf(StartsWith("Using the packaged combopicker.qfm"), HasSubstr(reason))));
    }

    // A file that the storage holds, but that no download could have brought, is not even read.
    startWith("combopicker.qfm", "");
    // Enlarges the empty file to 49 MiB, one more than may be read, without writing that much. The
    // start above saw the file while it was empty, hence another start.
    std::filesystem::resize_file(dataHome() / build.id / "storage/combopicker.qfm", 49 << 20);
    startPicker();
    EXPECT_TRUE(isShown(PLAY));
    EXPECT_THAT(take(errors), Contains(HasSubstr("combopicker.qfm holds more than 48 MiB")));
}

TEST_F(DownloadedModule, TheGameAndThePickerAreCheckedWithinTheBudgetOfTheirPictures)
{
    start();
    for (const char* name : {"game.qfm", "combopicker.qfm"}) {
        SCOPED_TRACE(name);
        // Constructing the library runs the checks and throws on a refusal. The packaged modules
        // have to pass them too, or a budget set too low would take away the copy to fall back on.
        EXPECT_NO_THROW(rt::Library(rt::Archive(readFromPackage(name))));
    }
}

TEST_F(DownloadedModule, APictureShownAtAThousandSizesIsDrawnWithinThePixelBudget)
{
    start();
    test::ModuleFiles files = rt::Archive(readFromPackage("combopicker.qfm")).files();
    // Noise, which takes as long to decode as a photograph.
    rt::Bitmap noise({1024, 600});
    std::minstd_rand random;
    // The fixed bits make each pixel opaque. The generator keeps its default seed, so the picture
    // is the same in each run.
    std::ranges::generate(noise.surface().pixels(), [&] { return random() | 0xff000000; });
    files["p.jpg"] = noise.encodeJpeg(90);
    std::string pictures;
    // Widths from 100 to 1099 make a thousand different sizes of the one picture.
    for (int width = 100; width < 1100; ++width)
        pictures += "<picture src='p.jpg' width='" + std::to_string(width) + "' height='600'/>";
    std::string& scene = files["picker.scene.xml"];
    // The 20 characters are the opening tag itself, which is put back with a clip of the new
    // symbol after it, so the pictures become part of the picker's main symbol. If the tag were
    // not found, replace would throw.
    scene.replace(scene.find("<symbol name=\"main\">"), 20, "<symbol name=\"main\"><clip symbol=\"sizes\"/>");
    files["sizes.scene.xml"] = "<scene><symbol name='sizes'>" + pictures + "</symbol></scene>";
    startWith("combopicker.qfm", test::packModule(files));
    ASSERT_TRUE(isShown(PLAY));
    EXPECT_THAT(take(errors), IsEmpty());

    // The first paint decodes the picture twice and filters its other sizes from it, where decoding it at every size
    // kept the main thread busy for seconds: `bench/program/hostile.py` measures that.
    rt::stage().snapshot();
    // Allows one picture of full size, 1024 * 600 * 4 = 2,457,600 bytes, on top of the budget.
    EXPECT_LE(rt::pictureCache().bytes(), rt::budget::PIXEL_BYTES + 1024 * 600 * 4);
}

TEST_F(DownloadedModule, WhenThePackagedCopyFailsTooTheOwnerHearsOfItOnce)
{
    // Both copies are damaged, so the fallback is reported first and the failure of the picker
    // second. The exact list proves that neither is repeated.
    putInPackage("combopicker.qfm", "damaged");
    startWith("combopicker.qfm", "damaged");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Using the packaged"), HasSubstr("could not load the picker")));
}

} // namespace
