/*
 * Copies the mascot's drawing constants into members once, at construction, with the text parts
 * converted to QString and the sizes and line widths taken as they are.
 */
#include "ui/mascot_art_bridge.h"

#include "core/mascot_art.h"

namespace gw {

// fromLatin1 turns each byte into one character, so the text constants must stay within Latin-1; a
// multi-byte UTF-8 character would come out as several.
MascotArtBridge::MascotArtBridge(QObject* parent)
    : QObject(parent), width_(mascot::kWidth), height_(mascot::kHeight),
      standingLeg_(QString::fromLatin1(mascot::kStandingLeg)),
      bentLeg_(QString::fromLatin1(mascot::kBentLeg)), body_(QString::fromLatin1(mascot::kBody)),
      wingLine_(QString::fromLatin1(mascot::kWingLine)), neck_(QString::fromLatin1(mascot::kNeck)),
      head_(QString::fromLatin1(mascot::kHead)), beak_(QString::fromLatin1(mascot::kBeak)),
      beakLine_(QString::fromLatin1(mascot::kBeakLine)),
      eyeHappy_(QString::fromLatin1(mascot::kEyeHappy)),
      eyeFlat_(QString::fromLatin1(mascot::kEyeFlat)), standingLegWidth_(mascot::kStandingLegWidth),
      bentLegWidth_(mascot::kBentLegWidth), wingLineWidth_(mascot::kWingLineWidth),
      neckWidth_(mascot::kNeckWidth), beakLineWidth_(mascot::kBeakLineWidth),
      eyeWidth_(mascot::kEyeWidth) {}

} // namespace gw
