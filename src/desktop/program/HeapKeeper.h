#pragma once

#include <QTimer>

namespace desktop {

/// Lets each screen's pictures take the memory that the last one's had, since getting it afresh from the system, a page
/// at a time, can cost more than decoding them. Now and then it gives back what is left unused.
class HeapKeeper
{
public:
    HeapKeeper();

private:
    QTimer timer_;
};

} // namespace desktop
