#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/localization/IDeviceLanguageSource.h"

namespace engine {

// The system language of a Linux desktop: the locale in LC_ALL, else LC_MESSAGES, else LANG
// (the first one set and not empty), turned into a language name by SystemLanguageFromLocale.
class EnvironmentDeviceLanguage final : public IDeviceLanguageSource {
public:
    // Reads one variable; returns nullptr when it is not set. Defaults to the process environment.
    using Lookup = std::function<const char*(const char* name)>;

    EnvironmentDeviceLanguage();
    explicit EnvironmentDeviceLanguage(Lookup lookup);

    std::string SystemLanguage() const override;
    // The locale text the language was read from; "" when no variable is set.
    std::string Locale() const;

private:
    Lookup lookup;
};

// "es_ES.UTF-8" -> "Spanish", "zh_TW" -> "ChineseTraditional", "pt-BR" -> "Portuguese".
// The C and POSIX locales, unknown codes and malformed text give "English".
std::string SystemLanguageFromLocale(std::string_view locale);

} // namespace engine
