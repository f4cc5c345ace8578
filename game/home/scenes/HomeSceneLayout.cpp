/*
 * Looks a page name up among the names of the values before MenuPage::None; null, an unknown name
 * or a non-string leaves the page as it was, the last two reported.
 */
#include "game/home/scenes/HomeSceneLayout.h"

#include "engine/core/Log.h"

void MenuPageByName::Read(const engine::Json& json, MenuPage& page, engine::JsonReader& reader) const {
    if (json.is_null()) return;
    const std::string name = json.is_string() ? json.get<std::string>() : json.dump();
    for (int i = 0; i < static_cast<int>(MenuPage::None); ++i) {
        const auto candidate = static_cast<MenuPage>(i);
        if (json.is_string() && name == MenuPageName(candidate)) {
            page = candidate;
            return;
        }
    }
    reader.Problem(engine::Str("'", name, "' is not a menu page"));
}
