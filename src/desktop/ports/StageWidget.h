#pragma once

#include "runtime/display/Stage.h"

#include <QWidget>

namespace desktop {

/// A top-level window that shows a stage and feeds it the mouse and the keyboard.
class StageWidget final : public QWidget, public rt::Window
{
public:
    StageWidget(const rt::WindowOptions& options, rt::Stage& stage);

    void requestRepaint() override { repaintRequested_ = true; }
    void resize(rt::Size size) override;
    void setCursor(rt::Cursor cursor) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// In the widget's own units.
    std::vector<QRect> takeDamage();
    void repaintDamage();
    void reportSize();

    rt::Stage& stage_;
    bool utility_;
    bool repaintRequested_ = false;
    /// The areas that `repaintDamage` is having painted.
    std::vector<QRect> damage_;
};

} // namespace desktop
