// SPDX-License-Identifier: MIT
#pragma once

// Makes the app's fonts and art known to the runtime, after the Qt
// application exists and before the first screen is made. Run again, it
// only fits the fonts to the language now in use.
namespace AppSetup {

void init();

}
