#include "engine/json/Json.h"

#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Where `offset` (bytes from the start) falls, as 1-based line and column.
std::string Position(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return Str("line ", line, ", column ", offset - lineStart + 1);
}

std::string Malformed(std::string_view text, std::size_t offset, std::string_view detail) {
    return Str("malformed JSON at ", Position(text, offset), " (byte ", offset, "): ", detail);
}

// The first byte the parser must not be given: a NUL (the parser would take it for the end of
// the text and ignore what follows) or the bracket that opens one level more than allowed.
struct Refusal {
    std::size_t offset = 0;
    std::string reason;
};

std::optional<Refusal> FindRefusedByte(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') return Refusal{i, "a NUL byte, which no JSON text holds"};
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth)
                return Refusal{i, Str("nested deeper than ", MaxJsonDepth, " levels")};
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// Builds the tree from the parser's events with a stack of its own, so no value is ever copied
// once built: an ordered object that grows copies its earlier members (their key is const, so
// they cannot be moved), and each copy recurses through the member's whole depth. Members are
// gathered first and moved into a map reserved to their count. A key given twice keeps its first
// place and its last value, as the parser's own tree builder does.
class TreeBuilder {
public:
    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(Json(value)); }
    bool string(std::string& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        frames.emplace_back();
        frames.back().isObject = true;
        return true;
    }
    bool key(std::string& name) {
        frames.back().pendingKey = std::move(name);
        return true;
    }
    bool end_object() {
        Frame frame = std::move(frames.back());
        frames.pop_back();
        Json object(Json::value_t::object);
        // The map's own insert searches every member; the vector beneath it takes them as they are.
        auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
        members.reserve(frame.members.size());
        for (auto& [name, value] : frame.members)
            members.emplace_back(std::move(name), std::move(value));
        return Add(std::move(object));
    }
    bool start_array(std::size_t) {
        frames.emplace_back();
        return true;
    }
    bool end_array() {
        Frame frame = std::move(frames.back());
        frames.pop_back();
        Json array(Json::value_t::array);
        array.get_ref<Json::array_t&>() = std::move(frame.items);
        return Add(std::move(array));
    }

    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception& error) {
        if constexpr (std::is_base_of_v<nlohmann::detail::parse_error, Exception>) {
            errorByte = error.byte;
            isPositioned = true;
        }
        errorText = error.what();
        return false;
    }

    Json root;
    std::optional<std::string> errorText;
    std::size_t errorByte = 0; // 1-based index of the byte where parsing stopped
    bool isPositioned = false;

private:
    struct Frame {
        bool isObject = false;
        std::string pendingKey;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
        // Index of each key in `members`, made once the object is large enough to need it.
        std::unordered_map<std::string, std::size_t> index;
    };
    static constexpr std::size_t IndexFrom = 16;

    bool Add(Json value) {
        if (frames.empty()) {
            root = std::move(value);
            return true;
        }
        Frame& frame = frames.back();
        if (!frame.isObject) {
            frame.items.push_back(std::move(value));
            return true;
        }
        if (std::optional<std::size_t> at = FindMember(frame, frame.pendingKey)) {
            frame.members[*at].second = std::move(value);
            return true;
        }
        if (!frame.index.empty() || frame.members.size() + 1 >= IndexFrom) {
            if (frame.index.empty())
                for (std::size_t i = 0; i < frame.members.size(); ++i)
                    frame.index.emplace(frame.members[i].first, i);
            frame.index.emplace(frame.pendingKey, frame.members.size());
        }
        frame.members.emplace_back(std::move(frame.pendingKey), std::move(value));
        return true;
    }

    static std::optional<std::size_t> FindMember(const Frame& frame, const std::string& name) {
        if (!frame.index.empty()) {
            auto it = frame.index.find(name);
            if (it == frame.index.end()) return std::nullopt;
            return it->second;
        }
        for (std::size_t i = 0; i < frame.members.size(); ++i)
            if (frame.members[i].first == name) return i;
        return std::nullopt;
    }

    std::vector<Frame> frames;
};

} // namespace

Result<Json> ParseJson(std::string_view text) {
    if (std::optional<Refusal> refused = FindRefusedByte(text))
        return Result<Json>::Fail(Malformed(text, refused->offset, refused->reason));
    try {
        TreeBuilder builder;
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root);
        const std::string what = builder.errorText.value_or("malformed JSON");
        if (!builder.isPositioned) return Result<Json>::Fail(Str("malformed JSON: ", what));
        const std::size_t offset = builder.errorByte > 0 ? builder.errorByte - 1 : 0;
        // Keep nlohmann's description but lead with a position of our own wording.
        const std::size_t colon = what.find(": ");
        return Result<Json>::Fail(
            Malformed(text, offset, colon == std::string::npos ? what : what.substr(colon + 2)));
    } catch (const std::exception& e) {
        return Result<Json>::Fail(Str("malformed JSON: ", e.what()));
    }
}

const char* JsonTypeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return "object";
    case Json::value_t::array:
        return "array";
    case Json::value_t::string:
        return "string";
    case Json::value_t::boolean:
        return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "integer";
    case Json::value_t::number_float:
        return "number";
    case Json::value_t::null:
        return "null";
    case Json::value_t::binary:
        return "binary";
    case Json::value_t::discarded:
        return "discarded";
    }
    return "unknown";
}

std::string Describe(const JsonProblem& problem) {
    return problem.path.empty() ? problem.message : problem.path + ": " + problem.message;
}

std::string Describe(const JsonProblems& problems) {
    std::string text;
    for (const JsonProblem& problem : problems) {
        text += ' ';
        text += Describe(problem);
        text += ';';
    }
    return text;
}

} // namespace engine
