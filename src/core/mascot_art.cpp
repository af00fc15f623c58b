/*
 * Builds the bird as SVG text: idleShapes strings together path elements made by stroke and fill,
 * and idleSvg wraps them in a document.
 */
#include "core/mascot_art.h"

namespace gw::mascot {
namespace {

std::string stroke(const char* path, double width, const std::string& colour) {
    return "<path d=\"" + std::string(path) + "\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"" + std::to_string(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

std::string fill(const char* path, const std::string& colour) {
    return "<path d=\"" + std::string(path) + "\" fill=\"" + colour + "\"/>";
}

} // namespace

std::string idleSvg(const std::string& colour, const std::string& detail) {
    // The viewBox repeats kWidth and kHeight and has to change with them.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 440 740\">" +
           idleShapes(colour, detail) + "</svg>";
}

std::string idleShapes(const std::string& colour, const std::string& detail) {
    // SVG paints later shapes over earlier ones, so the body covers the tops of the legs and the
    // detail lines must follow the shapes they lie on.
    std::string svg = stroke(kStandingLeg, kStandingLegWidth, colour);
    svg += stroke(kBentLeg, kBentLegWidth, colour);
    svg += fill(kBody, colour);
    if (!detail.empty())
        svg += stroke(kWingLine, kWingLineWidth, detail);
    svg += stroke(kNeck, kNeckWidth, colour);
    svg += fill(kHead, colour);
    svg += fill(kBeak, colour);
    if (!detail.empty()) {
        svg += stroke(kBeakLine, kBeakLineWidth, detail);
        svg += stroke(kEyeHappy, kEyeWidth, detail);
    }
    return svg;
}

} // namespace gw::mascot
