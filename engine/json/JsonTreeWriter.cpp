#include "engine/json/JsonTreeWriter.h"

namespace engine {

Json& JsonTreeWriter::Put(Json value) {
    if (open.empty()) {
        root = std::move(value);
        return root;
    }
    Json& container = *open.back();
    if (container.is_array()) {
        container.push_back(std::move(value));
        return container.back();
    }
    // A repeated key keeps the last value, as parsing a text with a repeated key does.
    Json& slot = container[pendingKey];
    slot = std::move(value);
    return slot;
}

} // namespace engine
