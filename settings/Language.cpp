// The stored language choice and Windows' interface language.
#include "settings/Language.h"

#include "forms/SystemEntries.h"
#include "settings/RegistryKey.h"

// Each call builds its own registry keys on the stack and hands them to the shared load and save
// routines; SpeakAsChosen works from its argument alone and reads no stored choice.
LanguageChoice StoredLanguageChoice() {
    RegistrySettingsKey options(HKEY_CURRENT_USER, OptionsKeyPath);
    return LoadLanguageChoice(options);
}

bool StoreLanguageChoice(LanguageChoice choice) {
    // Saving is handed both keys, where loading needs the options key alone.
    RegistrySettingsKey settings(HKEY_CURRENT_USER, SettingsKeyPath), options(HKEY_CURRENT_USER, OptionsKeyPath);
    return SaveLanguageChoice(settings, options, choice);
}

Language SpeakAsChosen(LanguageChoice choice) {
    const Language language = ResolveLanguage(choice, System().GetUserDefaultUILanguage());
    Speak(language);
    return language;
}
