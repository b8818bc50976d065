#pragma once
// Which function draws which picture. Each drawing file adds its pictures;
// the generator then draws every entry of the picture catalogue with them.
#include "Image.h"
#include "Text.h"
#include "art/Pictures.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace koikoi::artgen {

using Drawer = std::function<Image(const art::Picture&, Fonts&)>;

class Registry {
  public:
    void add(std::string_view name, Drawer d) { drawers_[std::string(name)] = std::move(d); }
    const Drawer* find(std::string_view name) const {
        auto it = drawers_.find(std::string(name));
        return it == drawers_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, Drawer> drawers_;
};

// The drawing files, one function each.
void addCardPictures(Registry& r);
void addTablePictures(Registry& r);
void addAnnouncementPictures(Registry& r);
void addResultPictures(Registry& r);
void addWidgetPictures(Registry& r);
void addTitlePictures(Registry& r);

}  // namespace koikoi::artgen
