/*
 * Assembles the title art under one dark band: five card faces in a fan, then the name and
 * subtitle. Everything is a child of the band, so whoever positions the returned picture moves the
 * whole group.
 */
#include "screens/TitleArt.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include "art/Pictures.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

engine::Image& buildTitleArt(engine::Node& parent) {
    engine::Image& band = addPicture(parent, "imageTitle", {}, {looks::kWhitePicture, {0, 0, 0, 0.28f}});
    band.raycastTarget = false;
    engine::Node& root = band.node();

    // The five lights, fanned behind the name.
    const int lights[5] = {0x11, 0x31, 0x81, 0xB1, 0xC1};
    // offset runs from −2 to 2, so the middle card stands highest and upright. Card 0 gets x −340,
    // y 40 − 56 = −16 and a turn of 18; card 4 mirrors it at x 340 with −18.
    for (int i = 0; i < 5; ++i) {
        const float offset = static_cast<float>(i - 2);
        engine::Image& card = addPicture(root, "light" + std::to_string(i),
                                         at({0.5f, 0}, {offset * 170, 40 - 14 * offset * offset},
                                            {192, 299}, {0.5f, 0}),
                                         {looks::kWhitePicture, {1, 1, 1, 1}});
        card.setPicture(art::cardFace(lights[i]));
        card.raycastTarget = false;
        card.node().localEuler = {0, 0, -offset * 9};
    }

    // Added after the cards, so the text draws over the fan.
    engine::Label& name = addText(root, "name", at({0.5f, 1}, {0, -40}, {1242, 260}, {0.5f, 1}),
                                  "こいこい", 210, kGold);
    name.family = engine::FontFamily::Serif;
    name.weight = engine::FontWeight::Bold;
    name.outline = 6;
    engine::Label& sub = addText(root, "subtitle", at({0.5f, 1}, {0, -300}, {1242, 90}, {0.5f, 1}),
                                 "HANAFUDA  ·  KOI-KOI", 56, kWhite);
    sub.family = engine::FontFamily::Serif;
    return band;
}

}  // namespace koikoi::screens
