/*
 * Runs the daily update against a loopback server and checks which files are asked for, what ends
 * up in storage and which screen follows. A test describes the server's folder through `offer`,
 * which keeps adding to `rows`, and a full pass goes through `runUpdate`, which gives the names
 * asked for in that pass alone. Storage and the server's log of requests carry over from one pass
 * to the next within a test, so a second pass meets what the first has left. To replace the list
 * instead of extending it, clear `rows` before the next `offer`.
 */
#include "MultiTest.h"
#include "host/core/ContentGuard.h"
#include "runtime/base/Budgets.h"
#include "support/SlowPainting.h"

#include <QCryptographicHash>

namespace {

using namespace testing;
using namespace std::chrono_literals;

struct Updater : test::MultiTest
{
    static std::string md5(const std::string& bytes)
    {
        return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5)
            .toHex()
            .toStdString();
    }

    /// Adds a file to the server and to its list, by default with its true digest.
    void offer(const std::string& name, const test::LoopbackServer::Response& response, std::string digest = {})
    {
        // The listed size is that of the whole body, even for a response that is cut short or
        // held, so a cut reply falls short of its row. The name goes into the XML unescaped and
        // must hold no quotes or ampersands.
        rows += R"(<file name=")" + name + R"(" md5=")" + (digest.empty() ? md5(response.body) : digest) +
                R"(" size=")" + std::to_string(response.body.size()) + R"("/>)";
        // The list is served anew with the rows gathered so far. Offering a name again adds a
        // second row and does not replace the first.
        server.reply(FOLDER, "<files>" + rows + "</files>");
        server.respond(FOLDER + name, response);
    }

    void startUpdate() { startPicker({{"dup", ""}}); }

    /// Gives the names that were asked for, sorted.
    Lines runUpdate()
    {
        // The server's log covers earlier passes too, so this count marks where the new pass
        // begins.
        const std::size_t before = server.requests(FOLDER + "*").size();
        startUpdate();
        settle();
        advanceFrames(1);
        advance(0ms);
        // Whatever the list was like, the picker must have taken over from the updater's screen. A
        // fatal ASSERT is no choice here, because it cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(isShown("comboPicker") && !isShown("updater"));

        Lines names;
        const auto requests = server.requests(FOLDER + "*");
        // The first request of a pass is for the list itself and is skipped. Without any request
        // the loop does not run. Paths begin with a slash that `FOLDER` lacks, hence the one extra
        // character that is cut.
        for (std::size_t index = before + 1; index < requests.size(); ++index)
            names.push_back(requests[index].path.substr(FOLDER.size() + 1));
        std::ranges::sort(names);
        return names;
    }

    const std::string FOLDER = "daily_level/skm/";
    std::string rows;
};

TEST_F(Updater, TheDownloadedPickerIsShownAndASecondRunDownloadsNothing)
{
    // This is the digest of "abc" in upper case, while `md5` gives lower case: the comparison must
    // ignore case, and the tag beside the file must keep the spelling of the list.
    const std::string upperCaseDigest = "900150983CD24FB0D6963F7D28E17F72";
    offer("combopicker.qfm", {picker(button("fresh"))});
    offer("levels/day #1.xml", {"abc"}, upperCaseDigest);

    EXPECT_THAT(runUpdate(), ElementsAre("combopicker.qfm", "levels/day #1.xml"));
    EXPECT_TRUE(isShown("fresh"));
    // The slash of the listed name becomes an underscore in storage, so the file needs no
    // subfolder.
    EXPECT_EQ(storage().read("levels_day #1.xml", rt::budget::DOWNLOAD_BYTES), "abc");
    EXPECT_EQ(storage().read("levels_day #1.xml.md5", rt::budget::DOWNLOAD_BYTES), upperCaseDigest);
    EXPECT_THAT(server.requests(FOLDER + "combopicker.qfm").at(0).rawQuery, MatchesRegex(R"(0\.[0-9]+)"));

    EXPECT_THAT(runUpdate(), IsEmpty());
    EXPECT_TRUE(isShown("fresh"));
    // The console holds the lines of both passes, so the single line must come from the second.
    EXPECT_EQ(countOnConsole("[DailyUpdater] No updates"), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Updater, APickerThatTheGuardSetAsideComesBackOnlyAsAnotherCopy)
{
    std::string layers;
    // Two thousand translucent layers make the picker costly to paint without hiding its button.
    for (int layer = 0; layer < 2000; ++layer)
        layers += "<rect width='1024' height='600' fill='#04ff8000'/>";
    offer("combopicker.qfm", {picker(button("slow") + layers)});
    runUpdate();
    {
        const test::SlowPainting painting(*this, 50ms);
        advance(host::ContentGuard::PERIOD * 3);
    }
    EXPECT_TRUE(isShown(PLAY));
    // Taking the errors also empties them, so the last check of this test sees only what came
    // later.
    EXPECT_THAT(take(errors), ElementsAre(HasSubstr("it is kept as")));

    // Its tag says that the listed copy is here, so the same copy is not fetched again; the packaged one shows.
    EXPECT_THAT(runUpdate(), IsEmpty());
    EXPECT_TRUE(isShown(PLAY));

    // Another body has another digest, which no longer agrees with the stored tag, so the file is
    // fetched again.
    rows.clear();
    offer("combopicker.qfm", {picker(button("fresh"))});
    EXPECT_THAT(runUpdate(), ElementsAre("combopicker.qfm"));
    EXPECT_TRUE(isShown("fresh"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Updater, AFailedFileKeepsItsOldCopyAndIsTriedAgain)
{
    const Lines failing{"cut", "forged", "missing"};
    for (const std::string& name : failing)
        offer(name, {"old"});
    runUpdate();

    rows.clear();
    // These fail in different ways: a reply that ends early, a complete one with the wrong digest,
    // and an error status whose body and digest do agree.
    offer("cut", {.body = std::string(100000, 'n'), .cutShort = true});
    offer("forged", {"evil"}, md5("new"));
    offer("missing", {"new", 404});
    offer("unwritable", {"new"});
    offer("sound", {"new"});
    // A folder that is not empty stands under the file's own name, so the finished download cannot
    // be put there.
    std::filesystem::create_directories(storage().path() / "unwritable" / "in the way");
    runUpdate();

    EXPECT_THAT(errors, AllOf(SizeIs(4), Each(HasSubstr("is not updated"))));
    for (const std::string& name : failing) {
        EXPECT_EQ(storage().read(name, rt::budget::DOWNLOAD_BYTES), "old");
        // The old tag has to stay with the old copy. If it were already the new one, the next pass
        // would take the file for up to date and not try again.
        EXPECT_EQ(storage().read(name + ".md5", rt::budget::DOWNLOAD_BYTES), md5("old"));
    }
    EXPECT_EQ(storage().read("sound", rt::budget::DOWNLOAD_BYTES), "new");
    EXPECT_THAT(runUpdate(), ElementsAre("cut", "forged", "missing", "unwritable"));
}

TEST_F(Updater, AListPastItsBudgetOnDiskStartsNothingAndAFileLongerThanListedFails)
{
    offer("small", {"old"});
    runUpdate();
    // Six files of 47 MiB make 282 MiB, past the 256 allowed, where five would make 235 and pass.
    // Nothing is really served for them, as the listed sizes alone must decide, and "small" is
    // held back with them.
    for (int file = 0; file < 6; ++file)
        rows +=
            R"(<file name="big)" + std::to_string(file) + R"(" md5="1" size=")" + std::to_string(47 << 20) + R"("/>)";
    offer("small", {"new"});
    EXPECT_THAT(runUpdate(), IsEmpty());
    EXPECT_EQ(countOnConsole("[DailyUpdater] the files of the update hold more than 256 MiB"), 1);

    rows.clear();
    offer("small", {"new"});
    // The row is written by hand because `offer` would list the true size. The digest fits the
    // long reply of 13 bytes, so only the listed size of 3 can make it fail.
    rows = R"(<file name="small" md5=")" + md5("new, and more") + R"(" size="3"/>)";
    server.reply(FOLDER, "<files>" + rows + "</files>");
    server.reply(FOLDER + "small", "new, and more");
    EXPECT_THAT(runUpdate(), ElementsAre("small"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("small is not updated: the reply holds more than 3 bytes")));
    EXPECT_EQ(storage().read("small", 3), "old");
}

TEST_F(Updater, NamesThatLeadOutOfTheStorageAreRefusedAndTheOthersGoOn)
{
    // The fourth name would resolve to a plain "x" inside the storage and is refused all the same:
    // a step upwards is enough, wherever the path ends.
    const Lines refused{"../stores/x.json", (dataHome() / "x").string(), "a/../../x", "a/b/../../x", ".."};
    for (const std::string& name : refused)
        offer(name, {"evil"});
    offer("good", {"good"});

    EXPECT_THAT(runUpdate(), ElementsAre("good"));
    EXPECT_THAT(errors, AllOf(SizeIs(refused.size()), Each(HasSubstr("is refused"))));
}

TEST_F(Updater, AVeryLongListIsWorkedOffOverSeveralStarts)
{
    for (int file = 0; file < 503; ++file)
        offer(std::to_string(file), {"level"});
    // One pass takes 500 files in the order of the list, which leaves the last three for the next
    // start.
    EXPECT_THAT(runUpdate(), SizeIs(500));
    EXPECT_THAT(runUpdate(), ElementsAre("500", "501", "502"));
}

TEST_F(Updater, AScreenThatLacksAPartIsReportedAndTheUpdateGoesOn)
{
    putInPackage("updater.qfm", picker(button("skipBtn")));
    offer("file", {"new"});
    EXPECT_THAT(runUpdate(), ElementsAre("file"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("could not load its screen")));
}

TEST_F(Updater, WithoutAUsableListThePickerComesAllTheSame)
{
    runUpdate();
    // The root element is never closed, so the list is malformed and its one complete row must not
    // be fetched.
    server.reply(FOLDER, "<files><file name='a' md5='1'/>");
    EXPECT_THAT(runUpdate(), IsEmpty());
    build.settings.erase("gameDataUrl");
    runUpdate();
    // One line for each pass: no list on the server, a malformed list, and no address to ask.
    EXPECT_EQ(countOnConsole("[DailyUpdater] XML Load error"), 3);
}

TEST_F(Updater, TheBarShowsTheMeanProgressAndSkipKeepsOnlyWhatIsComplete)
{
    offer("quick", {"1"});
    offer("slow", {.body = "2", .held = true});
    startUpdate();
    // The tag shows that "quick" is complete, and the logged request shows that "slow" is under
    // way. Both are needed before the bar can be measured.
    waitUntil([&] { return storage().exists("quick.md5") && !server.requests(FOLDER + "slow").empty(); });
    advanceFrames(1);
    // One file is complete and the other has nothing yet, a mean of one half, so 144 is the width
    // of the bar at half.
    EXPECT_EQ(shown("progressBar/done").width(), 144);
    EXPECT_FALSE(isShown("comboPicker"));

    click("skipBtn");
    // The held reply is let go after the skip, to show that a late arrival is neither stored nor
    // makes the picker load a second time.
    server.release();
    settle();
    advance(1s);
    EXPECT_TRUE(isShown(PLAY) && !isShown("updater"));
    EXPECT_THAT(debugLog, Contains("loading combopicker.qfm").Times(1));
    EXPECT_FALSE(storage().exists("slow"));
}

TEST_F(Updater, TheViewShrinksOnlyToFitAndCanBeSkippedWhileTheListIsAwaited)
{
    server.respond(FOLDER, {.held = true});
    startPicker({{"dup", ""}, {"stg", "noScale"}});
    const auto skipButton = [&] { return shown("skipBtn").stageTransform().map(rt::Point{}); };

    resizeWindow({700, 1100});
    EXPECT_EQ(skipButton(), (rt::Point{415, 748}));
    resizeWindow({900, 512});
    // This window halves the view and sets it 300 to the right: 415 lands at 507.5 and 748 at 374.
    // The larger window before it leaves the view at its own size.
    EXPECT_EQ(skipButton(), (rt::Point{300 + 415 / 2.0, 748 / 2.0}));

    // The list is still held at this point, so the skip must work without any answer from the
    // server.
    click("skipBtn");
    advance(0ms);
    EXPECT_TRUE(isShown(PLAY));
}

} // namespace
