// Writes the idle bird in the tray's colour as an SVG file, for the rasteriser to draw:
//   mascot_svg <out.svg>
#include "core/mascot_art.h"

#include <cstdio>
#include <fstream>

namespace {

// The coral of the light theme, which reads on light and dark panels alike.
const char* const kTrayColour = "#FF6B61";

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: mascot_svg <out.svg>\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << gw::mascot::idleSvg(kTrayColour, "") << '\n';
    out.close();
    if (!out) {
        std::fprintf(stderr, "mascot_svg: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
