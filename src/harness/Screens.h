// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace rt {
class Stage;
}

// Drives a fresh app on an offscreen stage to one of its screens and paints
// it, so anyone can look at a screen without clicking through the app.
namespace Screens {

// The names that render() knows.
QStringList names();
// How a screen is painted at a device scale: by the stage's transform into
// an image of device pixels, as `fablewick --screenshot --scale` does, or as
// a window on a screen of that device pixel ratio paints it.
enum class Paint { Scaled, AtDeviceRatio };

// A null image for an unknown name.
QImage render(QString const& name, double deviceScale = 1.0, Paint how = Paint::Scaled);
// Drives a fresh app to the screen and hands its stage to `look` before the
// app goes; false for an unknown name.
bool visit(QString const& name, std::function<void(rt::Stage&)> const& look);

}
