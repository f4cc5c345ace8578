#pragma once

#include <string>
#include <utility>

namespace engine {

// Where the device's system language comes from. It answers a language name of the
// localization runtime ("French", "ChineseSimplified"), "English" when it cannot tell.
class IDeviceLanguageSource {
public:
    virtual ~IDeviceLanguageSource() = default;
    virtual std::string SystemLanguage() const = 0;
};

// Answers whatever it was given; for tests and the runner's --language style overrides.
class FixedDeviceLanguage final : public IDeviceLanguageSource {
public:
    explicit FixedDeviceLanguage(std::string languageName) : language(std::move(languageName)) {}
    std::string SystemLanguage() const override { return language; }
    void SetLanguage(std::string languageName) { language = std::move(languageName); }

private:
    std::string language;
};

} // namespace engine
