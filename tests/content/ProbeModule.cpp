/*
 * Publishes a `Probe` through which a test watches and steers the module. The entry must define it
 * before a root is made, since the constructor looks it up and fills in its callbacks.
 */
#include "Probe.h"

#include "runtime/modules/ModuleEntry.h"
#include "runtime/time/Timer.h"

namespace test {

/// A static of an inline function is the kind that a careless build keeps loaded for good.
inline int countStart()
{
    // Begins again at 1 after a real unload; a module still loaded would count on to 2.
    static int starts = 0;
    return ++starts;
}

namespace {

using namespace std::chrono_literals;

class ProbeRoot : public rt::Clip
{
public:
    explicit ProbeRoot(const rt::Blueprint& blueprint) : Clip(blueprint), probe_(*rt::thisModule().find<Probe>("Probe"))
    {
        click_ = child("button").addEventListener(rt::PointerEvent::CLICK, [this] {
            // The test's hook runs before the count rises and the button moves.
            probe_.onClick();
            ++probe_.clicks;
            child("button").setX(200);
        });
        ticks_.repeat(1s, [this] { probe_.onTick(); });
        probe_.answer = [this] { return static_cast<int>(children().size()); };
        probe_.throwLater = [] {
            // Detached, so that the call stays scheduled with no subscription kept.
            rt::scheduler().after(0ms, [] { throw std::runtime_error("probe failed"); }).detach();
        };
    }

private:
    Probe& probe_;
    rt::Subscription click_;
    rt::Timer ticks_;
};

} // namespace
} // namespace test

MIREBLOOM_MODULE(domain)
{
    domain.define<test::Probe>("Probe").starts = test::countStart();
    domain.defineClass<test::ProbeRoot>("ProbeRoot");
}
