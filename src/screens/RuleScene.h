#pragma once
// The rules screen: one long scrolling page built once from the page of the
// player's language, by small layout operations that stack titles, text
// paragraphs, card pictures and separators from the top down, each placed
// below the previous one by its measured height.
#include <memory>
#include <string>

#include "screens/ListScreen.h"
#include "screens/RulePage.h"

namespace koikoi::screens {

class LocalizationManager;

class RuleScene : public ListScreen {
  public:
    // The canvas made from "Prefabs/RuleCanvas".
    static std::unique_ptr<engine::Node> buildCanvas(LocalizationManager& text);

    RuleScene(MainCamera& mainCamera, engine::Node& canvasNode);

    void start() override;
    void onLoaded() override { showFromTop(); }

    void loadRulesJP();
    void loadRulesCNS();
    void loadRulesCNT();
    void loadRulesEN();

    // Layout operations; positions are reference units inside the page, y
    // upward from its top edge.
    float addTitle(const std::string& image, const std::string& text, const std::string& str,
                   float y);
    float addRuleDetailWithMark(const std::string& templateName, const std::string& str,
                                const std::string& markTemplate, const std::string& strMark,
                                float y);
    float addRuleDetail(const std::string& templateName, const std::string& str, float y);
    float addRuleDetailBottom(const std::string& templateName, const std::string& str, float y);
    void addCard(const std::string& templateName, int index, float x, float y);
    float addCardText(const std::string& templateName, const std::string& str, float x, float y);
    void addSplit(const std::string& templateName, float y);

    // The page's height once built (0 before).
    float pageHeight() const { return pageHeight_; }
    bool built() const { return pageHeight_ > 0; }

  private:
    void buildPage(const RulePage& page);
    float paragraphs(const std::vector<RuleParagraph>& list, float y);
    float yakuEntry(const RulePage& page, const RuleYaku& yaku, float y);
    float monthEntry(const RulePage& page, int month, float y);
    engine::Label& addLabel(const std::string& templateName, const std::string& str);
    // Sets a page text and sizes the label to it.
    void setPageText(engine::Label& label, const std::string& str);

    float titleHeight_ = 0;
    float pageHeight_ = 0;
};

}  // namespace koikoi::screens
