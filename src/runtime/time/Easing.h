#pragma once

namespace rt {

/// Penner's curves. The back curve overshoots by 1.70158; the elastic one has a period of 0.3 and an amplitude of 1.
enum class Ease { QuadOut, BackOut, ElasticOut };

/// How far along a change is when `progress`, from 0 to 1, of its time has passed.
double eased(Ease ease, double progress);

} // namespace rt
