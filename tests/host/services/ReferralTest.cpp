/*
 * Checks the notices of an installation that are posted at the start, one to the maker and one to
 * a partner. The bridge extension supplies the device id, the package name, the referral and its
 * tag, and the loopback server stands for both destinations. The server keeps its requests from
 * one start to the next, so counts add up within a test and the latest notice is the last element.
 * What a destination has accepted is remembered across starts too.
 */
#include "ServicesTest.h"
#include "host/services/ReferralExtension.h"

namespace test {

namespace {

using namespace testing;

constexpr char BRIDGE[] = "com.vzl.extensions.referral";
constexpr char MAKER[] = "api/logInstall";
constexpr char PARTNER[] = "install/web_services/google_play_notification.php";

struct Referral : ServicesTest
{
    Referral()
    {
        // getReferral answers with names and values in turn: "utm_source" has the value "a b".
        addExtension(BRIDGE, R"({"init": {}, "getDeviceID": {"answer": "d/1"}, "getPackageName": {"answer": "air.pkg"},
                           "getReferral": {"answer": ["utm_source", "a b", "raw_referrer", "x=1&y=é"]}})");
    }

    void startWithTag(const rt::Value& tag)
    {
        // toJson() puts quotes around a text and leaves null bare, so a missing tag and the text
        // "null" can both be given.
        addExtension(BRIDGE, R"({"getReferralTag": {"answer": )" + rt::toJson(tag) + "}}");
        start();
        settle();
    }
};

TEST_F(Referral, TheNoticeHasFiveFieldsEncodedTwiceAndTheReferralsOwnEncodedOnce)
{
    startWithTag("a b");
    ASSERT_THAT(server.requests(MAKER), SizeIs(1));
    // form() has undone one encoding. "d/1" still reads "d%2F1" because it was encoded twice,
    // while the fields with the prefix ref_ were encoded once and read plain.
    EXPECT_EQ(server.requests(MAKER)[0].form(), (LoopbackServer::Table{{"package_name", "air.pkg"},
                                                                       {"device_id", "d%2F1"},
                                                                       {"referral_tag", "a%20b"},
                                                                       {"referral_data", "x%3D1%26y%3D%C3%A9"},
                                                                       {"context", "amazon"},
                                                                       {"ref_utm_source", "a b"},
                                                                       {"ref_raw_referrer", "x=1&y=é"}}));
    EXPECT_THAT(server.requests("api/logStat")[0].query, Contains(Pair("device", "d/1")));

    // A null tag and the text "null" are both sent as an empty field.
    for (const rt::Value& none : {rt::Value(), rt::Value("null")}) {
        startWithTag(none);
        EXPECT_THAT(server.requests(MAKER).back().body, HasSubstr("referral_tag=&"));
    }
    // None of the tags used here is one that concerns the partner. The next test uses one that
    // does.
    EXPECT_THAT(server.requests(PARTNER), IsEmpty());
}

TEST_F(Referral, EachDestinationIsToldAtEveryStartUntilItAccepts)
{
    struct Start
    {
        LoopbackServer::Response maker, partner;
        std::size_t toMaker, toPartner;
    };
    // Status 500 is a refusal for both, whatever the body. The partner accepts with any text, so
    // its count stays at 2 after the second start. The maker has to answer "true": "false" and an
    // empty body lead to another notice, and its count stays at 4 once the fourth start is
    // accepted.
    const Start starts[] = {{{"true", 500}, {"", 500}, 1, 1},
                            {{"false"}, {"anything"}, 2, 2},
                            {{""}, {}, 3, 2},
                            {{"true"}, {}, 4, 2},
                            {{}, {}, 4, 2}};
    for (const Start& next : starts) {
        server.respond(MAKER, next.maker);
        server.respond(PARTNER, next.partner);
        startWithTag("appebee");
        EXPECT_THAT(server.requests(MAKER), SizeIs(next.toMaker));
        EXPECT_THAT(server.requests(PARTNER), SizeIs(next.toPartner));
    }

    using host::ReferralExtension;
    // Logging is turned on before the extra run, whose lines are read back. They show that the run
    // stops because the notice was already accepted.
    ReferralExtension::setLoggingEnabled(true);
    ReferralExtension::run();
    EXPECT_EQ(ReferralExtension::getLog(2), "Running transmitter for appebee\nAlready transmitted succesfully");
}

TEST_F(Referral, AFailingBridgeStillGetsANoticeSent)
{
    // The failures add up, so by the start none of the five functions gives an answer, and the
    // notice is filled with substitutes such as "unknown(2)".
    for (const std::string function : {"init", "getDeviceID", "getPackageName", "getReferral", "getReferralTag"})
        addExtension(BRIDGE, R"({")" + function + R"(": {"failure": "broken"}})");
    start();
    settle();
    // at() throws if no notice was sent, which fails the test and does not read past the end.
    EXPECT_THAT(server.requests(MAKER).at(0).form(),
                IsSupersetOf({Pair("device_id", "x100000-00000000"), Pair("package_name", "unknown(2)"),
                              Pair("referral_tag", "unknown(2)"), Pair("ref_transmitted", "false")}));
}

} // namespace

} // namespace test
