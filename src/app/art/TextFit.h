// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/TextField.h"

#include <QRectF>
#include <functional>

// How the app's texts that must show whole are fitted to where they lie:
// the cover's lines and the page's story shrink in steps, each down to a
// floor of its own.
namespace TextFit {

struct Steps {
    double size;  // the text's own size, tried first
    double floor; // the smallest it takes
    double step;
};

// Whether the field's laid-out text lies within `room`, in the field's
// parent's coordinates, with half a pixel of give for the layout's
// rounding. With Lines::All, its empty lines too, as the caret goes there.
enum class Lines { Text, All };
bool fits(rt::TextField const& f, QRectF room, Lines lines = Lines::Text);

// The largest size from `steps.size` down to `steps.floor`, `steps.step`
// apart, that `resize` can give the field while its text fits `room`;
// left at that size. At the floor the text may still not fit: false then.
using Resize = std::function<void(rt::TextField&, double size)>;
bool shrink(rt::TextField& f, Steps steps, QRectF room, Lines lines, Resize const& resize);

// Gives the field's default text format this size.
void setSize(rt::TextField& f, double size);

}
