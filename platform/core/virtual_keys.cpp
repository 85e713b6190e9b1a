/*
 * Converts between virtual-key codes, packed shortcut values, shortcut texts and the characters
 * the framework's fixed keyboard types. ShortCut and ShortCutToKey move the modifiers between
 * ShiftState flags and the high bits of a 16-bit value whose low byte is the key. KeyName is the
 * one source of key spellings: ShortCutToText puts it after the modifier prefixes, and
 * TextToShortCut strips the prefixes and then searches codes 1..255 for a matching name.
 * KeyOfCharacter goes the other way, from a character to its key and the Shift it needs.
 */
#include "platform/core/virtual_keys.h"

#include "platform/core/ascii_case.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

struct NamedKey {
    int key;
    std::string_view name;
};

// Keys whose names are not their character. Letters, digits and F-keys are built.
constexpr std::array<NamedKey, 19> kKeyNames{{
    {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},     {VK_ESCAPE, "Esc"},   {VK_RETURN, "Enter"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},  {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},    {VK_LEFT, "Left"},
    {VK_UP, "Up"},       {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"},   {VK_DELETE, "Del"},
    {VK_APPS, "Apps"},   {VK_PAUSE, "Pause"}, {VK_ADD, "Num +"},    {VK_SUBTRACT, "Num -"},
}};

struct Modifier {
    ShortCutValue bit;
    std::string_view name;
};

// In the order texts are written.
constexpr std::array<Modifier, 3> kModifiers{{
    {kShortCutCtrl, "Ctrl+"},
    {kShortCutShift, "Shift+"},
    {kShortCutAlt, "Alt+"},
}};

// The fixed keyboard: the character each key types unshifted and shifted.
struct CharacterKey {
    int key;
    char plain;
    char shifted;
};

constexpr std::array<CharacterKey, 11> kPunctuationKeys{{
    {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},
}};

// Shifted digits 0-9.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

bool IsLetterKey(int key) { return key >= VK_A && key <= VK_Z; }
bool IsDigitKey(int key) { return key >= VK_0 && key <= VK_9; }
bool IsFunctionKey(int key) { return key >= VK_F1 && key <= VK_F24; }

}  // namespace

bool IsModifierKey(int key) {
    // VK_LSHIFT..VK_RMENU spans 0xA0..0xA5, the left and right keys of all three modifiers.
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || (key >= VK_LSHIFT && key <= VK_RMENU);
}

ShortCutValue ShortCut(int key, unsigned shift) {
    // Codes outside 1..255 give 0, which means no shortcut, because only the low byte holds the
    // key. For example, ShortCut(VK_F2, kShiftCtrl) is 0x71 | 0x4000 = 0x4071.
    if (key <= 0 || key > 0xFF) return 0;
    ShortCutValue value = static_cast<ShortCutValue>(key);
    if (shift & kShiftShift) value |= kShortCutShift;
    if (shift & kShiftCtrl) value |= kShortCutCtrl;
    if (shift & kShiftAlt) value |= kShortCutAlt;
    return value;
}

KeyAndShift ShortCutToKey(ShortCutValue shortCut) {
    // The mask is 0xFF, so only the low byte comes back as the key.
    KeyAndShift result{shortCut & 0xFF, kShiftNone};
    if (shortCut & kShortCutShift) result.shift |= kShiftShift;
    if (shortCut & kShortCutCtrl) result.shift |= kShiftCtrl;
    if (shortCut & kShortCutAlt) result.shift |= kShiftAlt;
    return result;
}

std::string KeyName(int key) {
    // Letter and digit codes equal their upper-case ASCII codes, so the code is its own name: 0x41
    // gives "A".
    if (IsLetterKey(key) || IsDigitKey(key)) return std::string(1, static_cast<char>(key));
    // F-keys count from VK_F1: 0x7B - 0x70 + 1 gives "F12".
    if (IsFunctionKey(key)) return "F" + std::to_string(key - VK_F1 + 1);
    for (const NamedKey& named : kKeyNames)
        if (named.key == key) return std::string(named.name);
    for (const CharacterKey& punctuation : kPunctuationKeys)
        if (punctuation.key == key) return std::string(1, punctuation.plain);
    // An empty name makes ShortCutToText return empty text and makes TextToShortCut pass over this
    // code.
    return {};
}

std::string ShortCutToText(ShortCutValue shortCut) {
    const std::string name = KeyName(shortCut & 0xFF);
    if (name.empty()) return {};
    std::string text;
    for (const Modifier& modifier : kModifiers)
        if (shortCut & modifier.bit) text += modifier.name;
    return text + name;
}

ShortCutValue TextToShortCut(std::string_view text) {
    ShortCutValue modifiers = 0;
    // Passes repeat until one strips nothing, so modifiers match in any order and case. The size
    // test keeps at least one character after a prefix, so "Ctrl+" alone is left whole, matches no
    // key name, and gives 0.
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& modifier : kModifiers) {
            if (text.size() > modifier.name.size() && EqualsIgnoreCase(text.substr(0, modifier.name.size()), modifier.name)) {
                modifiers |= modifier.bit;
                text.remove_prefix(modifier.name.size());
                found = true;
            }
        }
    }
    // Searches every code for a name equal to the rest, ignoring case. For example, "ctrl+pgup"
    // gives 0x21 | 0x4000 = 0x4021.
    for (int key = 1; key <= 0xFF; ++key) {
        const std::string name = KeyName(key);
        if (!name.empty() && EqualsIgnoreCase(name, text)) return static_cast<ShortCutValue>(key | modifiers);
    }
    return 0;
}

std::optional<KeyAndShift> KeyOfCharacter(char c) {
    // A lower-case letter types the code of its upper-case letter without Shift. An upper-case
    // letter is its own code with Shift.
    if (c >= 'a' && c <= 'z') return KeyAndShift{c - 'a' + VK_A, kShiftNone};
    if (c >= 'A' && c <= 'Z') return KeyAndShift{c, kShiftShift};
    if (c >= '0' && c <= '9') return KeyAndShift{c, kShiftNone};
    // A character's position in kShiftedDigits is its digit: '!' sits at 1, giving VK_0 + 1 with
    // Shift.
    if (const auto digit = kShiftedDigits.find(c); digit != std::string_view::npos)
        return KeyAndShift{VK_0 + static_cast<int>(digit), kShiftShift};
    switch (c) {
        case ' ': return KeyAndShift{VK_SPACE, kShiftNone};
        case '\t': return KeyAndShift{VK_TAB, kShiftNone};
        case '\r': return KeyAndShift{VK_RETURN, kShiftNone};
        case '\b': return KeyAndShift{VK_BACK, kShiftNone};
        case '\x1b': return KeyAndShift{VK_ESCAPE, kShiftNone};
        default: break;
    }
    // Each punctuation key is checked for its unshifted character, then its shifted one.
    for (const CharacterKey& punctuation : kPunctuationKeys) {
        if (punctuation.plain == c) return KeyAndShift{punctuation.key, kShiftNone};
        if (punctuation.shifted == c) return KeyAndShift{punctuation.key, kShiftShift};
    }
    return std::nullopt;
}

}  // namespace platform
