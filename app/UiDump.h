#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

// The widget tree a player sees: every UI object active in the hierarchy, in the loaded scenes'
// order, indented by depth, with its text (line breaks as \n), a slider's value, whether a radar
// pointer is shown and, for a button, whether it takes a tap:
//   MenuScreen
//     Footer
//       ShopPageTab [button]
//         Title "SHOP"
std::vector<std::string> VisibleUiLines(const engine::SceneManager& scenes);
