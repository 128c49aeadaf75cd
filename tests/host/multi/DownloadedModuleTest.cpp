#include "MultiTest.h"
#include "host/ui/HostScene.h"

#include <QProcess>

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

    DownloadedModule() { std::filesystem::create_directories(dataHome()); }

    /// Runs the publisher's command in a scratch folder.
    Outcome tool(const QStringList& arguments) const
    {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(dataHome()));
        process.start(MIREBLOOM_SIGNING_TOOL, arguments);
        EXPECT_TRUE(process.waitForFinished(-1));
        return {process.exitCode(), process.readAllStandardOutput().toStdString()};
    }

    /// Gives the public key as a build has it once the printed line is pasted into its descriptor.
    std::string makeKey(const QString& file) const
    {
        const std::string descriptor = R"(<application xmlns="urn:mirebloom:application:1"><id>a.b</id><settings>)" +
                                       tool({"keygen", file}).output + "</settings></application>";
        return rt::Descriptor::parse(descriptor).settings.at("modulePublicKey");
    }

    std::string sign(const QString& key, const std::string& module) const
    {
        const rt::Folder scratch(dataHome());
        scratch.write("plain.qfm", module);
        EXPECT_EQ(tool({"sign", key, "plain.qfm", "signed.qfm"}).status, 0);
        return scratch.read("signed.qfm");
    }

    /// Starts a run in which the app storage has this file.
    void startWith(const std::string& name, const std::string& bytes, const Table& description = {})
    {
        rt::Folder(dataHome() / build.id / "storage").write(name, bytes);
        startPicker(description);
    }

    /// The test game, with a mark by which it is told from the packaged copy.
    test::ModuleFiles newGame() const
    {
        test::ModuleFiles files = rt::Archive(readFromPackage("testgame.qfm")).files();
        files["Édition.txt"] = "second";
        return files;
    }

    bool runsDownload() const { return container().gameLoader->domain()->file("Édition.txt").has_value(); }
};

TEST_F(DownloadedModule, AGameRunsOnlyAsThePublisherSignedItAndOtherwiseThePackagedOneDoes)
{
    const std::string publicKey = makeKey("publisher.pem");
    makeKey("stranger.pem");
    const std::string plain = test::packModule(newGame());
    const std::string byStranger = sign("stranger.pem", plain);
    const std::string genuine = sign("publisher.pem", plain);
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
        build.settings["modulePublicKey"] = key;
        startWith("game.qfm", module);
        play();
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
    const std::string key = rt::Folder(dataHome()).read("key.pem");
    EXPECT_EQ(fs::status(dataHome() / "key.pem").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_NE(tool({"keygen", "key.pem"}).status, 0);
    EXPECT_NE(tool({"sign", "key.pem", "key.pem", "key.pem"}).status, 0);
    EXPECT_EQ(rt::Folder(dataHome()).read("key.pem"), key);
}

TEST_F(DownloadedModule, EveryKindFallsBackToThePackage)
{
    putInPackage("overlays/a_b.qfm", readFromPackage("testingMessage.qfm"));
    const Lines names{"combopicker.qfm", "testingMessage.qfm", "newsletterSignUp-l.qfm", "overlays/a_b.qfm"};
    start();
    for (const std::string& name : names)
        host::FileStorage::storeFile(name, "damaged");

    startPicker({{"ovr", "testingMessage;overlays/a_b"}, {"var", "testingMessage,Raised"}});
    bool sceneLoaded = false;
    const host::HostScene scene("newsletterSignUp", [&](rt::Container&) { sceneLoaded = true; });
    advance(0ms);
    container().reportGameState("message");

    EXPECT_TRUE(isShown(PLAY));
    EXPECT_TRUE(sceneLoaded);
    EXPECT_THAT(shownTexts(), Contains("Raised"));
    for (const std::string& name : names)
        EXPECT_THAT(errors, Contains(StartsWith("Using the packaged " + name)));
}

TEST_F(DownloadedModule, WhenThePackagedCopyFailsTooTheOwnerHearsOfItOnce)
{
    putInPackage("combopicker.qfm", "damaged");
    startWith("combopicker.qfm", "damaged");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Using the packaged"), HasSubstr("could not load the picker")));
}

} // namespace
