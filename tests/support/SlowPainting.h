#pragma once

#include "runtime/events/Subscription.h"
#include "runtime/media/Bitmap.h"
#include "support/RuntimeHarness.h"

namespace test {

/// The window of a slow machine: after every frame it repaints what has changed, as the real window does on its way to
/// sleep, and each shape, surface or text that it draws charges the main thread `perMillionPixels` of processor time
/// for each million pixels that it fills, while it draws. So content that is dear to paint costs the main thread in
/// proportion, on the virtual clock, in the middle of the work that paints it.
class SlowPainting
{
public:
    /// Starts with the next frame of the runtime that is running, and ends with it.
    SlowPainting(RuntimeHarness& harness, rt::Milliseconds perMillionPixels);

    /// Spends the time that filling so many pixels takes.
    void fill(double pixels);

private:
    void repaint();

    RuntimeHarness& harness_;
    rt::Milliseconds perMillionPixels_;
    rt::Bitmap window_;
    /// Milliseconds, of which only whole ones are spent.
    double owed_ = 0;
    rt::Subscription frames_;
};

} // namespace test
