/*
 * Checks folders, drafts and the local stores that keep their values as JSON files in the folder
 * `stores`. Tests change a store through the runtime, let the harness's clock run or start the
 * runtime again, and then look at the files themselves. The budgets for size, number of values and
 * depth are tried on both sides of their limits. Failures are expected as lines in `errors`, which
 * a test empties when it wants to see just the next ones.
 */
#include "runtime/base/Budgets.h"
#include "runtime/storage/LocalStore.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;
using namespace testing;

/// While it lives, writing fails after a few bytes, as on a full disk. Unlike a read-only folder, this stops root too.
class FullDisk
{
public:
    FullDisk()
    {
        // Passing the file size limit raises this signal, which by default ends the process.
        // Ignored, it leaves the write to fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Just the soft limit is lowered. The hard limit stays as it was, since a process without
        // privileges could not raise it again in the destructor.
        const rlimit small{4, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

struct Storage : Test, test::RuntimeHarness
{
    Storage() { startRuntime(); }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        // Directory entries come in no particular order, so callers compare a single name or just
        // the number of names.
        for (const auto& entry : std::filesystem::directory_iterator(stores.path()))
            names.push_back(entry.path().filename());
        return names;
    }

    rt::Folder stores{dataHome() / "com.example.test" / "stores"};
};

TEST_F(Storage, NoNameLeadsOutOfAFolder)
{
    const rt::Folder inner(stores.path() / "inner");
    stores.write("secret", "kept");
    // This climbs but stays inside `inner`, so it is allowed and ends up as b/c. The zero byte
    // shows that contents are kept by length.
    inner.write("a/../b/c", std::string("x\0y", 3));
    EXPECT_EQ(stores.read("inner/b/c", rt::budget::DOWNLOAD_BYTES), std::string("x\0y", 3));

    // The last name holds a zero byte after "b/c". Cut off there, it would name the file just
    // written, and the checks below would find it.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../secret", "b/../../secret", "b/",
                                                            stores.path() / "secret", std::string("b/c\0d", 5)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(inner.exists(name));
        EXPECT_FALSE(inner.tryRead(name, rt::budget::DOWNLOAD_BYTES));
        EXPECT_THROW(inner.write(name, "lost"), std::runtime_error);
        EXPECT_THROW(inner.remove(name), std::runtime_error);
    }
    EXPECT_EQ(stores.read("secret", rt::budget::DOWNLOAD_BYTES), "kept");
}

TEST_F(Storage, OnlyAPlainFileCanBeRead)
{
    stores.write("folder/file", "");
    // An empty file gives an empty text, which differs from the empty optional for a file that
    // cannot be read.
    EXPECT_EQ(stores.tryRead("folder/file", rt::budget::DOWNLOAD_BYTES), "");
    stores.remove("folder/file");
    // Removing a file that is already gone is no error.
    stores.remove("folder/file");

    EXPECT_THAT([&] { stores.read("folder/file", rt::budget::DOWNLOAD_BYTES); },
                ThrowsMessage<std::runtime_error>(HasSubstr("folder/file")));
    EXPECT_FALSE(stores.exists("folder"));
    EXPECT_FALSE(stores.tryRead("folder", rt::budget::DOWNLOAD_BYTES));
}

TEST_F(Storage, ADraftTakesItsFilesPlaceOnlyWhenKeptAndLeavesNoNameBehind)
{
    stores.write("file", "old");
    // This draft is destroyed at the end of the statement without being kept. The listing below
    // shows that nothing of it stays in the folder.
    stores.draft().append("dropped");
    rt::Folder::Draft draft = stores.draft();
    draft.append("ne");
    draft.append("w");
    // The limit equals the file's three bytes, so a file exactly as large as the limit can still
    // be read.
    EXPECT_EQ(stores.read("file", 3), "old");
    draft.keepAs("file");
    EXPECT_EQ(stores.read("file", 3), "new");

    rt::Folder::Draft once = stores.draft();
    once.append("read where it lies");
    const rt::Folder::Stream stream = once.openAndForget();
    // The stream is still open here, but its file no longer has a name in the folder.
    EXPECT_THAT(files(), ElementsAre("file"));
    std::string text(32, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), stream.get()));
    EXPECT_EQ(text, "read where it lies");
    EXPECT_THROW(stores.draft().keepAs("../outside"), std::runtime_error);
}

TEST_F(Storage, StoresOfAnyNameLastToTheNextRunApartFromEachOther)
{
    // With over 400 characters, these names pass the 255 bytes that common file systems allow for
    // one. They differ in the last character alone, so merely cutting them short would make one
    // file of two stores. Likewise "a/b" and "a%2Fb" would meet if slashes were escaped but
    // percent signs were not.
    const std::string tooLong(400, '/');
    const std::vector<std::string> names{"game", "", "..", "../game", "a/b", "a%2Fb", tooLong + "1", tooLong + "2"};
    for (const std::string& name : names) {
        rt::localStores().open(name).set("name", name);
        rt::localStores().open(name).set("dropped", 1);
        rt::localStores().open(name).remove("dropped");
    }

    // No time has passed since the changes, so they reach the files without the usual delay of a
    // second.
    startRuntime();

    for (const std::string& name : names)
        EXPECT_EQ(rt::localStores().open(name).values(), (rt::Value::Object{{"name", name}}));
    EXPECT_THAT(files(), SizeIs(names.size()));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Storage, AStreamOfChangesIsWrittenOnceASecondAndNoChangeNever)
{
    rt::LocalStore& store = rt::localStores().open("game");
    for (int score = 1; score <= 10; ++score) {
        // The checks run at 0, 100 and so on to 900 ms, and the last advance reaches 1000 ms. The
        // first change starts the second, and later ones must not put the write off.
        EXPECT_FALSE(stores.exists("game.json"));
        store.set("score", score);
        advance(100ms);
    }
    EXPECT_EQ(stores.tryRead("game.json", rt::budget::DOWNLOAD_BYTES), R"({"score":10})");

    // With the file gone, a needless write would show by bringing it back.
    stores.remove("game.json");
    store.set("score", 10);
    store.remove("absent");
    advance(2s);
    EXPECT_FALSE(stores.exists("game.json"));
}

TEST_F(Storage, AnUnreadableStoreIsSetAsideAndBegunAfresh)
{
    // Well formed, but past what any real store needs.
    const std::string large = R"({"k":")" + std::string(rt::budget::STORE_BYTES, 'x') + R"("})";
    // One text is cut off, one is well formed but no object, and one is too large. The runtime
    // starts anew each time so that the store is read from its file again.
    for (const std::string& damaged : {std::string(R"({"score":1)"), std::string("[1]"), large}) {
        stores.write("game.json", damaged);
        startRuntime();
        EXPECT_THAT(rt::localStores().open("game").values(), IsEmpty());
    }

    // Files set aside earlier are not overwritten: the first takes the plain suffix, and later
    // ones count on from 2.
    EXPECT_EQ(stores.tryRead("game.json.unreadable", rt::budget::DOWNLOAD_BYTES), R"({"score":1)");
    EXPECT_EQ(stores.tryRead("game.json.unreadable-2", rt::budget::DOWNLOAD_BYTES), "[1]");
    EXPECT_EQ(stores.tryRead("game.json.unreadable-3", rt::budget::DOWNLOAD_BYTES), large);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("game.json"), HasSubstr("game.json"),
                                    HasSubstr("(game.json holds more than 1 MiB) and begins afresh")));
}

rt::Value nested(int depth)
{
    rt::Value value;
    // Each turn wraps the value in a list of one, so a depth of 2 gives [[null]] and a depth of 0
    // the bare value.
    for (int level = 0; level < depth; ++level)
        value = rt::Value::List{value};
    return value;
}

TEST_F(Storage, AChangeThatCouldNotBeReadBackIsRefusedAndTheFileStaysAsItWas)
{
    rt::LocalStore& store = rt::localStores().open("game");
    store.set("score", 1);
    ASSERT_TRUE(store.flush());

    const std::pair<rt::Value, std::string> refused[] = {
        {rt::Value::List(rt::budget::JSON_VALUES, 0), "game.json with that change holds more than 100,000 values"},
        {nested(250), "game.json with that change nests more than 200 levels deep"},
        {std::string(rt::budget::STORE_BYTES, 'x'), "game.json with that change holds more than 1 MiB"},
    };
    for (const auto& [value, line] : refused) {
        EXPECT_FALSE(store.set("score", value));
        // Emptying the record lets each turn see its own line alone.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(line)));
    }
    // Together they are refused, though the first alone would be taken.
    EXPECT_THROW(store.setAll({{"lives", 3}, {"levels", rt::Value::List(rt::budget::JSON_VALUES, 0)}}),
                 std::runtime_error);
    // Names that are not UTF-8 would be written as the same replacement, and read back as one member; so would the
    // names inside a member. A text that is not would be read back otherwise.
    const rt::Value::Object notUtf8[] = {
        {{"\xff", -123}, {"\xfe", -122}},
        {{"lives", rt::Value::Object{{"\xff", 1}, {"\xfe", 2}}}},
        {{"name", "Ren\xe9"}},
    };
    for (const rt::Value::Object& changes : notUtf8) {
        EXPECT_THAT([&] { store.setAll(changes); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(
                        "game.json with that change: a name or a text in it is not UTF-8, and could not be written")));
    }
    // Long enough for a delayed write, had a refused change left one pending.
    advance(2s);

    EXPECT_EQ(store.values(), (rt::Value::Object{{"score", 1}}));
    EXPECT_EQ(stores.read("game.json", rt::budget::STORE_BYTES), R"({"score":1})");
}

TEST_F(Storage, AStoreAsLargeAsItsBudgetsAllowIsWrittenAndReadBack)
{
    rt::LocalStore& store = rt::localStores().open("game");
    // With the store's own object, 100,000 values.
    ASSERT_TRUE(store.set("a", rt::Value::List(50'000, 0)));
    // The two lists hold 99,997 numbers; the lists themselves and the object make it 100,000. One
    // more number is therefore refused.
    ASSERT_TRUE(store.set("b", rt::Value::List(49'997, 0)));
    EXPECT_FALSE(store.set("c", 0));
    store.remove("b");
    // The store's object is the first level, so 199 lists inside it reach 200 and 200 lists pass
    // the limit.
    EXPECT_TRUE(store.set("c", nested(199)));
    EXPECT_FALSE(store.set("d", nested(200)));
    // `{"t":"` and `"}` around the text.
    rt::LocalStore& text = rt::localStores().open("text");
    EXPECT_TRUE(text.set("t", std::string(rt::budget::STORE_BYTES - 8, 'x')));
    EXPECT_FALSE(text.set("t", std::string(rt::budget::STORE_BYTES - 7, 'x')));
    // The size is that of the store after the change, so the old text does not count along with
    // the new one.
    EXPECT_TRUE(text.set("t", std::string(rt::budget::STORE_BYTES - 8, 'y'))) << "a change that makes it no larger";
    EXPECT_THAT(std::exchange(errors, {}), SizeIs(3));
    const rt::Value::Object written = store.values();

    startRuntime();

    EXPECT_EQ(rt::localStores().open("game").values(), written);
    EXPECT_EQ(rt::localStores().open("text").get("t").text(), std::string(rt::budget::STORE_BYTES - 8, 'y'));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Storage, AStoreThatCannotBeWrittenKeepsItsFileAndGoesOnInMemory)
{
    rt::LocalStore& store = rt::localStores().open("game");
    store.set("score", 1);
    ASSERT_TRUE(store.flush());

    bool flushed = true;
    {
        const FullDisk full;
        store.set("score", 2);
        advance(1s);
        store.set("score", 3);
        // The result is checked after the block, because the limit holds for the whole process,
        // including any file to which test results are written.
        flushed = store.flush();
    }
    EXPECT_FALSE(flushed);
    // Both the delayed write and the flush failed, yet one line is reported.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("game.json")));
    EXPECT_THAT(files(), ElementsAre("game.json"));
    EXPECT_EQ(stores.read("game.json", rt::budget::DOWNLOAD_BYTES), R"({"score":1})");
    EXPECT_EQ(store.get("score"), 3);

    // There is room again, so stopping writes the value that had been held in memory.
    stop();
    EXPECT_EQ(stores.read("game.json", rt::budget::DOWNLOAD_BYTES), R"({"score":3})");
}

} // namespace
