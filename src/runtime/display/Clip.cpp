/*
 * Keeps the children of a container in step with the current frame of a symbol. Going to a frame,
 * by request or by playing on, leads through `enterFrame`, which renews the frame subscription,
 * places the children and then runs the script.
 */
#include "runtime/display/Clip.h"

#include "runtime/display/ChildBuilder.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>

namespace rt {

Clip::Clip(const Blueprint& blueprint)
    : library_(blueprint.library), symbol_(blueprint.symbol), overrides_(blueprint.overrides),
      placed_(symbol_.children.size()), playing_(symbol_.plays && !symbol_.frames.front().stops)
{
    setName(blueprint.name);
    placeChildren();
}

std::shared_ptr<Clip> Clip::create(const Blueprint& blueprint)
{
    std::shared_ptr<Clip> clip = blueprint.library->construct(blueprint);
    // If the constructor went to another frame, `enterFrame` has seen to that frame's script
    // already.
    if (clip->frame_ == 1)
        clip->runScript();
    return clip;
}

std::optional<int> Clip::findLabel(std::string_view label) const
{
    const auto found = std::ranges::find(symbol_.frames, label, &Symbol::Frame::label);
    if (found == symbol_.frames.end())
        return std::nullopt;
    return static_cast<int>(found - symbol_.frames.begin()) + 1;
}

void Clip::showFrame(int frame)
{
    playing_ = false;
    enterFrame(std::clamp(frame, 1, frameCount()));
}

void Clip::playFrom(std::string_view label)
{
    if (const std::optional<int> frame = findLabel(label)) {
        playing_ = true;
        enterFrame(*frame);
    }
}

void Clip::enterFrame(int frame)
{
    playing_ = playing_ && !symbol_.frames[frame - 1].stops;
    // Comes before the early return, so that `playFrom` on the present frame still starts the
    // clip.
    followFrames();
    if (frame == frame_)
        return;
    // A child or a script may drop the last reference to this clip. `lock` gives null during
    // construction, where `shared_from_this` would throw.
    const std::shared_ptr<Node> held = weak_from_this().lock();
    frame_ = frame;
    placeChildren();
    // If a child's code has turned the clip further, the inner call has dealt with the script of
    // the newer frame.
    if (frame_ == frame)
        runScript();
}

/// A child's own code may turn this clip to another frame meanwhile, so every step looks at the frame afresh.
void Clip::placeChildren()
{
    const auto belongs = [this](std::size_t index) {
        const int frame = symbol_.children[index].frame;
        return frame == 0 || frame == frame_;
    };
    // The slot is emptied before `removeChild` runs listeners, so a nested call finds it already
    // null.
    for (std::size_t index = 0; index < placed_.size(); ++index)
        if (placed_[index] && !belongs(index))
            removeChild(*std::exchange(placed_[index], nullptr));

    std::size_t depth = 0;
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        if (!placed_[index] && belongs(index)) {
            placed_[index] = buildChild(symbol_.children[index], library_, overrides_);
            addChildAt(placed_[index], depth);
        }
        if (const std::string& label = symbol_.children[index].shownOn; placed_[index] && !label.empty())
            placed_[index]->setVisible(label == symbol_.frames[frame_ - 1].label);
        // The next new child goes right above this one: with the first and third child in place,
        // the second lands between them. Nodes that code has moved elsewhere don't count.
        if (placed_[index] && placed_[index]->parent() == this)
            depth = std::ranges::find(children(), placed_[index]) - children().begin() + 1;
    }
}

void Clip::runScript()
{
    if (const auto script = scripts_.find(frame_); script != scripts_.end())
        script->second.callGuarded();
}

void Clip::followFrames()
{
    const bool follow = playing_ && stage() && frameCount() > 1;
    frames_ = follow ? scheduler().onFrame([this] { playOn(); }) : Subscription();
}

void Clip::playOn()
{
    // Strides are powers of two, so clips that turn less often still turn together, and with what sways.
    Stage& on = *stage();
    // Wraps at the end: of three frames, 1 leads to 2 and 3 leads to 1.
    if (scheduler().frameNumber() % on.frameStride() == 0)
        on.step(*this, [this] { enterFrame(frame_ % frameCount() + 1); });
}

} // namespace rt
