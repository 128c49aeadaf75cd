#pragma once

#include "Dice.h"
#include "ScriptedWeb.h"
#include "game/support/GameHarness.h"

namespace test {

/// The real game in the showcase build with every overlay on, on the simulated phone, with every service answering.
class Showcase : public GameHarness
{
public:
    Showcase();
    ~Showcase() override;

    /// From now on each service, and each function of the phone, works or fails in some way of its own.
    void upsetServer(Dice& dice);
    void upsetPhone(Dice& dice);
    /// Every SDK reports the same thing, unasked: something that one of them has to report.
    void raiseStrayEvent(Dice& dice);

    /// What has gone to standard error about exceptions that nobody caught.
    Lines uncaughtErrors() const;

    ScriptedWeb web;
    /// The sound reply at each path of the server.
    const Table replies;
    const rt::Value phone;

private:
    Table soundReplies() const;
};

/// 1, or what --gtest_random_seed says.
std::uint64_t chosenSeed();

} // namespace test
