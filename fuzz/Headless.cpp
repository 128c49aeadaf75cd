#include "Headless.h"

namespace fuzz {
namespace {

test::RuntimeHarness& harness()
{
    // Never destroyed: at exit Qt's thread data goes before the statics of a program, and its windows need it.
    static auto* const harness = new test::RuntimeHarness;
    return *harness;
}

} // namespace

test::RuntimeHarness& freshRuntime()
{
    harness().startRuntime();
    harness().errors.clear();
    harness().consoleLines.clear();
    return harness();
}

test::RuntimeHarness& runningRuntime()
{
    static test::RuntimeHarness& started = freshRuntime();
    started.errors.clear();
    return started;
}

} // namespace fuzz
