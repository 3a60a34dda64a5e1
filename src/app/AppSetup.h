// SPDX-License-Identifier: MIT
#pragma once

// Makes the app's fonts and art known to the runtime. Run once, after the
// Qt application exists and before the first screen is made.
namespace AppSetup {

void init();

}
