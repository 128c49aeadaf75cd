/*
 * Checks how calls to device extensions turn out when the extension is absent, fails or answers
 * with the wrong kind of value, and how the device id is derived. Tests launch a run and then
 * script the replies with addExtension, where a JSON list gives successive calls their successive
 * replies. The id ties the parts together: a text from the extension, a network interface or the
 * app storage is hashed with the two checksums tested at the end.
 */
#include "host/bridges/Checksums.h"
#include "host/bridges/DeviceId.h"
#include "host/bridges/Kivo.h"
#include "host/bridges/WrapperTools.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;
using host::Kivo;
using host::WrapperTools;
using Bridges = HostTest;

constexpr char TOOLS[] = "com.holvane.wrappertools";

TEST_F(Bridges, KivoTellsAMissingExtensionFromAFailure)
{
    launch();
    EXPECT_EQ(Kivo::getKivo(), "unknown");
    // The three replies are used up in order: a text is passed on, a failure gives an empty text
    // and an answer that is no text gives no value, so a caller can tell these apart from the
    // missing extension's "unknown".
    addExtension("com.vzl.kivo", R"({"getKivo": [{"answer": "K1"}, {"failure": "broken"}, {"answer": 5}]})");
    EXPECT_EQ(Kivo::getKivo(), "K1");
    EXPECT_EQ(Kivo::getKivo(), "");
    EXPECT_EQ(Kivo::getKivo(), std::nullopt);
}

TEST_F(Bridges, WrapperToolsFallsBackWithoutItsExtensionAndOnFailure)
{
    launch();
    EXPECT_EQ(WrapperTools::getInstalledPackageIDs(), std::nullopt);
    EXPECT_EQ(WrapperTools::getLocaleCountry(), "");
    EXPECT_EQ(WrapperTools::getMouseX(), -1);

    // With the extension present the methods differ. A number in place of the package text throws,
    // and so does the country, which has no reply here, while the mouse position falls back to -1
    // or, for a text, to 0.
    addExtension(TOOLS, R"({"getInstalledPackages": {"answer": 7}, "getMouseY": {"answer": "far"}, "logDebug": {}})");
    EXPECT_THROW(WrapperTools::getInstalledPackageIDs(), std::runtime_error);
    EXPECT_THROW(WrapperTools::getLocaleCountry(), std::runtime_error);
    EXPECT_EQ(WrapperTools::getMouseX(), -1);
    EXPECT_EQ(WrapperTools::getMouseY(), 0);

    // This call has no reply either, but its failure is caught and logged through the same
    // extension instead of being thrown.
    WrapperTools::chartBoostShowInterstitial();
    EXPECT_THAT(callLines(TOOLS), IsSupersetOf({"chartBoostShowInterstitial[]",
                                                R"(logDebug["WrapperTools","chartBoostShowInterstitial Error"])"}));
}

TEST_F(Bridges, PackageRowsShorterThanTenCharactersAreSkipped)
{
    launch();
    // The ten characters are counted over the whole row: com.a.one has only nine, but its row is
    // longer. A row without a tab gives an empty label entry, and com.a.two, whose second column
    // is empty, gives none, so the two lists must not be paired by index.
    addExtension(TOOLS, R"({"getInstalledPackages":
        {"answer": "123456789\n1234567890\ncom.a.one\tOne\tmore\ncom.a.two\t\tTwo\n"}})");
    EXPECT_THAT(*WrapperTools::getInstalledPackageIDs(), ElementsAre("1234567890", "com.a.one", "com.a.two"));
    EXPECT_THAT(*WrapperTools::getInstalledPackageLabels(), ElementsAre(std::nullopt, "One"));
}

TEST_F(Bridges, SdkEventsAreLoggedOnceHoweverOftenTheSdkIsStarted)
{
    launch();
    addExtension(TOOLS);
    for (int i = 0; i < 2; ++i) {
        WrapperTools::initGameCircle();
        WrapperTools::initChartBoost("id", "signature");
    }
    // Drops the calls made by the two rounds of starting, so that a listener registered twice
    // would show as doubled lines.
    deviceCalls.clear();
    device.raise(TOOLS, {"qfGameCircleReady", "ok"});
    EXPECT_THAT(callLines(TOOLS),
                ElementsAre(HasSubstr("GameCircle Ready Event: "), R"(logDebug["EVENT","qfGameCircleReady"])"));
}

TEST_F(Bridges, TheDeviceIdHashesTheNativeTextAnAddressOrAStoredText)
{
    launch();
    // The first entry with the flags true and false is used, here abc. Its id is the CRC-32 and
    // the Adler-32 of that text, the same values as in the checksum test below.
    networkInterfaces = {{"down", false, false}, {"child", true, true}, {"abc", true, false}, {"later", true, false}};
    EXPECT_EQ(WrapperTools::getDeviceID(), "352441C2-024D0127");

    networkInterfaces->clear();
    // With no interface left the stored text counts, but ab is too short to be kept: a text of at
    // least 128 digits and hyphens takes its place, and later calls hash that one again.
    rt::appStorage().write(".uniqid", "ab");
    const std::string id = WrapperTools::getDeviceID();
    const std::string stored = rt::appStorage().read(".uniqid", rt::budget::DOWNLOAD_BYTES);
    EXPECT_THAT(stored, AllOf(SizeIs(Ge(128u)), MatchesRegex("[0-9-]+")));
    EXPECT_EQ(id, host::hashDeviceText(stored));
    launch({}, 2);
    EXPECT_EQ(WrapperTools::getDeviceID(), id);

    addExtension(TOOLS, R"({"getAndroidID": [{"answer": "abc"}, {"failure": "broken"}]})");
    EXPECT_EQ(WrapperTools::getDeviceID(), "352441C2-024D0127");
    EXPECT_EQ(WrapperTools::getDeviceID(), id);
}

TEST_F(Bridges, AKeptDeviceIdPastItsBudgetIsSetAsideAndAnotherMade)
{
    launch();
    networkInterfaces.emplace();
    // One byte over the budget is enough for the text to be moved aside whole; the new text must
    // fit, since it is read back under the same budget.
    const std::string large(rt::budget::DEVICE_ID_BYTES + 1, '7');
    rt::appStorage().write(".uniqid", large);

    const std::string id = WrapperTools::getDeviceID();
    EXPECT_EQ(id, host::hashDeviceText(rt::appStorage().read(".uniqid", rt::budget::DEVICE_ID_BYTES)));
    EXPECT_EQ(rt::appStorage().read(".uniqid.unreadable", rt::budget::DOWNLOAD_BYTES), large);
    EXPECT_THAT(errors, ElementsAre(HasSubstr(".uniqid holds more than 1,024 bytes")));
}

TEST(Checksums, CoverRangesAndPieces)
{
    EXPECT_EQ(host::Adler::checkSum("--abc", 2), 0x024D0127u);
    EXPECT_EQ(host::Adler::checkSum("-abc-", 1, 3), 0x024D0127u);
    // A range that starts past the end covers nothing, and the Adler-32 of nothing is 1.
    EXPECT_EQ(host::Adler::checkSum("abc", 9, 9), 1u);

    host::CRC32 crc;
    // The empty piece in the middle must leave the running value alone, so that the result is that
    // of abc in one go.
    for (const std::string_view piece : {std::string_view("a"), std::string_view(), std::string_view("bc")})
        crc.update(piece);
    EXPECT_EQ(crc.getValue(), 0x352441C2u);
}

} // namespace

} // namespace test
