#include "screens/TableScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/LocalizationManager.h"
#include "screens/Motion.h"

namespace koikoi::screens {

namespace {
// The menu draws above the table's own canvases.
constexpr int kPanelsOrder = 500;
}  // namespace

TableScreen::TableScreen(engine::Engine& engine, Prefs& prefs, Random& random, ScreenHost& host)
    : engine_(engine), host_(host) {
    LocalizationManager& text = engine.service<LocalizationManager>();
    match::TableServices services;
    services.text = [&text](const std::string& key) { return text.GetValue(key); };
    services.language = [&text] { return text.language(); };
    services.playSound = [&host](const std::string& name) { host.playSound(name); };
    scene_ = std::make_unique<match::MainScene>(engine, prefs, random, std::move(services));

    panels_ = &engine.uiRoot().createChild("tablePanels");
    panels_->addCanvas().sortingOrder = kPanelsOrder;
    panels_->addRect();
    menu_ = std::make_unique<InGameMenu>(engine, *panels_, text, prefs, host, [this] { return isQuit_; });
    menu_->settingPanel.init();
    menu_->switchPanel.init();
    menu_->settingPanel.SetEvent([this] { menu_->onSetting(); }, [this] { onQuit(); }, [this] { onCancel(); });
    menu_->switchPanel.SetEvent([this] { onConfirm(); });
}

TableScreen::~TableScreen() { engine_.scheduler().cancelAll(this); }

engine::Node& TableScreen::canvasNode() { return *engine_.uiRoot().find("mainCanvas"); }

void TableScreen::setShown(bool shown) {
    scene_->view().setShown(shown);
    panels_->setActive(shown);
}

void TableScreen::onLoaded() {
    isQuit_ = false;
    // The match starts once the fade-in is under way.
    engine_.scheduler().invoke(this, "loadFinish", 0.2, [this] { scene_->gameStart(); });
}

void TableScreen::onQuit() {
    isQuit_ = true;
    engine_.clock().setTimeScale(1);
    menu_->fadeMask(0);
    host_.FadeScene([this] { host_.ShowScene(ScreenHost::kStartScene); });
}

void TableScreen::onCancel() { menu_->fadeMask(0); }

void TableScreen::onConfirm() {
    engine_.clock().setTimeScale(1);
    menu_->fadeMask(0);
}

}  // namespace koikoi::screens
