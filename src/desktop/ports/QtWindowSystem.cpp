/*
 * Opens windows as StageWidgets and exchanges clipboard text as std::string. The clipboard belongs
 * to the application object, so a QGuiApplication must exist before either clipboard method is
 * called.
 */
#include "desktop/ports/QtWindowSystem.h"

#include "desktop/ports/QtConversions.h"
#include "desktop/ports/StageWidget.h"

#include <QClipboard>
#include <QGuiApplication>

namespace desktop {

std::unique_ptr<rt::Window> QtWindowSystem::openWindow(const rt::WindowOptions& options, rt::Stage& stage)
{
    return std::make_unique<StageWidget>(options, stage);
}

std::string QtWindowSystem::clipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtWindowSystem::setClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(toQt(text));
}

} // namespace desktop
