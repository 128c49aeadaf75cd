/*
 * Shows a stage in a Qt window and passes mouse, wheel and key events to the stage's input. A
 * repaint request only sets a flag; when the event loop is about to sleep, `repaintDamage` fetches
 * the changed areas and has `paintEvent` render them before it returns. The stage counts in device
 * pixels and Qt in the widget's own units, so areas are scaled by the device pixel ratio on the
 * way in and out.
 */
#include "desktop/ports/StageWidget.h"

#include "desktop/ports/QtCanvas.h"
#include "desktop/ports/QtConversions.h"
#include "runtime/device/Application.h"
#include "runtime/media/PictureCache.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <numeric>

namespace desktop {
namespace {

constexpr QSize SMALLEST_WINDOW{200, 120};
constexpr double WHEEL_NOTCH = 120;

constexpr std::array<std::pair<int, rt::Key>, 10> KEYS{{
    {Qt::Key_Escape, rt::Key::Back},
    {Qt::Key_Back, rt::Key::Back},
    {Qt::Key_Backspace, rt::Key::Backspace},
    {Qt::Key_Delete, rt::Key::Delete},
    {Qt::Key_Return, rt::Key::Enter},
    {Qt::Key_Enter, rt::Key::Enter},
    {Qt::Key_Left, rt::Key::Left},
    {Qt::Key_Right, rt::Key::Right},
    {Qt::Key_Home, rt::Key::Home},
    {Qt::Key_End, rt::Key::End},
}};

constexpr std::array<std::pair<QKeySequence::StandardKey, rt::Key>, 4> SHORTCUTS{{
    {QKeySequence::SelectAll, rt::Key::SelectAll},
    {QKeySequence::Copy, rt::Key::Copy},
    {QKeySequence::Cut, rt::Key::Cut},
    {QKeySequence::Paste, rt::Key::Paste},
}};

// Shortcuts are tried first because `KEYS` ignores modifiers: where Shift+Delete means cut, it
// would otherwise count as a plain Delete.
rt::Key keyOf(const QKeyEvent& event)
{
    for (const auto& [shortcut, key] : SHORTCUTS)
        if (event.matches(shortcut))
            return key;
    for (const auto& [code, key] : KEYS)
        if (event.key() == code)
            return key;
    return rt::Key::Other;
}

QSize windowSizeFor(rt::Size size)
{
    const rt::PixelSize pixels = rt::toWindowSize(size.width, size.height);
    return {pixels.width, pixels.height};
}

void feedPointer(const QSinglePointEvent& event, rt::StageInput& input)
{
    const rt::Point position{event.position().x(), event.position().y()};
    // A wheel delta of 120 is passed on as 1, and one of 60 as 0.5.
    if (event.type() == QEvent::MouseMove)
        input.pointerMove(position);
    else if (event.type() == QEvent::Wheel)
        input.wheel(position, static_cast<const QWheelEvent&>(event).angleDelta().y() / WHEEL_NOTCH);
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease)
        input.pointerUp(position);
    else if (event.button() == Qt::LeftButton)
        input.pointerDown(position);
}

} // namespace

StageWidget::StageWidget(const rt::WindowOptions& options, rt::Stage& stage)
    : QWidget(nullptr, options.utility ? Qt::Tool : Qt::Window), stage_(stage), utility_(options.utility)
{
    setWindowTitle(toQt(options.title));
    // Qt no longer clears the background, so `paintEvent` has to cover everything in the region it
    // is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without this, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(SMALLEST_WINDOW);
    if (utility_)
        setFixedSize(windowSizeFor(options.size));
    // Painted on the event loop's way to sleep, a frame takes one turn of it; posted events would make that three.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &StageWidget::repaintDamage);
    resize(options.size);
    show();
}

void StageWidget::resize(rt::Size size)
{
    // Qt puts off the resize event of a hidden widget until it is shown, so the size is also
    // reported here at once.
    QWidget::resize(windowSizeFor(size));
    reportSize();
}

void StageWidget::setCursor(rt::Cursor cursor)
{
    // Indexed by the cursor's number, so the order has to follow that of `rt::Cursor`.
    constexpr std::array SHAPES{Qt::ArrowCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
    if (const Qt::CursorShape shape = SHAPES[static_cast<std::size_t>(cursor)]; shape != QWidget::cursor().shape())
        QWidget::setCursor(shape);
}

bool StageWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        feedPointer(*static_cast<QSinglePointEvent*>(event), stage_.input());
        return true;
    case QEvent::Leave:
        stage_.input().pointerLeave();
        break;
    // On another screen the pixel ratio can differ while the widget's size stays the same, and
    // then no resize event would tell the stage.
    case QEvent::ScreenChangeInternal:
        reportSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void StageWidget::paintEvent(QPaintEvent* event)
{
    // What has changed since it was asked for may be painted here only in part.
    for (const QRect& area : takeDamage())
        update(area);

    const rt::Matrix toPixels = rt::Matrix::scaling(devicePixelRatio(), devicePixelRatio());
    QtCanvas canvas(*this);
    const auto render = [&](const QRect& area) { stage_.render(canvas, toPixels.map(fromQt(area)).aligned()); };
    // A region cuts areas that stand side by side into many bands, and each would cost a walk through the whole stage.
    QRegion rest = event->region();
    // Filled only while `repaintDamage` is at work. In a paint that Qt asks for by itself it is
    // empty, and the whole region is rendered as the rest.
    for (const QRect& area : damage_) {
        render(area);
        rest -= area;
    }
    std::ranges::for_each(rest, render);
    rt::pictureCache().trimIfGrown();
}

void StageWidget::resizeEvent(QResizeEvent*)
{
    reportSize();
}

void StageWidget::closeEvent(QCloseEvent*)
{
    // A field that is being edited hears that the editing is over, and can save its text.
    stage_.input().setFocus(nullptr);
    if (!utility_)
        rt::application().exit();
}

void StageWidget::keyPressEvent(QKeyEvent* event)
{
    const rt::Key key = keyOf(*event);
    // A held Escape goes back only once, while other keys repeat. Text goes along only with keys
    // that have no meaning of their own here: "a" brings its text, Enter an empty string.
    if (key != rt::Key::Back || !event->isAutoRepeat())
        stage_.input().keyDown(key, key == rt::Key::Other ? event->text().toStdString() : std::string());
}

std::vector<QRect> StageWidget::takeDamage()
{
    const rt::Matrix fromPixels = rt::Matrix::scaling(1 / devicePixelRatio(), 1 / devicePixelRatio());
    std::vector<QRect> areas;
    for (const rt::Rect& area : stage_.takeDamage())
        areas.push_back(toQt(fromPixels.map(area)).toAlignedRect());
    repaintRequested_ = false;
    return areas;
}

void StageWidget::repaintDamage()
{
    if (!repaintRequested_)
        return;
    // Has to be set before `repaint`, which runs `paintEvent` before it returns, and emptied after
    // it, or a later paint would render these areas again.
    damage_ = takeDamage();
    repaint(std::accumulate(damage_.begin(), damage_.end(), QRegion()));
    damage_.clear();
}

void StageWidget::reportSize()
{
    stage_.windowResized({static_cast<double>(width()), static_cast<double>(height())}, devicePixelRatio());
}

} // namespace desktop
