#pragma once

namespace gw {

// Registers the fonts carried in the executable and makes Nunito 15 px the application font.
// Call after the QGuiApplication exists and before any window is loaded.
void loadAppFonts();

} // namespace gw
