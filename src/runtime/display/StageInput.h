#pragma once

#include "runtime/display/Node.h"
#include "runtime/display/Window.h"
#include "runtime/time/Clock.h"

namespace rt {

/// Turns what happens in a window into the events of its display tree. Positions are the window's.
class StageInput
{
public:
    explicit StageInput(Stage& stage) : stage_(stage) {}

    void pointerMove(Point position);
    void pointerDown(Point position);
    void pointerUp(Point position);
    void pointerLeave();
    void wheel(Point position, double steps);
    /// False when a listener has taken the key.
    bool keyDown(Key key, std::string text = {});

    /// In stage coordinates.
    Point pointerPosition() const { return pointer_; }
    bool pointerIsDown() const { return pressed_ != nullptr; }
    /// What a press at this point of the stage would go to; the stage itself when nothing is there.
    Node& targetAt(Point stagePoint) const;

    /// When the pointer or a key last did anything in the window: never, at first.
    Milliseconds lastInput() const { return lastInput_; }

    Node* focus() const { return focus_; }
    /// Null gives the focus to nobody.
    void setFocus(Node* node);

private:
    friend class Stage;

    /// The node is leaving the stage. True when the pointer was over it.
    bool forget(Node& node);
    Node& moveTo(Point position);
    void hover(Node* target);

    Stage& stage_;
    Point pointer_;
    std::vector<Node*> hovered_;
    Node* pressed_ = nullptr;
    Node* focus_ = nullptr;
    Milliseconds lastInput_ = Milliseconds::min();
};

} // namespace rt
