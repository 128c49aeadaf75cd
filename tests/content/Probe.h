#pragma once

#include "runtime/modules/Domain.h"

namespace test {

/// What the probe module shows of itself to a test.
struct Probe : rt::Definition
{
    /// How often the module's entry has run, by the count of one of its statics.
    int starts = 0;
    int clicks = 0;
    /// Called in the middle of the module's click handler.
    rt::Action onClick;
    /// Called every second by the module's timer.
    rt::Action onTick;
    /// Code of the module.
    rt::Callback<int()> answer;
    rt::Action throwLater;
};

} // namespace test
