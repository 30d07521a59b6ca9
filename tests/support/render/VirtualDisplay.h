#pragma once

namespace wb::test {

/// Starts an Xvfb that ends with this process and makes it the process's display; later calls do nothing.
/// Call it before the first window, which must not be headless. Throws when Xvfb does not start.
void UseVirtualDisplay();

}  // namespace wb::test
