/*
 * Media plays sounds from a resource library, loads the table cursors, opens mail and web links
 * through the desktop shell and looks up installed fonts, each through a service pointer that may
 * be null. A null service makes its call do nothing or return false or zero. Whether sounds are on
 * is kept as a field in the shared settings block. InitStartupSounds writes that field from the
 * preference file before it plays the splash sound, so the switch it reads is the one just stored.
 */
#include "engine/files/media.h"

#include "engine/model/preference_fields.h"
#include "engine/files/preference_file.h"
#include "engine/files/preference_keys.h"
#include "engine/base/text_utils.h"
#include "engine/model/settings_block.h"
#include "platform/core/cursor_table.h"
#include "platform/core/font_catalog.h"
#include "platform/core/resource_library.h"
#include "platform/core/resource_names.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr std::string_view kYes = "Y";
constexpr std::string_view kKeySoundsEnabled = "Sounds_Enabled";
constexpr std::string_view kKeySoundsSplash = "Sounds_Splash";
constexpr std::string_view kSplashSound = "Splash";

constexpr std::string_view kKindEmail = "EMAIL";
constexpr std::string_view kKindHttp = "HTTP";
constexpr std::string_view kMailScheme = "mailto:";
constexpr std::string_view kHttpScheme = "http://";
constexpr std::string_view kHttpsScheme = "https://";

// Converts byte by byte through unsigned char, so negative char values are not passed to toupper;
// used for the case-blind matching of link kinds and font names.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

Media::Media(const Services& services, SettingsBlock& settings) : m_services(services), m_settings(settings) {}

bool Media::SoundsEnabled() const {
    // Only a field that reads exactly Y turns sounds on; any other value, lower-case y included,
    // counts as off.
    return m_settings.GetField(fields::kSoundsEnabled.position, fields::kSoundsEnabled.width) == kYes;
}

void Media::PlayWave(std::string_view name, platform::SoundMode mode) {
    platform::ISoundPlayer* player = m_services.sound;
    if (player == nullptr) return;
    const std::string wave = m_library != nullptr ? m_library->WaveData(name) : std::string();
    // A wave that is missing or empty, including when no library is loaded, stops the sound now
    // playing instead of leaving it running.
    if (wave.empty()) {
        player->Stop();
        return;
    }
    player->Play(wave, mode);
}

// Both the caller's flag and the stored switch must be on for anything to play.
void Media::PlayIfEnabled(std::string_view name, bool enabled, platform::SoundMode mode) {
    if (enabled && SoundsEnabled()) PlayWave(name, mode);
}

void Media::PlaySoundAsync(std::string_view name, bool enabled) {
    PlayIfEnabled(name, enabled, platform::SoundMode::Asynchronous);
}

void Media::PlaySoundSync(std::string_view name, bool enabled) {
    PlayIfEnabled(name, enabled, platform::SoundMode::Synchronous);
}

void Media::PlaySoundLoop(std::string_view name, bool enabled) {
    PlayIfEnabled(name, enabled, platform::SoundMode::Looping);
}

void Media::StopSound() {
    // With sounds on, the named stop resource is played; if the library lacks it, PlayWave stops
    // the player anyway, so the current sound ends either way.
    if (SoundsEnabled()) PlayWave(platform::resources::kStopSoundName, platform::SoundMode::Asynchronous);
}

void Media::InitStartupSounds(const PreferenceFile& file) {
    // The stored switch takes the preference value, with Y passed as the default, and is written
    // before the splash so PlayIfEnabled sees it.
    m_settings.SetField(fields::kSoundsEnabled.position, fields::kSoundsEnabled.width,
                        file.ReadString(kSectionPreference, kKeySoundsEnabled, kYes));
    PlaySoundAsync(kSplashSound, file.ReadString(kSectionPreference, kKeySoundsSplash, kYes) == kYes);
}

int Media::LoadTableCursors() {
    // Returns how many table cursors loaded, 0 when the library or the cursor service is absent.
    if (m_library == nullptr || m_services.cursors == nullptr) return 0;
    int loaded = 0;
    for (const platform::resources::TableCursor& cursor : platform::resources::kTableCursors)
        if (m_services.cursors->LoadCursor(cursor.id, *m_library, cursor.name)) ++loaded;
    return loaded;
}

bool Media::OpenLink(std::string_view kind, std::string_view target) {
    const std::string upperKind = UpperCase(kind);
    std::string link;
    if (upperKind == kKindEmail) {
        link = std::string(kMailScheme) + std::string(target);
    } else if (upperKind == kKindHttp) {
        const bool hasScheme = target.starts_with(kHttpScheme) || target.starts_with(kHttpsScheme);
        link = hasScheme ? std::string(target) : std::string(kHttpScheme) + std::string(target);
    } else {
        // Kind is matched case-blind, so email or Http are accepted; any other kind only shows the
        // parameter message.
        if (m_services.messages != nullptr) ShowInfo(*m_services.messages, std::string(kLinkParameterError));
        // There is nothing to open: asking the desktop to open an empty link only fails.
        return false;
    }
    // Without a shell service no message is shown, unlike a failed open below.
    if (m_services.shell == nullptr) return false;
    // The busy cursor is passed on so it shows while the shell call runs; a result above 32 counts
    // as success.
    if (RunShell(*m_services.shell, link, "", "", kShowNoActivate, m_busyCursor) > kShellSuccessAbove) return true;
    // Without a mail program or a browser the click would otherwise do nothing at all.
    if (m_services.messages != nullptr)
        ShowInfo(*m_services.messages, std::string(kLinkNotOpened) + std::string(kLineBreak) + link);
    return false;
}

bool Media::FontExists(std::string_view fontName) const {
    if (m_services.fonts == nullptr) return false;
    // Every installed family is compared in upper case, and the first match ends the search.
    const std::string wanted = UpperCase(fontName);
    for (const std::string& family : m_services.fonts->FontFamilies())
        if (UpperCase(family) == wanted) return true;
    return false;
}

}  // namespace engine
