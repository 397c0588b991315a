#include "core/wording.h"

namespace {
Language gLanguage = Language::German;
WordingTranslator gTranslator = nullptr;
} // namespace

void SetWording(Language language, WordingTranslator translator)
{
    gLanguage = translator != nullptr ? language : Language::German;
    gTranslator = gLanguage == Language::German ? nullptr : translator;
}

Language ShownLanguage() { return gLanguage; }

std::string Wording(const char* context, const char* german)
{
    return gTranslator != nullptr ? gTranslator(context, german) : std::string(german);
}

std::string Filled(std::string pattern, std::initializer_list<std::string> arguments)
{
    // From the highest number down, so that %1 does not eat the start of %10.
    int number = static_cast<int>(arguments.size());
    for (auto it = std::rbegin(arguments); it != std::rend(arguments); ++it, --number) {
        const std::string mark = "%" + std::to_string(number);
        std::string::size_type at = 0;
        while ((at = pattern.find(mark, at)) != std::string::npos) {
            pattern.replace(at, mark.size(), *it);
            at += it->size();
        }
    }
    return pattern;
}
