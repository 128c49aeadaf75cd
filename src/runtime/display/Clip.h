#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Symbol.h"

#include <map>

namespace rt {

/// An instance of a symbol: a container whose children follow its frame. Frames count from 1. One that plays turns to
/// its next frame in each frame of the program, or less often when that is dear, but never skips a frame.
///
/// Its name and the children of its first frame are there when the constructor of a derived class runs.
class Clip : public Container
{
public:
    explicit Clip(const Blueprint& blueprint);

    /// Makes a clip of the symbol's class, and runs the script of its first frame.
    static std::shared_ptr<Clip> create(const Blueprint& blueprint);

    int currentFrame() const { return frame_; }
    int frameCount() const { return static_cast<int>(symbol_.frames.size()); }
    /// The frame that has this label.
    std::optional<int> findLabel(std::string_view label) const;

    /// Goes to a frame, or the nearest that there is, and rests there. Its children exist, and its script has run, by
    /// the time this returns. Going to the present frame changes nothing.
    void showFrame(int frame);
    /// Goes to a label and runs on from there while it is on the stage. An unknown label changes nothing.
    void playFrom(std::string_view label);

    /// Runs `script` whenever the frame is entered.
    void setFrameScript(int frame, Action script) { scripts_[frame] = std::move(script); }

protected:
    void stageChanged() override { followFrames(); }

private:
    void enterFrame(int frame);
    void placeChildren();
    void runScript();
    void followFrames();
    /// Turns to the next frame, as often as the stage's stride lets what changes from frame to frame step.
    void playOn();

    std::shared_ptr<SymbolLibrary> library_;
    const Symbol& symbol_;
    std::vector<Override> overrides_;
    /// The node of each of the symbol's children; null for those of other frames.
    std::vector<std::shared_ptr<Node>> placed_;
    std::map<int, Action> scripts_;
    int frame_ = 1;
    bool playing_;
    Subscription frames_;
};

} // namespace rt
