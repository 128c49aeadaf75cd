#include "runtime/display/ChildBuilder.h"

#include "runtime/base/Text.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

struct ContentBuilder
{
    const ChildPlan& plan;
    const std::shared_ptr<SymbolLibrary>& library;
    const std::vector<Override>& overrides;
    const Override& own;

    std::shared_ptr<Node> operator()(const ChildPlan::OfClip& content) const
    {
        // A group is only a part of the symbol around it, so that symbol's overrides reach into it.
        const bool group = content.symbol->name.empty();
        const auto clip = Clip::create({library, *content.symbol, plan.name, group ? overrides : content.overrides});
        if (const std::string& frame = own.frame.empty() ? content.frame : own.frame; !frame.empty())
            clip->showFrame(clip->findLabel(frame).value_or(toInt(parseNumber(frame).value_or(1))));
        return clip;
    }

    std::shared_ptr<Node> operator()(const ChildPlan::OfPicture& content) const
    {
        const Rect crop = own.image ? Rect{0, 0, own.image->size().width, own.image->size().height} : content.crop;
        auto picture =
            std::make_shared<Picture>(own.image ? own.image : content.image, content.box, crop, content.slice);
        picture->setKeepsPixels(content.keepsPixels);
        return picture;
    }

    std::shared_ptr<Node> operator()(const ChildPlan::OfText& content) const
    {
        const auto field = std::make_shared<TextField>(content.format, content.box);
        field->setText(own.text.value_or(content.text));
        field->setWordWrap(content.wrap);
        field->setVerticalAlign(content.verticalAlign);
        if (content.editable)
            field->setInteraction(TextField::Interaction::Editable);
        return field;
    }

    std::shared_ptr<Node> operator()(const ChildPlan::OfShape& content) const
    {
        return std::make_shared<Shape>(content.box, content.style);
    }
};

void turnPageOnClick(Node& node, const std::string& label)
{
    node.addEventListener(PointerEvent::CLICK,
                          [&node, label] {
                              for (Container* around = node.parent(); around; around = around->parent()) {
                                  auto* clip = dynamic_cast<Clip*>(around);
                                  if (const std::optional<int> frame = clip ? clip->findLabel(label) : std::nullopt)
                                      return clip->showFrame(*frame);
                              }
                          })
        .detach();
}

/// Moves by the difference to the last frame's swing, so that code may go on placing the node.
void swing(Node& node, Sway::Property property, double by)
{
    switch (property) {
    case Sway::Property::X:
        return node.setX(node.x() + by);
    case Sway::Property::Y:
        return node.setY(node.y() + by);
    case Sway::Property::Alpha:
        return node.setAlpha(node.alpha() + by);
    case Sway::Property::Scale:
        return node.setScale(node.scaleX() + by, node.scaleY() + by);
    case Sway::Property::Rotation:
        return node.setRotation(node.rotation() + by);
    }
}

/// A sway of two seconds or more barely moves from one frame to the next. All such sways step together, in every other
/// frame, so that a still screen with a few of them repaints only half as often.
constexpr double SLOW_SWAY_FRAMES = 60;

void swayWhileOnStage(Node& node, const Sway& sway)
{
    struct State
    {
        double turns;
        double offset = 0;
        Subscription frames;
    };
    const auto state = std::make_shared<State>(State{sway.phase});
    const std::uint64_t stride = sway.frames >= SLOW_SWAY_FRAMES ? 2 : 1;
    const auto step = [&node, sway, &state = *state](std::uint64_t frames) {
        const double offset = sway.by * std::sin(2 * std::numbers::pi * state.turns);
        swing(node, sway.property, offset - std::exchange(state.offset, offset));
        state.turns += static_cast<double>(frames) / sway.frames;
    };
    if (sway.property != Sway::Property::Alpha)
        node.setInMotion(true);
    step(stride);
    // Strides are powers of two, so sways that step less often because the stage's repaint is dear still step together.
    // It steps only while on a stage, which counts what each swing makes cast again.
    const auto onItsFrames = [&node, step, stride] {
        Stage& on = *node.stage();
        const std::uint64_t every = stride * on.frameStride();
        if (scheduler().frameNumber() % every == 0)
            on.step(node, [&] { step(every); });
    };
    node.addEventListener(Node::ADDED_TO_STAGE,
                          [state, onItsFrames] { state->frames = scheduler().onFrame(onItsFrames); })
        .detach();
    node.addEventListener(Node::REMOVED_FROM_STAGE, [state] { state->frames.cancel(); }).detach();
}

} // namespace

std::shared_ptr<Node> buildChild(const ChildPlan& plan, const std::shared_ptr<SymbolLibrary>& library,
                                 const std::vector<Override>& overrides)
{
    const auto found = std::ranges::find(overrides, plan.name, &Override::name);
    const Override own = found == overrides.end() ? Override{} : *found;
    std::shared_ptr<Node> node = std::visit(ContentBuilder{plan, library, overrides, own}, plan.content);

    // What a class has chosen for itself in its constructor stays, unless the scene asks for something else.
    node->setName(plan.name);
    node->setPosition(plan.position.x, plan.position.y);
    node->setScale(plan.scale.x, plan.scale.y);
    node->setRotation(plan.rotation);
    node->setAlpha(plan.alpha * node->alpha());
    node->setVisible(plan.visible && node->visible());
    if (plan.handCursor || !plan.turnsTo.empty())
        node->setHandCursor(true);
    if (!plan.takesPointer) {
        node->setPointerEnabled(false);
        if (auto* container = dynamic_cast<Container*>(node.get()))
            container->setPointerChildren(false);
    }
    if (!plan.shadows.empty())
        node->setShadows(plan.shadows);
    if (!plan.turnsTo.empty())
        turnPageOnClick(*node, plan.turnsTo);
    for (const Sway& sway : plan.sways)
        swayWhileOnStage(*node, sway);
    return node;
}

} // namespace rt
