#pragma once

#include <stdexcept>
#include <string>

// Editor decorations of authored fields. They carry their values and do nothing at run time.

struct CustomLabelAndValueAttribute {
    std::string Name;
    std::string Separator;
};

struct CustomLabelAttribute {
    std::string Name;
};

struct ExplanationTextAttribute {
    std::string Text;
};

struct LargeHeaderAttribute {
    std::string subHeader;
    std::string header;
};

struct MediumSpacerAttribute {
    static constexpr int SIZE = 20;
};

// Never finished: making one is an error.
struct SpacerAttribute {
    explicit SpacerAttribute(float size = 0.0f) : Size(size) {
        throw std::logic_error("SpacerAttribute is not implemented");
    }
    float Size = 0.0f;
};

struct ReadOnlyAttribute {};

struct SeparatorAttribute {};

struct SubHeaderAttribute {
    std::string header;
};

struct WarningMessageAttribute {
    std::string message;
};
