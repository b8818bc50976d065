#pragma once
// The camera and the services of a table drawn on a harness's engine: the
// table's camera for the screen's aspect, and texts from the harness's
// localisation in the current language.
#include <string>

#include "engine/Engine.h"
#include "play/MainScene.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"

namespace koikoi::test {

inline play::TableServices aimTableCamera(engine::Engine& e) {
    e.camera().position = engine::Vec3{0, 0, -10};
    e.camera().fieldOfView = screens::cameraFieldOfView(e.camera().aspect(), 10.0f);
    auto& texts = e.service<screens::LocalizationManager>();
    play::TableServices services;
    services.text = [&texts](const std::string& key) { return texts.GetValue(key); };
    services.language = [&texts] { return texts.language(); };
    return services;
}

}  // namespace koikoi::test
